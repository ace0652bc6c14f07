// Beep: the desktop's default event sound, played without ever making the caller wait.
#pragma once

namespace toolkit {

void Beep();

}  // namespace toolkit
