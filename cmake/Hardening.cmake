# qs_hardening: the hardening Debian builds its packages with, the flags that
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives: fortified libc calls, a stack
# protector, format-string checks, a read-only relocation table resolved at start (relro and
# bind-now), and a position-independent executable. Every target links it through qs_warnings.
# On Windows the same compiler flags, and the PE file's own counterparts of the linker's.
# The asan preset turns it off: the sanitizers do not intercept the fortified (_chk) libc calls,
# so fortification would hide from them the very overflows they are there to find.
option(QS_HARDENING "Build with Debian's hardening flags (fortify, stack protector, relro, bind-now, PIE)" ON)

add_library(qs_hardening INTERFACE)
if(QS_HARDENING)
  # Fortified calls need the optimiser: at -O0 glibc only warns, and warnings are errors here.
  target_compile_definitions(qs_hardening INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  target_compile_options(qs_hardening INTERFACE -fstack-protector-strong -Wformat -Werror=format-security)
  if(WIN32)
    # A PE file has no relro or PIE; its counterparts are a relocatable image at a random base
    # (ASLR), anywhere in the address space for a 64-bit image, and data that cannot be
    # executed (DEP). Recent binutils set them by default; said here so that no older linker
    # drops them. mingw-w64 has the stack protector and the fortified calls in libssp, which the
    # compiler driver links when told at link time.
    target_link_options(qs_hardening INTERFACE -fstack-protector-strong LINKER:--dynamicbase
                        LINKER:--nxcompat)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
      target_link_options(qs_hardening INTERFACE LINKER:--high-entropy-va)
    endif()
  else()
    target_link_options(qs_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
    # Debian's compiler makes PIE by default; say so anyway, so that no other compiler drops it.
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set_property(TARGET qs_hardening PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
  endif()
endif()
