"""Shared set-up of the end-to-end tests: the program under test and one scoreboard per test."""

import faulthandler
import os
import sys
import unittest
import warnings

import harness
from board_checks import BoardChecks

# The accessibility bindings use deprecated calls of their own; that is not ours to fix.
warnings.filterwarnings("ignore", category=DeprecationWarning)


# What a run whose every test was skipped ends with, CTest's SKIP_RETURN_CODE for the suites.
ALL_SKIPPED = 77


def program_under_test():
    """QS_EXE, as CTest gives it; else, for a suite run as a script
    (`python3 test_quiz.py build/quiz-scoreboard`), its first argument, taken off so that
    unittest does not read it as a test's name. Under `python3 -m unittest`, or this module's
    own run, every argument is unittest's own and stays."""
    exe = os.environ.get("QS_EXE")
    if exe:
        return exe
    as_script = os.path.basename(sys.argv[0]).startswith("test_")
    if as_script and len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        return sys.argv.pop(1)
    return ""


EXE = program_under_test()


class ScoreboardCase(BoardChecks, unittest.TestCase):
    """Each test gets a freshly started program on its own X server, or on whatever board the
    case makes instead (new_board)."""

    extra_env = None
    sound = False
    # Raised by a board whose compositor or screen reader cannot run on this machine, which
    # is no fault of the program: the test is skipped.
    cannot_run_here = ()
    # The window is closed through X at the end; a board without an X window cannot be.
    quits_at_the_end = True

    def setUp(self):
        # A hang shows where it hangs, well before the test runner's own time-out.
        faulthandler.dump_traceback_later(600, exit=True)
        self.addCleanup(faulthandler.cancel_dump_traceback_later)
        if not EXE:
            self.fail("no program given: pass the path of quiz-scoreboard")
        self.board = self.new_board()
        try:
            self.board.__enter__()  # closes the board again where it fails
        except self.cannot_run_here as reason:
            self.skipTest(f"cannot run here: {reason}")
        self.addCleanup(self.board.close)
        if self.quits_at_the_end:
            self.addCleanup(self.quits_cleanly)

    def new_board(self):
        return harness.Scoreboard(EXE, extra_env=self.extra_env, sound=self.sound)

    def assertTexts(self, expected):
        for name, text in expected.items():
            self.assertEqual(self.board.text(name), text, name)


def run_suites(argv):
    """Runs the suites named in argv as `python3 -m unittest` does (its options too), and gives
    the exit code: 1 if a test failed, ALL_SKIPPED if every test was skipped (a suite that
    could not run here checked nothing, which is no pass), else 0."""
    result = unittest.main(module=None, argv=[sys.argv[0], *argv], exit=False).result
    if not result.wasSuccessful():
        return 1
    if result.testsRun and len(result.skipped) == result.testsRun:
        print(f"every one of the {result.testsRun} tests was skipped", file=sys.stderr)
        return ALL_SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(run_suites(sys.argv[1:]))
