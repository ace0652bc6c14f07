# The Debian package: `cpack -G DEB` in a build directory turns the install rules into
# quiz-scoreboard_<version>_<arch>.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quiz-scoreboard)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The quiz-scoreboard project")
set(CPACK_PACKAGE_CONTACT "Quiz scoreboard maintainers <maintainers@quiz-scoreboard.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scoreboard for a four-team quiz")
# The control file indents each line of the long description by a space; Debian wants the
# lines within 80 columns, so these stay within 79.
set(CPACK_PACKAGE_DESCRIPTION
    "The quiz host types in the names of four teams, awards points in four\n"
    "contests with the contests' buttons, times rounds with three countdown\n"
    "gauges of 30 seconds, 5 and 10 minutes, and at the end highlights the\n"
    "leading teams. All its texts are in Russian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quizscoreboard.github.io/quiz-scoreboard/)
# dpkg-shlibdeps (from dpkg-dev) names the packages of the libraries the program links: Qt's
# widgets, gui and core, libcanberra, libxcb, the C and C++ run-times.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time without linking it: Qt's platform plugins, libcanberra's
# PulseAudio module, the sound theme that holds the beep, and the font the toolkit maps to.
set(QS_DEB_RUNTIME_PACKAGES qt6-qpa-plugins libcanberra-pulse sound-theme-freedesktop fonts-liberation2)
list(JOIN QS_DEB_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt's Wayland platform plugin: without it the program runs through XWayland on a Wayland
# desktop, where it works but is not native.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
