// Plays the desktop's default event sound through libcanberra on a worker thread of its own,
// so that the caller never waits: a sound server that hangs can block libcanberra's play call
// for tens of seconds, and even the first call takes tens of milliseconds. Where libcanberra
// cannot play (no sound server, no theme), the X bell stands in.
//
// A beep is a time signal, so a late one is worse than none: a beep that cannot be handed to a
// running sound server within kStartWithin of its request is dropped, and so is its X bell.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

struct ca_context;

namespace toolkit::internal {

class CanberraPlayer {
 public:
  using Clock = std::chrono::steady_clock;

  // Half a second: long enough for the first beep of a run, which connects to the sound server
  // and decodes the sound file in tens of milliseconds even on a loaded machine, and short
  // enough that a beep still reads as the answer to its press and not as a signal of its own
  // (gauge 1 steps once a second).
  static constexpr std::chrono::milliseconds kStartWithin{500};

  static CanberraPlayer& Instance();

  CanberraPlayer(const CanberraPlayer&) = delete;
  CanberraPlayer& operator=(const CanberraPlayer&) = delete;

  // Queues one beep and returns at once. Beeps beyond a few that wait are dropped, so a stuck
  // sound server cannot make them pile up.
  void Play();

 private:
  enum class Outcome { kPlayed, kTooLate, kFailed };

  CanberraPlayer() = default;
  ~CanberraPlayer();

  void Work();
  Outcome PlayOne(Clock::time_point deadline);
  bool ServerAnswers();
  bool Open();
  void Close();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::deque<Clock::time_point> deadlines_;  // of the beeps that wait, oldest first
  bool stopping_ = false;
  bool worker_finished_ = false;
  std::string application_name_;
  std::thread worker_;
  ca_context* context_ = nullptr;  // used on the worker thread only
};

}  // namespace toolkit::internal
