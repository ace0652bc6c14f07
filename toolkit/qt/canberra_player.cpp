#include "toolkit/qt/canberra_player.h"

#include <canberra.h>
#include <pthread.h>

#include <QApplication>
#include <QMetaObject>
#include <chrono>

namespace toolkit::internal {

namespace {

constexpr std::size_t kMaxPending = 3;
// How long the program's exit waits for a beep that is still being handed to the server.
constexpr auto kExitWait = std::chrono::milliseconds(500);

// An event that no sound theme has: asking the server to play it from its sample cache is one
// round trip that makes no sound, answered with "not found" by a server that runs.
constexpr const char* kNoSuchEvent = "quizscoreboardnosuchsound";

bool Expired(CanberraPlayer::Clock::time_point deadline) {
  return CanberraPlayer::Clock::now() > deadline;
}

void RingXBell(CanberraPlayer::Clock::time_point deadline) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || Expired(deadline)) {
    return;
  }
  // QApplication::beep belongs on the GUI thread, which may be busy for a moment.
  QMetaObject::invokeMethod(
      app,
      [deadline] {
        if (!Expired(deadline)) {
          QApplication::beep();
        }
      },
      Qt::QueuedConnection);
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
  const Clock::time_point now = Clock::now();
  while (!deadlines_.empty() && deadlines_.front() < now) {
    deadlines_.pop_front();
  }
  if (deadlines_.size() < kMaxPending) {
    deadlines_.push_back(now + kStartWithin);
    wake_.notify_one();
  }
}

void CanberraPlayer::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return !deadlines_.empty() || stopping_; });
    if (stopping_) {
      break;
    }
    const Clock::time_point deadline = deadlines_.front();
    deadlines_.pop_front();
    lock.unlock();
    if (PlayOne(deadline) == Outcome::kFailed) {
      RingXBell(deadline);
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

// A request that libcanberra has handed to the server cannot be called back: libpulse has
// written it to the server's socket, and a server that was stopped plays it whenever it runs
// again. So the beep is handed over only to a server that has just answered, and only while
// its time has not run out; every step before may wait on a stopped server.
CanberraPlayer::Outcome CanberraPlayer::PlayOne(Clock::time_point deadline) {
  if (Expired(deadline)) {
    return Outcome::kTooLate;
  }
  if (!Open() || !ServerAnswers()) {
    Close();  // the server may have gone away; connect afresh next time
    return Expired(deadline) ? Outcome::kTooLate : Outcome::kFailed;
  }
  if (Expired(deadline)) {
    return Outcome::kTooLate;
  }
  // Kept in the server's sample cache: the sound file is read and decoded for the first beep
  // only, and later beeps are one request each. The server may drop the sample; libcanberra
  // then reads it again.
  const int result = ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                     CA_PROP_EVENT_DESCRIPTION, "Beep",
                                     CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr);
  if (result != CA_SUCCESS) {
    Close();
    return Expired(deadline) ? Outcome::kTooLate : Outcome::kFailed;
  }
  return Outcome::kPlayed;
}

bool CanberraPlayer::ServerAnswers() {
  // libcanberra has no call that only asks the server something; a sound that no theme has
  // comes back "not found" from the server's cache and then from the theme, having played
  // nothing. Any other answer means the server is not there to play.
  return ca_context_play(context_, 0, CA_PROP_EVENT_ID, kNoSuchEvent,
                         CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr) == CA_ERROR_NOTFOUND;
}

}  // namespace toolkit::internal
