"""Faults a host's machine can produce under the program: its display server goes away, or it
starts with too little memory to come up. The program ends with one line naming the cause and
exit code 1, not a crash with a core dump or a hang."""

import ctypes
import faulthandler
import os
import resource
import shutil
import signal
import subprocess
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
    def ends_with_one_line(self, board, server, line):
        server.send_signal(signal.SIGTERM)
        code = board.app.wait(15)
        self.assertEqual(code, 1, f"exit status {code} (a negative one is a signal)")
        self.assertEqual(board.output(), f"{os.path.basename(EXE)}: {line}\n")
        self.assert_no_core()

    def test_the_x_server_killed_under_the_program(self):
        with harness.Scoreboard(EXE, accessibility=False) as board:
            board.click("Button112")
            xvfb = board._procs[0]
            self.ends_with_one_line(board, xvfb, "соединение с дисплеем X11 потеряно")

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
            self.ends_with_one_line(board, board.compositor,
                                    "соединение с дисплеем Wayland потеряно")


@unittest.skipIf(os.environ.get("QS_SANITIZED"),
                 "the sanitizers' allocator ends the program on a failed allocation itself")
class TooLittleMemoryToStart(FaultCase):
    """Started as under `ulimit -v`, with less address space than it needs to come up (it
    needs about 130 MB), it runs out while fontconfig reads its configuration and font list
    beside the platform's start: fontconfig's own out-of-memory paths crashed there."""

    # In megabytes; at each of them fontconfig crashed in every start of a build without the
    # guard (in FcRuleDestroy, FcDirCacheLoad and the parser under it).
    LIMITS = (100, 104, 108, 112)
    STARTS = 2
    # Which of them fails first depends on where the limit falls. Rarely (once in some 80 starts
    # at 100 MB) the X11 platform plugin fails with no cause that Qt tells, and loads again by the
    # time the program asks the loader why; the line then says only that.
    REASONS = {
        "сбой библиотеки fontconfig при чтении настроек шрифтов",
        "fontconfig не смог прочитать настройки шрифтов",
        "недостаточно памяти",
        "не удалось запустить поток: недостаточно памяти",
        "модуль платформы Qt «xcb» не запустился",
    }

    @classmethod
    def setUpClass(cls):
        cls.xvfb, cls.display = harness._start_xvfb("1280x800")

    @classmethod
    def tearDownClass(cls):
        cls.xvfb.terminate()
        cls.xvfb.wait(5)

    def start(self, megabytes):
        """One start under the limit: its exit status and what it wrote."""
        runtime = tempfile.mkdtemp(prefix="qs-run-", dir=self.scratch)
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                            "SESSION_MANAGER")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime, HOME=runtime,
                   PULSE_SERVER="unix:" + os.path.join(runtime, "no-sound-server"))
        limit = megabytes << 20

        def limited():
            ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

        app = subprocess.Popen([EXE], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               preexec_fn=limited)
        try:
            output, _ = app.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            app.kill()
            output, _ = app.communicate()
            self.fail(f"under {megabytes} MB it neither ended nor stopped within 30 s")
        return app.returncode, output.decode()

    def test_each_start_ends_with_one_line_and_exit_code_1(self):
        name = os.path.basename(EXE)
        for megabytes in self.LIMITS:
            for attempt in range(self.STARTS):
                with self.subTest(megabytes=megabytes, attempt=attempt):
                    code, output = self.start(megabytes)
                    self.assertEqual(code, 1, f"exit status {code} (a negative one is a signal); "
                                              f"it wrote {output!r}")
                    self.assertTrue(output.startswith(name + ": ") and output.endswith("\n"),
                                    output)
                    self.assertIn(output[len(name) + 2:-1], self.REASONS)
        self.assert_no_core()


if __name__ == "__main__":
    unittest.main()
