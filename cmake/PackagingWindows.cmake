# The Windows packages: `cpack --preset windows` in the source folder (or `cpack` in
# build-windows) makes quiz-scoreboard-<version>-win64.exe, a 64-bit installer made by NSIS, and
# quiz-scoreboard-<version>-win64.zip, the portable program in a folder; `cpack --preset
# windows-x86` makes the 32-bit program's, named -win32.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME quiz-scoreboard)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The quiz-scoreboard project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scoreboard for a four-team quiz")
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(QS_WINDOWS_BITS 64)
else()
  set(QS_WINDOWS_BITS 32)
endif()
set(CPACK_PACKAGE_FILE_NAME quiz-scoreboard-${PROJECT_VERSION}-win${QS_WINDOWS_BITS})
set(CPACK_STRIP_FILES ON)

# The program's Russian name, which the Start menu, the installer's pages and the list of
# installed programs show. NSIS reads the script that CPack writes as UTF-8.
set(QS_TITLE "Логико-алгоритмическая викторина")

# CPack's NSIS script is 32-bit unless told otherwise, and a 64-bit-only system (Wine's win64
# prefix without its 32-bit half among them) cannot start a 32-bit installer; so the 64-bit
# program's installer is an amd64 program, Unicode like every amd64 NSIS stub, and installs into
# the 64-bit Program Files. The 32-bit program's is a 32-bit Unicode one, which runs on every
# Windows and installs into the 32-bit Program Files ("Program Files (x86)" on 64-bit Windows).
if(QS_WINDOWS_BITS EQUAL 64)
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
else()
  set(CPACK_NSIS_DEFINES "Target x86-unicode")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
endif()
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quiz Scoreboard")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY quiz-scoreboard)
set(CPACK_NSIS_PACKAGE_NAME "${QS_TITLE}")
set(CPACK_NSIS_DISPLAY_NAME "${QS_TITLE}")
# The Start-menu entry, in a folder of the program's name beside the uninstaller's entry; the
# .exe sits at the top of the installed folder.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\$STARTMENU_FOLDER\\${QS_TITLE}.lnk' '$INSTDIR\\quiz-scoreboard.exe'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\$MUI_TEMP\\${QS_TITLE}.lnk'")
set(CPACK_NSIS_INSTALLED_ICON_NAME quiz-scoreboard.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/data/windows/quiz-scoreboard.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_URL_INFO_ABOUT https://quizscoreboard.github.io/quiz-scoreboard/)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

include(CPack)
