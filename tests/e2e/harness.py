"""Runs the real scoreboard under a private Xvfb and acts on it as a host would.

Clicks and typing are real X input (xdotool); colours come from screenshots of the X server;
field texts and enabled states are read through the accessibility bus, by the control's place
on the screen, the way a screen reader finds them. Everything started here is ended here.
"""

import atexit
import contextlib
import ctypes
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time

import layout


class Timeout(AssertionError):
    pass


def _die_with_us():
    """Run in each child before it starts: a test process that is killed takes its X server,
    buses and program with it instead of leaving them behind."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def wait_until(predicate, timeout=10.0, interval=0.02, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out waiting for {what}")
        time.sleep(interval)


def _start_xvfb(size):
    read_fd, write_fd = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
        pass_fds=[write_fd], preexec_fn=_die_with_us, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        proc.kill()
        raise RuntimeError("Xvfb did not start")
    return proc, ":" + number


_session_bus = None


def session_bus_address():
    """One private session bus, with the accessibility bus on it, for this whole test process:
    the accessibility client library binds to the first bus it meets and keeps it. The buses
    get a runtime folder of their own, since the accessibility bus puts its socket there and
    another session's bus would otherwise take (and at its end remove) the same one."""
    global _session_bus
    if _session_bus is None:
        runtime = tempfile.mkdtemp(prefix="qs-bus-")
        os.chmod(runtime, 0o700)
        atexit.register(shutil.rmtree, runtime, True)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=runtime)
        proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                env=env, preexec_fn=_die_with_us)
        address = proc.stdout.readline().strip()
        proc.stdout.close()
        atexit.register(proc.terminate)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The accessibility bus must be up before a program asks for it.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        _session_bus = address
    return _session_bus


