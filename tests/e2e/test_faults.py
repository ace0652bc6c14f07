"""Faults a host's machine can produce under the program: its display server goes away, or it
starts with too little memory to come up. The program ends with one line naming the cause and
exit code 1, not a crash with a core dump or a hang."""

import concurrent.futures
import ctypes
import faulthandler
import os
import random
import resource
import shutil
import signal
import subprocess
import tempfile
import time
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


SANITIZED_SKIP = unittest.skipIf(
    os.environ.get("QS_SANITIZED"),
    "the sanitizers' allocator ends the program on a failed allocation itself")


class UnderMemoryLimit(FaultCase):
    """Starts of the program as under `ulimit -v`, on one Xvfb for the class."""

    # Which of them fails first depends on where the limit falls. Rarely (once in some 80 starts
    # at 100 MB) the X11 platform plugin fails with no cause that Qt tells, and loads again by the
    # time the program asks the loader why; the line then says only that.
    REASONS = {
        "сбой библиотеки fontconfig при чтении настроек шрифтов",
        "fontconfig не смог прочитать настройки шрифтов",
        "недостаточно памяти",
        "не удалось запустить поток: недостаточно памяти",
    }

    def reasons(self, megabytes):
        """The lines a start under the limit may end with, after the program's name."""
        limit = int(megabytes * (1 << 20)) & ~0xfff
        note = f"процессу отведено не больше {-(-limit >> 20)} МБ памяти (ulimit -v)"
        return self.REASONS | {
            "сбой при запуске: " + note,
            "библиотека fontconfig зависла при чтении настроек шрифтов: " + note,
            # libxcb's connection, too, can fail for memory as it is made, which Qt reports as
            # a display that does not answer (twice in some 400 starts); the line gives the limit.
            f"нет доступного дисплея: X-сервер «{self.display}» не отвечает; " + note,
            "модуль платформы Qt «xcb» не запустился; " + note,
        }

    @classmethod
    def setUpClass(cls):
        cls.xvfb, cls.display = harness._start_xvfb("1280x800")

    @classmethod
    def tearDownClass(cls):
        cls.xvfb.terminate()
        cls.xvfb.wait(5)

    def launch(self, megabytes):
        """The program started under the limit (any fraction of a megabyte, to a page), with its
        standard output and error in one pipe."""
        runtime = tempfile.mkdtemp(prefix="qs-run-", dir=self.scratch)
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                            "SESSION_MANAGER")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime, HOME=runtime,
                   PULSE_SERVER="unix:" + os.path.join(runtime, "no-sound-server"))
        limit = int(megabytes * (1 << 20)) & ~0xfff

        def limited():
            ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

        return subprocess.Popen([EXE], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                preexec_fn=limited)

    def shown_window(self, app):
        """The program's mapped window, or None while it has none."""
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.pid)],
                              env=dict(os.environ, DISPLAY=self.display), capture_output=True,
                              text=True, timeout=10)
        found = done.stdout.split()
        return found[0] if done.returncode == 0 and found else None

    def close(self, app, window):
        """Closes the window as a window manager would; the program's exit status, or None
        when it did not end."""
        from Xlib import X, display, protocol
        d = display.Display(self.display)
        try:
            target = d.create_resource_object("window", int(window))
            event = protocol.event.ClientMessage(
                window=target, client_type=d.intern_atom("WM_PROTOCOLS"),
                data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
            # The connection stays open until the program is gone: closed at once, the message
            # was seen to go missing now and then.
            for _ in range(3):
                target.send_event(event, event_mask=X.NoEventMask)
                d.flush()
                try:
                    return app.wait(5)
                except subprocess.TimeoutExpired:
                    continue
            return None
        finally:
            d.close()

    def start(self, megabytes, timeout=30):
        """One start under the limit: its exit status (None when it neither ended nor stopped),
        what it wrote, and whether its window came up, which is then closed."""
        app = self.launch(megabytes)
        shown = False
        deadline = time.monotonic() + timeout
        while app.poll() is None and time.monotonic() < deadline and not shown:
            window = self.shown_window(app)
            if window:
                shown = True
                self.close(app, window)
            else:
                time.sleep(0.1)
        if app.poll() is None:
            app.kill()
            output, _ = app.communicate()
            return None, output.decode(), shown
        output, _ = app.communicate()
        return app.returncode, output.decode(), shown

    def assert_ended_well(self, megabytes, outcome, reasons):
        code, output, shown = outcome
        name = os.path.basename(EXE)
        what = f"under {megabytes:.3f} MB: exit status {code}, shown {shown}, wrote {output!r}"
        self.assertIsNotNone(code, f"under {megabytes:.3f} MB it neither ended nor stopped; "
                                   f"it wrote {output!r}")
        if shown and code == 0:
            self.assertEqual(output, "", what)
            return
        # Memory can run out also once its window is up (seen under some 237 MB).
        self.assertEqual(code, 1, what + " (a negative status is a signal)")
        self.assertTrue(output.startswith(name + ": ") and output.endswith("\n"), what)
        self.assertIn(output[len(name) + 2:-1], reasons, what)


@SANITIZED_SKIP
class TooLittleMemoryToStart(UnderMemoryLimit):
    """Started with less address space than it needs to come up (it needs about 130 MB), it
    runs out while fontconfig reads its configuration and font list beside the platform's
    start: fontconfig's own out-of-memory paths crashed there."""

    # In megabytes; at each of them fontconfig crashed in every start of a build without the
    # guard (in FcRuleDestroy, FcDirCacheLoad and the parser under it).
    LIMITS = (100, 104, 108, 112)
    STARTS = 2

    def test_each_start_ends_with_one_line_and_exit_code_1(self):
        for megabytes in self.LIMITS:
            for attempt in range(self.STARTS):
                with self.subTest(megabytes=megabytes, attempt=attempt):
                    code, output, shown = self.start(megabytes)
                    self.assertFalse(shown, f"it came up under {megabytes} MB")
                    self.assert_ended_well(megabytes, (code, output, shown),
                                           self.reasons(megabytes))
        self.assert_no_core()


@SANITIZED_SKIP
class JustShortOfTheMemoryItNeeds(UnderMemoryLimit):
    """Started with a limit a little under the least it comes up with, it runs out late in its
    start, where Qt and the libraries below it do not check their allocations: it crashed in
    the session bus of the accessibility bridge while the forms were made, in the buffer of the
    window's icon as it was shown, in fontconfig while the first frame was painted; fontconfig
    waited for ever on its own cache lock while it read the font list, and libxcb for a reply
    on a connection it had given up for memory. Each start must end with one line and exit
    code 1, or come up and close (with 0, or with one line when memory ran out after all).

    Where the faults fall depends on the build and the machine, so the band is found first. In
    a build without the guard, some 10 % of the starts in the last 6 MB below the least limit
    crashed, spread over that band, and a few in a thousand further below crashed, stopped or
    wrote libpng's own lines beside the program's; 40 starts spread over the last 6 MB and 24
    over the 18 MB below it fail such a build in all but about 1 run in 100."""

    NEAR, NEAR_STARTS = 6, 40
    BELOW, BELOW_STARTS = 18, 24

    def least_limit_that_starts(self):
        """From below, by 4 MB and then by a quarter: more does not always come up (some starts
        up to 240 MB still ran out), but the first window from below is where the band ends.
        Each start on the way must end well too."""
        found = None
        for step, bottom in ((4, 96), (0.25, None)):
            megabytes = bottom if bottom is not None else found - 4 + step
            while megabytes <= 512:
                outcome = self.start(megabytes)
                self.assert_ended_well(megabytes, outcome, self.reasons(megabytes))
                if outcome[2]:
                    found = megabytes
                    break
                megabytes += step
            self.assertIsNotNone(found, "it did not come up even under 512 MB")
        return found

    def test_each_start_ends_with_one_line_or_comes_up(self):
        least = self.least_limit_that_starts()
        rng = random.Random()
        limits = []
        for bottom, width, count in ((least - self.NEAR, self.NEAR + 0.5, self.NEAR_STARTS),
                                     (least - self.NEAR - self.BELOW, self.BELOW,
                                      self.BELOW_STARTS)):
            # One start in each of equal parts of the band, anywhere in it.
            limits += [bottom + (i + rng.random()) * width / count for i in range(count)]
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            outcomes = list(pool.map(self.start, limits))
        for megabytes, outcome in zip(limits, outcomes):
            with self.subTest(megabytes=round(megabytes, 3)):
                self.assert_ended_well(megabytes, outcome, self.reasons(megabytes))
        self.assert_no_core()

    def test_faults_after_the_start_are_left_to_crash(self):
        """Once the first frame is painted, the handlers that were there before are back."""
        app = self.launch(1024)
        try:
            harness.wait_until(lambda: self.shown_window(app), timeout=20,
                               what="the window under 1024 MB")

            def caught():
                with open(f"/proc/{app.pid}/status") as status:
                    mask = next(int(line.split()[1], 16) for line in status
                                if line.startswith("SigCgt:"))
                return {number for number in (signal.SIGSEGV, signal.SIGBUS)
                        if mask & (1 << (number - 1))}

            harness.wait_until(lambda: not caught(), timeout=10,
                               what="SIGSEGV and SIGBUS no longer caught")
            self.assertEqual(self.close(app, self.shown_window(app)), 0)
        finally:
            if app.poll() is None:
                app.kill()
            app.communicate()


if __name__ == "__main__":
    unittest.main()
