/*
 * Watches the application's X connection from a thread of its own. The thread wakes every quarter
 * second, or at once when StopWatchingX11Connection sets stop under the mutex and signals, and
 * asks libxcb whether the connection has an error. Any error ends the program, naming memory when
 * libxcb closed the connection for lack of it. StopWatchingX11Connection joins the thread, so the
 * watch is over once it returns.
 */
#include "toolkit/qt/x11_connection_watch.h"

#include <pthread.h>
#include <time.h>
#include <xcb/xcb.h>

#include <qguiapplication_platform.h>
#include <QGuiApplication>

#include "toolkit/qt/ending.h"
#include "toolkit/qt/memory_limit.h"

namespace toolkit::internal {
namespace {

constexpr long kLookEveryNs = 250'000'000;
// The watch needs little, and every megabyte of stack counts against the limit.
constexpr size_t kStackSize = 64 * 1024;

xcb_connection_t* watched = nullptr;
// Plain POSIX ones: nothing to destroy at exit under a watch that may still be waiting.
pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t stop_changed = PTHREAD_COND_INITIALIZER;
bool stop = false;
pthread_t watcher;
bool watching = false;

void* Watch(void*) {
  pthread_mutex_lock(&mutex);
  while (!stop) {
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    next.tv_nsec += kLookEveryNs;
    // Carries a whole second out of tv_nsec, which the wait needs below one billion: 0.9 s plus
    // 0.25 s becomes 1 s more and 150,000,000 ns.
    if (next.tv_nsec >= 1'000'000'000) {
      next.tv_sec += 1;
      next.tv_nsec -= 1'000'000'000;
    }
    // Woken early by the stop signal; a timeout or a spurious wake falls through to the check
    // below.
    pthread_cond_clockwait(&stop_changed, &mutex, CLOCK_MONOTONIC, &next);
    if (stop) {
      break;
    }
    const int error = xcb_connection_has_error(watched);
    if (error != 0) {
      EndWith(error == XCB_CONN_CLOSED_MEM_INSUFFICIENT ? kOutOfMemory : kX11ConnectionLost);
    }
  }
  pthread_mutex_unlock(&mutex);
  return nullptr;
}

}  // namespace

void WatchX11Connection() {
  if (watching || !AddressSpaceLimit()) {
    return;
  }
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) {
    return;
  }
  watched = x11->connection();
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackSize);
  watching = pthread_create(&watcher, &attributes, Watch, nullptr) == 0;
  pthread_attr_destroy(&attributes);
}

void StopWatchingX11Connection() {
  if (!watching) {
    return;
  }
  pthread_mutex_lock(&mutex);
  stop = true;
  pthread_cond_signal(&stop_changed);
  pthread_mutex_unlock(&mutex);
  pthread_join(watcher, nullptr);
  watching = false;
}

}  // namespace toolkit::internal
