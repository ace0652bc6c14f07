#include "toolkit/internal/canberra_player.h"

#include <canberra.h>
#include <pthread.h>

#include <QApplication>
#include <QMetaObject>
#include <chrono>

namespace toolkit::internal {

namespace {

constexpr int kMaxPending = 3;
// How long the program's exit waits for a beep that is still being handed to the server.
constexpr auto kExitWait = std::chrono::milliseconds(500);

void RingXBell() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    return;
  }
  // QApplication::beep belongs on the GUI thread.
  QMetaObject::invokeMethod(
      app, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

}  // namespace

CanberraPlayer& CanberraPlayer::Instance() {
  static CanberraPlayer player;
  return player;
}

CanberraPlayer::~CanberraPlayer() {
  std::unique_lock lock(mutex_);
  if (!worker_.joinable()) {
    return;
  }
  stopping_ = true;
  wake_.notify_one();
  if (finished_.wait_for(lock, kExitWait, [this] { return worker_finished_; })) {
    lock.unlock();
    worker_.join();
  } else {
    // Stuck in the sound server: the program must still be able to end.
    worker_.detach();
  }
}

void CanberraPlayer::Play() {
  std::lock_guard lock(mutex_);
  if (!worker_.joinable()) {
    if (QCoreApplication::instance() != nullptr) {
      application_name_ = QCoreApplication::applicationName().toStdString();
    }
    worker_ = std::thread([this] { Work(); });
    // Told apart from the GUI thread in top -H and in the benchmarks' wake-up counts.
    pthread_setname_np(worker_.native_handle(), "beeper");
  }
  if (pending_ < kMaxPending) {
    ++pending_;
    wake_.notify_one();
  }
}

void CanberraPlayer::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return pending_ > 0 || stopping_; });
    if (stopping_) {
      break;
    }
    --pending_;
    lock.unlock();
    if (!PlayOne()) {
      RingXBell();
    }
    lock.lock();
  }
  lock.unlock();
  Close();
  lock.lock();
  worker_finished_ = true;
  finished_.notify_one();
}

bool CanberraPlayer::Open() {
  if (context_ != nullptr) {
    return true;
  }
  if (ca_context_create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return false;
  }
  // Only the sound server: other back-ends (ALSA directly) print errors of their own.
  ca_context_set_driver(context_, "pulse");
  if (!application_name_.empty()) {
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, application_name_.c_str(), nullptr);
  }
  if (ca_context_open(context_) != CA_SUCCESS) {
    Close();
    return false;
  }
  return true;
}

void CanberraPlayer::Close() {
  if (context_ != nullptr) {
    ca_context_destroy(context_);
    context_ = nullptr;
  }
}

bool CanberraPlayer::PlayOne() {
  if (!Open()) {
    return false;
  }
  // Kept in the server's sample cache: the sound file is read and decoded for the first beep
  // only, and later beeps are one request each. The server may drop the sample; libcanberra
  // then reads it again.
  const int result = ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                     CA_PROP_EVENT_DESCRIPTION, "Beep",
                                     CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr);
  if (result != CA_SUCCESS) {
    // The server may have gone away; connect afresh next time.
    Close();
    return false;
  }
  return true;
}

}  // namespace toolkit::internal
