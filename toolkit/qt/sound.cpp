/*
 * Beep plays through CanberraPlayer unless a sink is set; SetBeepSink installs one (an empty one
 * brings the player back) and returns the sink it displaced.
 */
#include "toolkit/sound.h"

#include "toolkit/qt/canberra_player.h"

namespace toolkit {

namespace {
std::function<void()>& Sink() {
  static std::function<void()> sink;
  return sink;
}
}  // namespace

void Beep() {
  if (Sink()) {
    Sink()();
  } else {
    internal::CanberraPlayer::Instance().Play();
  }
}

std::function<void()> SetBeepSink(std::function<void()> sink) {
  std::function<void()> previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace toolkit
