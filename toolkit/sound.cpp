/*
 * Beep calls the test's sink when one is set, else plays the desktop sound; SetBeepSink swaps the
 * sink.
 */
#include "toolkit/sound.h"

#include "toolkit/shared/platform.h"
#include "toolkit/shared/stand_in.h"
#include "toolkit/testing/hooks.h"

namespace toolkit {

namespace {
internal::StandIn<>& BeepStandIn() {
  // A function-local static, so it exists at its first use.
  static internal::StandIn<> stand_in;
  return stand_in;
}
}  // namespace

void Beep() {
  if (!BeepStandIn().Take()) {
    internal::PlayDefaultSound();
  }
}

std::function<void()> SetBeepSink(std::function<void()> sink) {
  return BeepStandIn().Replace(std::move(sink));
}

}  // namespace toolkit
