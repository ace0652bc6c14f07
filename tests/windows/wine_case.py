"""Shared set-up of the Windows end-to-end tests: the program under Wine, one board per test."""

import faulthandler
import os
import unittest

import wine_harness
from wine_harness import layout

# The checks the Linux suite makes alike, from its folder, which wine_harness has put on the
# path; the suites here take them from this module.
from board_checks import BoardChecks, GaugeChecks  # noqa: E402, F401

EXE = os.environ.get("QS_WIN_EXE", "")
INSPECT = os.environ.get("QS_INSPECT", "")
READ_ACCESSIBLE = os.environ.get("QS_READ_ACCESSIBLE", "")


class WineCase(BoardChecks, unittest.TestCase):
    """Each test gets a freshly started program on its own X server and wineserver."""

    def setUp(self):
        # A hang shows where it hangs, well before the test runner's own time-out.
        faulthandler.dump_traceback_later(500, exit=True)
        self.addCleanup(faulthandler.cancel_dump_traceback_later)
        if not EXE or not INSPECT or not READ_ACCESSIBLE:
            self.fail("QS_WIN_EXE, QS_INSPECT and QS_READ_ACCESSIBLE must name the program's"
                      " .exe, inspect_window.exe and read_accessible.exe")
        self.board = wine_harness.WineScoreboard(EXE, INSPECT, READ_ACCESSIBLE)
        try:
            self.board.__enter__()
        except wine_harness.WineUnavailable as reason:
            self.skipTest(f"Wine cannot run here: {reason}")
        self.addCleanup(self.board.close)
        self.addCleanup(self.quits_cleanly)

    def assertTexts(self, expected):
        seen = self.board.look()
        for name, text in expected.items():
            self.assertEqual(self.board.text(name, seen), text, name)

    def colours_in(self, name, shot, inset=0):
        """The set of colours inside a control's rectangle, less inset pixels at each edge."""
        x, y, w, h = layout.rect(name)
        return {self.board.pixel(px, py, shot) for py in range(y + inset, y + h - inset)
                for px in range(x + inset, x + w - inset)}
