"""A fault a host's machine can produce under the program: its display server goes away. The
program ends with exit code 1 and Qt's own line saying so, not a crash with a core dump or a
hang."""

import faulthandler
import os
import resource
import shutil
import signal
import tempfile
import unittest

import harness
from e2e_case import EXE


class FaultCase(unittest.TestCase):
    """Runs the program in a scratch folder where a crash leaves its core."""

    def setUp(self):
        faulthandler.dump_traceback_later(600, exit=True)
        self.addCleanup(faulthandler.cancel_dump_traceback_later)
        if not EXE:
            self.fail("no program given: pass the path of quiz-scoreboard")
        # A crash must be able to leave a core where the test looks: in a scratch folder that
        # is the program's working folder, with no size limit on cores.
        self.scratch = tempfile.mkdtemp(prefix="qs-faults-")
        self.addCleanup(shutil.rmtree, self.scratch, True)
        here = os.getcwd()
        os.chdir(self.scratch)
        self.addCleanup(os.chdir, here)
        limits = resource.getrlimit(resource.RLIMIT_CORE)
        resource.setrlimit(resource.RLIMIT_CORE, (limits[1], limits[1]))
        self.addCleanup(resource.setrlimit, resource.RLIMIT_CORE, limits)
        with open("/proc/sys/kernel/core_pattern") as f:
            pattern = f.read().strip()
        # Only a plain pattern puts the core in the working folder; otherwise the exit status
        # alone tells a crash.
        self.cores_land_here = not pattern.startswith("|") and "/" not in pattern

    def assert_no_core(self):
        if self.cores_land_here:
            self.assertEqual([f for f in os.listdir(self.scratch) if f.startswith("core")], [])


class DisplayLost(FaultCase):
    def ends_with_qts_line(self, board, server):
        server.send_signal(signal.SIGTERM)
        code = board.app.wait(15)
        # Qt's own status: 1 from its X11 plugin, 255 from Qt 6.8's Wayland one; a negative
        # one would be a signal.
        self.assertGreater(code, 0, f"exit status {code}")
        # Qt's words, which the program leaves as they are: only that there are some.
        self.assertNotEqual(board.output().strip(), "", "nothing said why it ended")
        self.assert_no_core()

    def test_the_x_server_killed_under_the_program(self):
        with harness.Scoreboard(EXE, accessibility=False) as board:
            board.click("Button112")
            xvfb = board._procs[0]
            self.ends_with_qts_line(board, xvfb)

    def test_the_wayland_compositor_killed_under_the_program(self):
        board = harness.WaylandScoreboard(EXE)
        try:
            board.__enter__()
        except harness.CompositorUnavailable as reason:
            board.close()
            self.skipTest(f"no Wayland compositor here: {reason}")
        with board:
            import pyatspi
            window = board.top_level()
            harness.wait_until(lambda: window.getState().contains(pyatspi.STATE_SHOWING),
                               what="the window showing")
            self.ends_with_qts_line(board, board.compositor)


if __name__ == "__main__":
    unittest.main()
