// Plays the desktop's default event sound through libcanberra on a worker thread of its own,
// so that the caller never waits: a sound server that hangs can block libcanberra's play call
// for tens of seconds, and even the first call takes tens of milliseconds. Where libcanberra
// cannot play (no sound server, no theme), the X bell stands in.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct ca_context;

namespace toolkit::internal {

class CanberraPlayer {
 public:
  static CanberraPlayer& Instance();

  CanberraPlayer(const CanberraPlayer&) = delete;
  CanberraPlayer& operator=(const CanberraPlayer&) = delete;

  // Queues one beep and returns at once. Beeps beyond a few that wait are dropped, so a stuck
  // sound server cannot make them pile up.
  void Play();

 private:
  CanberraPlayer() = default;
  ~CanberraPlayer();

  void Work();
  bool PlayOne();
  bool Open();
  void Close();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  int pending_ = 0;
  bool stopping_ = false;
  bool worker_finished_ = false;
  std::string application_name_;
  std::thread worker_;
  ca_context* context_ = nullptr;  // used on the worker thread only
};

}  // namespace toolkit::internal
