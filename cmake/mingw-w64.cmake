# What the two Windows toolchain files share, after each has set CMAKE_SYSTEM_PROCESSOR and
# QS_MINGW_TRIPLET: Debian's mingw-w64 "-posix" compilers (the default "-win32" flavour has no
# std::thread or std::mutex in GCC 12), the cross tree, and a static link.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${QS_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QS_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QS_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP ${QS_MINGW_TRIPLET}-objdump)

# Headers and libraries come from the cross tree only; programs (python3, makensis) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QS_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe: libstdc++, libgcc and winpthread linked in, so that it needs no DLL
# beyond Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