class Scoreboard:
    """One run of the program on its own X server (and session bus, for accessibility)."""

    def __init__(self, exe, screen="1280x800", extra_env=None, accessibility=True, sound=False,
                 window_manager=False):
        self.exe = exe
        self.window_manager = window_manager
        self.sound = sound
        self.sound_events = []
        self.screen = screen
        self.extra_env = extra_env or {}
        self.accessibility = accessibility
        self._procs = []
        self._tmp = None
        self.app = None
        self.window = None
        self.origin = (0, 0)
        self._atspi_app = None

    # -- life cycle -------------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        self._tmp = tempfile.mkdtemp(prefix="qs-e2e-")
        os.chmod(self._tmp, 0o700)
        xvfb, display = _start_xvfb(self.screen)
        self._procs.append(xvfb)
        env = dict(os.environ)
        for var in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            env.pop(var, None)
        env.update(DISPLAY=display, XDG_RUNTIME_DIR=self._tmp, HOME=self._tmp)
        self.env = self._with_session(env)
        wait_until(lambda: self._xdotool("getmouselocation", check=False) is not None,
                   what="the X server")
        if self.window_manager:
            self._start_window_manager(env)
        self.stderr_path = os.path.join(self._tmp, "stderr")
        self._stderr = open(self.stderr_path, "w")
        self.app = subprocess.Popen([self.exe], env=env, stdout=self._stderr, stderr=self._stderr,
                                    start_new_session=True, preexec_fn=_die_with_us)
        found = self._xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.app.pid),
                              timeout=20)
        self.window = found.split()[0]
        geometry = self._xdotool("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in geometry.split())
        self.origin = (int(values["X"]), int(values["Y"]))
        self.size = (int(values["WIDTH"]), int(values["HEIGHT"]))
        if self.window_manager:
            x, y, width, height = self.client_geometry()
            self.origin, self.size = (x, y), (width, height)
        if self.accessibility:
            wait_until(self._find_atspi_app, timeout=20, what="the program on the accessibility bus")

    def _start_window_manager(self, env):
        """Openbox, which frames the windows; it owns the screen once it has set its check
        window on the root. Xvfb resets itself when its last client leaves, and a client that
        comes just then cannot connect: so openbox is started again if it could not."""
        log_path = os.path.join(self._tmp, "window-manager.log")
        for _ in range(5):
            with open(log_path, "w") as log:
                manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log,
                                           stderr=log, preexec_fn=_die_with_us)
            try:
                wait_until(lambda: manager.poll() is not None or "window id" in subprocess.run(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                    capture_output=True, text=True).stdout, timeout=30, what="the window manager")
            except Timeout:
                manager.kill()
                manager.wait()
                raise
            if manager.poll() is None:
                self._procs.append(manager)
                return
            time.sleep(0.1)
        with open(log_path) as log:
            raise RuntimeError("the window manager did not start: " + log.read())

    @contextlib.contextmanager
    def _x(self):
        from Xlib import display
        d = display.Display(self.env["DISPLAY"])
        try:
            yield d, d.create_resource_object("window", int(self.window))
        finally:
            d.close()

    def client_geometry(self):
        """(x, y, width, height) of the window's client area on the screen, as it is now. (Under
        a window manager xdotool counts the frame's offset twice.)"""
        with self._x() as (d, window):
            geometry = window.get_geometry()
            at = window.translate_coords(d.screen().root, 0, 0)
            return -at.x, -at.y, geometry.width, geometry.height

    def frame_extents(self):
        """(left, right, top, bottom) of the window manager's frame around the window, or None
        while it has set none."""
        from Xlib import Xatom
        with self._x() as (d, window):
            prop = window.get_full_property(d.intern_atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
            return tuple(prop.value) if prop is not None else None

    def _with_session(self, env):
        """The display's environment with what the program meets in a desktop session: the
        accessibility bus, a sound server or none, and the test's own variables."""
        if self.accessibility:
            env["DBUS_SESSION_BUS_ADDRESS"] = session_bus_address()
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if self.sound:
            self._start_sound_server(env)
        else:
            # No server: a client library must not start one of its own either.
            env["PULSE_SERVER"] = "unix:" + os.path.join(self._tmp, "no-sound-server")
        env.update(self.extra_env)
        return env

    def _start_sound_server(self, env):
        """A PulseAudio server with only a null sink, and a watcher of its new streams."""
        server = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
             "--load=module-null-sink sink_name=quiz_null", "--load=module-native-protocol-unix",
             "--log-target=stderr", "--log-level=error"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_us)
        self._procs.append(server)
        env["PULSE_SERVER"] = "unix:" + os.path.join(self._tmp, "pulse", "native")
        wait_until(lambda: subprocess.run(["pactl", "info"], env=env, capture_output=True)
                   .returncode == 0, what="the sound server")
        watcher = subprocess.Popen(["pactl", "subscribe"], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True, preexec_fn=_die_with_us)
        self._procs.append(watcher)

        def read():
            for line in watcher.stdout:
                if "'new' on sink-input" in line:
                    self.sound_events.append(time.monotonic())

        threading.Thread(target=read, daemon=True).start()
        # pactl prints nothing until it is subscribed; a short settle keeps the first beep seen.
        time.sleep(0.3)

    def quit(self, timeout=10):
        """Closes the window as a window manager would, and gives the program's exit code."""
        from Xlib import X, display, protocol
        d = display.Display(self.env["DISPLAY"])
        try:
            window = d.create_resource_object("window", int(self.window))
            protocols = d.intern_atom("WM_PROTOCOLS")
            delete = d.intern_atom("WM_DELETE_WINDOW")
            event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                                 data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            # The connection stays open until the program is gone: closed at once, the message
            # was seen to go missing now and then.
            for _ in range(3):
                window.send_event(event, event_mask=X.NoEventMask)
                d.flush()
                try:
                    return self.app.wait(timeout / 3)
                except subprocess.TimeoutExpired:
                    continue
            return self.app.wait(0.1)
        finally:
            d.close()

    def close(self):
        if self.app is not None and self.app.poll() is None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.app.pid, signal.SIGTERM)
            try:
                self.app.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.app.pid, signal.SIGKILL)
                self.app.wait()
        for proc in reversed(self._procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
            # Only once the process is gone: a reader thread may still hold its pipe.
            if proc.stdout:
                proc.stdout.close()
        self._procs = []
        if getattr(self, "_stderr", None):
            self._stderr.close()
        if self._tmp:
            shutil.rmtree(self._tmp, ignore_errors=True)
            self._tmp = None

    def output(self):
        with open(self.stderr_path) as f:
            return f.read()

    # -- input --------------------------------------------------------------------------------

    def _xdotool(self, *args, check=True, timeout=10):
        env = getattr(self, "env", None) or dict(os.environ, DISPLAY=self._display())
        try:
            done = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                                  timeout=timeout)
        except subprocess.TimeoutExpired:
            if check:
                raise
            return None
        if done.returncode != 0:
            if check:
                raise RuntimeError(f"xdotool {' '.join(args)}: {done.stderr.strip()}")
            return None
        return done.stdout

    def _display(self):
        return self.env["DISPLAY"]

    def screen_point(self, x, y):
        return self.origin[0] + x, self.origin[1] + y

    def click_at(self, x, y):
        sx, sy = self.screen_point(x, y)
        self._xdotool("mousemove", str(sx), str(sy), "click", "1")

    def click(self, name):
        self.click_at(*layout.centre(name))

    def clicks(self, names):
        """Many clicks in one xdotool call, so a long run is not slowed by process start-up."""
        args = []
        for name in names:
            sx, sy = self.screen_point(*layout.centre(name))
            args += ["mousemove", str(sx), str(sy), "click", "--delay", "0", "1"]
        if args:
            self._xdotool(*args, timeout=600)

    def key(self, *keys):
        self._xdotool("key", "--clearmodifiers", *keys)

    def type_text(self, text):
        # xdotool types a character outside the keyboard map by remapping a spare key; at
        # shorter delays the X server sees the next remap before the key and drops letters.
        delay = "1" if text.isascii() else "40"
        # From standard input, so that a text starting with "-" is not read as an option.
        done = subprocess.run(["xdotool", "type", "--delay", delay, "--file", "-"], env=self.env,
                              input=text, text=True, capture_output=True, timeout=600)
        if done.returncode != 0:
            raise RuntimeError(f"xdotool type: {done.stderr.strip()}")

    def paste_into(self, name, text):
        """Puts text on the clipboard and pastes it over a field's content with Ctrl+V."""
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], env=self.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, preexec_fn=_die_with_us)
        try:
            owner.stdin.write(text.encode())
            owner.stdin.close()
            wait_until(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                              env=self.env, capture_output=True).stdout
                       == text.encode(), what="the clipboard")
            before = self.text(name)
            self.click(name)
            self.key("ctrl+a", "ctrl+v")
            if text != before:
                wait_until(lambda: self.text(name) != before, timeout=5, what="the paste")
        finally:
            owner.kill()
            owner.wait()

    def replace_text(self, name, text):
        """Clicks into a field, selects all it holds and types text over it.

        xdotool types a letter that the keyboard map lacks by remapping a spare key for it, and
        the X server now and then delivers the key after the map has moved on; such a letter
        is lost before it reaches any program. So the field is read back and typed again."""
        for _ in range(5):
            self.click(name)
            self.key("ctrl+a", "BackSpace")
            if text:
                self.type_text(text)
            if not self.accessibility or text.isascii():
                return
            try:
                # A loaded machine's accessibility bus can lag a second behind the field.
                wait_until(lambda: self.text(name) == text, timeout=3, what="typed text")
                return
            except Timeout:
                continue
        raise AssertionError(f"could not type {text!r} into {name}")

    # -- what the screen shows ---------------------------------------------------------------

    def screenshot(self):
        """The whole screen as (width, height, bytes of RGB)."""
        done = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env,
                              capture_output=True, check=True, timeout=30)
        width, height = (int(v) for v in self.screen.split("x"))
        return width, height, done.stdout

    def save_screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True, timeout=30)

    def pixel(self, x, y, shot=None):
        """The colour at a point of the window's client area."""
        width, _, data = shot or self.screenshot()
        sx, sy = self.screen_point(x, y)
        i = (sy * width + sx) * 3
        return tuple(data[i:i + 3])

    # -- what the accessibility bus tells -----------------------------------------------------

    def _find_atspi_app(self):
        import pyatspi  # after the bus address is set
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.app.pid:
                    self._atspi_app = app
                    return True
            except Exception:
                continue
        return False

    def accessible(self, name):
        """The accessible object under the centre of a control."""
        import pyatspi
        sx, sy = self.screen_point(*layout.centre(name))
        found = self._deepest_at(self._atspi_app, sx, sy, pyatspi)
        if found is None:
            raise AssertionError(f"nothing accessible at {name}")
        return found

    def _deepest_at(self, acc, sx, sy, pyatspi):
        best = None
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is None:
                continue
            try:
                ext = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            except NotImplementedError:
                continue
            if ext.x <= sx < ext.x + ext.width and ext.y <= sy < ext.y + ext.height:
                deeper = self._deepest_at(child, sx, sy, pyatspi)
                best = deeper or child
        return best

    def caption(self, team):
        """A team panel's caption, as the accessibility bus names the panel."""
        px, py = layout.PANEL_ORIGIN[team]
        sx, sy = self.screen_point(px + 20, py + 200)
        import pyatspi
        return self._deepest_at(self._atspi_app, sx, sy, pyatspi).name

    def captions(self):
        """The four panels' captions, as a list."""
        return [self.caption(team) for team in range(1, 5)]

    def text(self, name):
        acc = self.accessible(name)
        return acc.queryText().getText(0, -1)

    def enabled(self, name):
        import pyatspi
        return self.accessible(name).getState().contains(pyatspi.STATE_ENABLED)


