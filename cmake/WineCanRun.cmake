# Whether this machine can run the build's Windows programs under Wine. A 32-bit program needs
# Wine's 32-bit loader (Debian's wine32, of the i386 architecture), which needs a kernel that
# runs 32-bit x86 programs; some virtual machines' kernels do not. Where it cannot run,
# QS_WINE_CANNOT_RUN says why, and the tests that would run it are reported as skipped with it.
set(QS_WINE_CANNOT_RUN "")
if(CMAKE_CROSSCOMPILING AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(loader /usr/lib/wine/wine)
  if(NOT EXISTS ${loader})
    set(QS_WINE_CANNOT_RUN "32-bit Windows programs need wine32 (i386), which is not installed")
  else()
    execute_process(COMMAND ${loader} --version RESULT_VARIABLE status OUTPUT_QUIET
                    ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
      string(STRIP "${error}" error)
      set(QS_WINE_CANNOT_RUN
          "Wine's 32-bit loader does not start here (${status}: ${error}); this kernel may not run 32-bit x86 programs")
    endif()
  endif()
  if(QS_WINE_CANNOT_RUN)
    message(STATUS "The tests under Wine are skipped: ${QS_WINE_CANNOT_RUN}")
  endif()
endif()

# qs_skipped_test(NAME LABEL): in place of a test that needs Wine where it cannot run, a test
# that is reported as skipped, with the reason.
function(qs_skipped_test name label)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${QS_WINE_CANNOT_RUN}")
  set_tests_properties(${name} PROPERTIES LABELS ${label} SKIP_REGULAR_EXPRESSION "skipped: ")
endfunction()
