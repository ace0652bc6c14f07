/* Resource ids of quiz-scoreboard.exe, shared by its resource script and the program.

   QS_ICON (1) is the window's icon, all seven sizes of data/icons/ in one group; the Win32
   toolkit back-end loads the size it needs with
   LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(QS_ICON), IMAGE_ICON, cx, cy, 0).
   As the lowest icon id it is also the one that Explorer shows for the .exe. */
#ifndef QS_DATA_WINDOWS_RESOURCE_H
#define QS_DATA_WINDOWS_RESOURCE_H

#define QS_ICON 1

#endif
