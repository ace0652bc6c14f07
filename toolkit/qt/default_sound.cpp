#include "toolkit/qt/canberra_player.h"
#include "toolkit/shared/platform.h"

namespace toolkit::internal {

// Queues a beep on CanberraPlayer's worker thread and returns at once.
void PlayDefaultSound() {
  CanberraPlayer::Instance().Play();
}

}  // namespace toolkit::internal