# -- Wayland -----------------------------------------------------------------------------------

class CompositorUnavailable(Exception):
    """Weston could not start here; the message says why, for a test to skip with."""


class WaylandScoreboard(Scoreboard):
    """One run of the program on its own Wayland compositor: Debian's weston on its headless
    back-end, with the pixman renderer so that its screen can be read back (weston's debug
    screenshooter). There is no input device there: the program is driven through the
    accessibility interface, and its pixels come from the compositor. With backend="x11"
    weston runs in a window of a private Xvfb instead, whose mouse is weston's: that is how a
    test reaches the window's own close button."""

    SOCKET = "quiz-wayland"

    def __init__(self, exe, backend="headless", screen="1280x1024", **kwargs):
        super().__init__(exe, screen=screen, **kwargs)
        self.backend = backend
        self.x_display = None

    def _start(self):
        if shutil.which("weston") is None:
            raise CompositorUnavailable("weston is not installed")
        self._tmp = tempfile.mkdtemp(prefix="qs-e2e-wl-")
        os.chmod(self._tmp, 0o700)
        env = dict(os.environ)
        for var in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            env.pop(var, None)
        env.update(XDG_RUNTIME_DIR=self._tmp, HOME=self._tmp)
        self.weston_log = os.path.join(self._tmp, "weston.log")
        weston_env = dict(env)
        if self.backend == "x11":
            xvfb, self.x_display = _start_xvfb("1400x1100")
            self._procs.append(xvfb)
            weston_env["DISPLAY"] = self.x_display
        width, height = self.screen.split("x")
        # Weston's shell fades its screen in from black for about a second after it starts,
        # under a curtain that takes the clicks and dims every pixel read back: the program's
        # window is there before the curtain has gone.
        config = os.path.join(self._tmp, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[shell]\nstartup-animation=none\nanimation=none\nclose-animation=none\n")
        with open(self.weston_log, "w") as log:
            self.compositor = subprocess.Popen(
                ["weston", f"--config={config}", f"--backend={self.backend}-backend.so",
                 "--use-pixman", "--debug", f"--socket={self.SOCKET}", "--idle-time=0",
                 f"--width={width}", f"--height={height}"],
                env=weston_env, stdout=log, stderr=log, preexec_fn=_die_with_us)
        self._procs.append(self.compositor)
        socket = os.path.join(self._tmp, self.SOCKET)
        try:
            wait_until(lambda: os.path.exists(socket) or self.compositor.poll() is not None,
                       what="weston")
        except Timeout:
            raise CompositorUnavailable("weston made no socket within 10 s") from None
        if self.compositor.poll() is not None:
            with open(self.weston_log) as log:
                tail = log.read().strip().splitlines()[-3:]
            raise CompositorUnavailable("weston ended at start: " + " / ".join(tail))
        env.update(WAYLAND_DISPLAY=self.SOCKET, QT_QPA_PLATFORM="wayland")
        self.env = self._with_session(env)
        # As on a desktop, the shell's panel is there before the program: weston sizes a
        # maximised window to the screen less the panels it has at that moment.
        try:
            wait_until(lambda: self.scene()["panel"], what="weston's panel")
        except Timeout:
            raise CompositorUnavailable("weston's shell showed no panel within 10 s") from None
        self.stderr_path = os.path.join(self._tmp, "stderr")
        self._stderr = open(self.stderr_path, "w")
        self.app = subprocess.Popen([self.exe], env=env, stdout=self._stderr, stderr=self._stderr,
                                    start_new_session=True, preexec_fn=_die_with_us)
        if self.accessibility:
            wait_until(self._find_atspi_app, timeout=20, what="the program on the accessibility bus")

    def screenshot(self):
        """The compositor's whole output as (width, height, bytes of RGB)."""
        shots = os.path.join(self._tmp, "shots")
        os.makedirs(shots, exist_ok=True)
        for old in os.listdir(shots):
            os.remove(os.path.join(shots, old))
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=shots, check=True,
                       timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        png = os.path.join(shots, os.listdir(shots)[0])
        size = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True,
                              text=True, check=True).stdout.split()
        data = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True,
                              check=True).stdout
        return int(size[0]), int(size[1]), data

    def top_level(self):
        """The program's top-level window, as the accessibility bus has it."""
        return wait_until(lambda: self._atspi_app.childCount > 0
                          and self._atspi_app.getChildAtIndex(0),
                          what="the program's window on the accessibility bus")

    def find(self, name):
        """The first accessible object of the program with this name, depth first."""
        stack = [self._atspi_app]
        while stack:
            acc = stack.pop()
            if acc is not None and acc.name == name:
                return acc
            stack.extend(acc.getChildAtIndex(i) for i in range(acc.childCount))
        raise AssertionError(f"nothing accessible named {name!r}")

    def close_by_its_button(self, timeout=10):
        """Clicks the close button of the window's title bar (drawn by Qt, at the right end of
        the bar above the money-green client area) through weston's X11 window, and gives the
        program's exit code."""
        env = dict(self.env, DISPLAY=self.x_display)
        width = 1400
        green = bytes((192, 220, 192))

        def client_area():
            shot = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                                  env=env, capture_output=True, check=True, timeout=30).stdout
            return [(i // 3 % width, i // 3 // width) for i in range(0, len(shot), 12)
                    if shot[i:i + 3] == green]

        points = wait_until(client_area, timeout=20, what="the window on weston's screen")
        right = max(x for x, _ in points)
        top = min(y for _, y in points)
        subprocess.run(["xdotool", "mousemove", str(right - 11), str(top - 16), "click", "1"],
                       env=env, check=True, timeout=10)
        return self.app.wait(timeout)

    def scene(self):
        """Where weston has put things, from its scene-graph debug stream: a dict of the output's
        rectangle, the panel's, and the program's window's (its whole surface, title bar and
        borders included) with the part of it that is opaque, which is the client area (Qt
        leaves its decoration's rounded corners see-through). Rectangles are (x, y, width,
        height) on the compositor's screen; None for a view that is not there (yet)."""
        out = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True,
                             text=True, check=True, timeout=10).stdout
        found = {"output": None, "panel": None, "window": None, "client": None}
        view = "output"
        for line in out.splitlines():
            line = line.strip()
            header = re.match(r"View \d+ \(role .*?, PID (\d+), .*, 0x[0-9a-f]+\):$", line)
            if header:
                if "panel for output" in line:
                    view = "panel"
                elif self.app and int(header[1]) == self.app.pid and "top-level window" in line:
                    view = "window"
                else:
                    view = None
                continue
            area = re.match(r"(position|\[opaque): \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)",
                            line)
            if area and view:
                x1, y1, x2, y2 = (int(v) for v in area.groups()[1:])
                key = "client" if area[1] == "[opaque" and view == "window" else view
                if found[key] is None:
                    found[key] = (x1, y1, x2 - x1, y2 - y1)
        return found

    def free_area(self, scene):
        """The output less weston's panel, which is a strip along its top."""
        x, y, width, height = scene["output"]
        strip = scene["panel"][3] if scene["panel"] else 0
        return x, y + strip, width, height - strip

    def key(self, *keys):
        """Keys through weston's X11 back-end: the X server gives them to weston's window,
        under the pointer (here on weston's panel), and weston to the active window."""
        env = dict(self.env, DISPLAY=self.x_display)
        subprocess.run(["xdotool", "mousemove", "1", "1", "key", "--clearmodifiers", *keys],
                       env=env, check=True, timeout=10)

    def click_on_screen(self, x, y):
        """A click at a point of weston's screen (its X11 window is at the X screen's origin)."""
        env = dict(self.env, DISPLAY=self.x_display)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env,
                       check=True, timeout=10)

    def press(self, acc):
        action = acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))
