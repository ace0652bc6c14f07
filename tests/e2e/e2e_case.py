"""Shared set-up of the end-to-end tests: the program under test and one scoreboard per test."""

import faulthandler
import os
import sys
import unittest
import warnings

import harness
import layout

# The accessibility bindings use deprecated calls of their own; that is not ours to fix.
warnings.filterwarnings("ignore", category=DeprecationWarning)

EXE = os.environ.get("QS_EXE") or (sys.argv.pop(1) if len(sys.argv) > 1 else "")


class ScoreboardCase(unittest.TestCase):
    """Each test gets a freshly started program on its own X server."""

    extra_env = None
    sound = False

    def setUp(self):
        # A hang shows where it hangs, well before the test runner's own time-out.
        faulthandler.dump_traceback_later(600, exit=True)
        self.addCleanup(faulthandler.cancel_dump_traceback_later)
        if not EXE:
            self.fail("no program given: pass the path of quiz-scoreboard")
        self.board = harness.Scoreboard(EXE, extra_env=self.extra_env, sound=self.sound)
        self.board.__enter__()
        self.addCleanup(self.board.close)
        self.addCleanup(self.quits_cleanly)

    def quits_cleanly(self):
        """Closing the window ends the program with code 0 and nothing printed (in the
        sanitizer build, nothing printed also means no sanitizer report)."""
        code = self.board.quit()
        self.assertEqual(self.board.output(), "")
        self.assertEqual(code, 0)

    def save(self, name):
        """Keeps a screenshot for a person to look at, when QS_E2E_SHOTS names a folder."""
        folder = os.environ.get("QS_E2E_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.board.save_screenshot(os.path.join(folder, name + ".png"))

    def assertTexts(self, expected):
        for name, text in expected.items():
            self.assertEqual(self.board.text(name), text, name)

    def assertColour(self, x, y, colour, what, shot=None):
        self.assertEqual(self.board.pixel(x, y, shot), colour, f"{what} at ({x}, {y})")

    def inside_panel(self, team):
        """A point in a panel's empty area, left of the first contest title."""
        px, py = layout.PANEL_ORIGIN[team]
        return px + 20, py + 200

    def inside_total_field(self, team):
        x, y, w, h = layout.rect(layout.total_field(team))
        return x + 3, y + h - 4
