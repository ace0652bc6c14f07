"""Runs the Windows build of the scoreboard under Wine, on a private Xvfb with openbox, and acts
on it as a host would.

The X side is the Linux suite's (tests/e2e/harness.py): real X clicks and keys through xdotool,
colours from screenshots, the window manager. What a control shows (its text, whether it is
enabled or has the focus) comes from inspect_window.exe, a console program of this suite that
asks the window's controls from inside Wine; controls are found by their place in the window,
as the Linux suite finds them on the accessibility bus. Beeps are X bells under Wine (there is
no sound device), heard by bell_counter.py.

Each board has its own X server and its own wineserver on the suite's prefix: `wineserver -p`
before the program, so that Wine's services do not stay behind on the test's pipes, and
`wineserver -k` after it.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
# The Linux suite's harness and layout; appended, so that this folder's modules come first.
sys.path.append(os.path.join(HERE, os.pardir, "e2e"))

import harness  # noqa: E402
import layout  # noqa: E402

TITLE = "Логико-алгоритмическая викторина"
WINE = os.environ.get("QS_WINE", "/usr/lib/wine/wine64")
WINESERVER = os.environ.get("QS_WINESERVER", "/usr/lib/wine/wineserver")
# A first start on a fresh wineserver brings up Wine's services too; seen at 3 to 6 s here.
START_TIMEOUT = 40


class WineUnavailable(Exception):
    """Wine or its prefix cannot be had here; the message says why, for a test to skip with."""


def wine_env(prefix, display=None):
    env = dict(os.environ)
    for var in ("WAYLAND_DISPLAY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"):
        env.pop(var, None)
    env.update(WINEPREFIX=prefix, WINEDEBUG="-all",
               # No menu entries written for the host, and no offer to install Wine's .NET
               # and HTML engines into a fresh prefix.
               WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml=",
               # No sound server: MessageBeep then rings the X bell that the tests count.
               PULSE_SERVER="unix:/nonexistent/quiz-no-sound-server")
    if display:
        env["DISPLAY"] = display
    else:
        env.pop("DISPLAY", None)
    return env


def prepare_prefix(prefix, fresh=False):
    """Makes the Wine prefix the boards run in, once: `wineboot --init` takes 13 to 18 s."""
    if not os.path.exists(WINE):
        raise WineUnavailable(f"{WINE} is not installed")
    done = os.path.join(prefix, ".quiz-prefix-ready")
    if fresh and os.path.exists(prefix):
        subprocess.run([WINESERVER, "-k"], env=wine_env(prefix), capture_output=True)
        shutil.rmtree(prefix)
    if os.path.exists(done):
        return
    os.makedirs(prefix, exist_ok=True)
    env = wine_env(prefix)
    boot = subprocess.run([WINE, "wineboot", "--init"], env=env, capture_output=True, text=True,
                          timeout=300)
    # The registry is written when the wineserver ends.
    subprocess.run([WINESERVER, "-w"], env=env, timeout=120)
    if boot.returncode != 0:
        raise WineUnavailable(f"wineboot --init failed: {boot.stderr.strip()}")
    open(done, "w").close()


def prefix_path():
    return os.environ.get("QS_WINEPREFIX") or os.path.join(HERE, "wineprefix")


class Inspector:
    """inspect_window.exe kept running: one look at the window's controls per call."""

    def __init__(self, exe, env):
        self.proc = subprocess.Popen([WINE, exe, TITLE], env=env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     preexec_fn=harness._die_with_us)

    def look(self):
        """[(x, y, w, h, enabled, focused, text)] of the window's controls, or None while the
        window is not there."""
        lines = self._ask("look")
        if lines == ["none"]:
            return None
        controls = []
        for line in lines[1:]:
            _, x, y, w, h, enabled, focused, text = line.split("\t")
            controls.append((int(x), int(y), int(w), int(h), enabled == "1", focused == "1",
                             _unescape(text)))
        return controls

    def set(self, x, y, text):
        """Gives the control with its top left corner at (x, y) the text."""
        if self._ask(f"set\t{x}\t{y}\t{_escape(text)}") == ["none"]:
            raise AssertionError(f"no control at ({x}, {y}) to give {text!r}")

    def _ask(self, request):
        self.proc.stdin.write((request + "\n").encode())
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise AssertionError("inspect_window.exe ended")
            line = line.decode().rstrip("\n")
            if line == ".":
                break
            lines.append(line)
        return lines

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.close()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc.stdout.close()


def _escape(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r"))


def _unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"\\": "\\", "t": "\t", "n": "\n", "r": "\r"}[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def panel_rect(team):
    px, py = layout.PANEL_ORIGIN[team]
    return (px, py) + layout.PANEL_SIZE


def _all_names():
    names = {f"GroupBox{team}": panel_rect(team) for team in range(1, 5)}
    for name in layout.SIDE_CONTROLS:
        names[name] = layout.rect(name)
    for team in range(1, 5):
        for word in layout.PANEL_CONTROLS:
            stem = word.rstrip("0123456789")
            name = f"{stem}{team}{word[len(stem) + 1:]}"
            names[name] = layout.rect(name)
    return names


# Every control that the tests find by name, with its rectangle from the layout.
RECTS = _all_names()


class WineScoreboard(harness.Scoreboard):
    """One run of the Windows build under Wine, on its own X server with openbox."""

    def __init__(self, exe, inspector_exe, read_accessible_exe=None, prefix=None,
                 screen="1280x1024"):
        super().__init__(exe, screen=screen, accessibility=False, window_manager=True)
        self.inspector_exe = inspector_exe
        self.read_accessible_exe = read_accessible_exe
        self.prefix = prefix or prefix_path()
        self.bells = []
        self._inspector = None
        self._wineserver_env = None

    def _start(self):
        if not os.path.exists(WINE):
            raise WineUnavailable(f"{WINE} is not installed")
        prepare_prefix(self.prefix)
        self._tmp = tempfile.mkdtemp(prefix="qs-wine-e2e-")
        xvfb, display = harness._start_xvfb(self.screen)
        self._procs.append(xvfb)
        env = wine_env(self.prefix, display)
        env.update(XDG_RUNTIME_DIR=self._tmp, HOME=self._tmp)
        self.env = env
        harness.wait_until(lambda: self._xdotool("getmouselocation", check=False) is not None,
                           what="the X server")
        self._start_window_manager(env)
        self._start_bell_counter(env)
        # A server that an earlier run left behind would still show windows on its display.
        subprocess.run([WINESERVER, "-k"], env=env, capture_output=True, timeout=30)
        subprocess.run([WINESERVER, "-w"], env=env, capture_output=True, timeout=30)
        self._wineserver_env = env
        subprocess.run([WINESERVER, "-p"], env=env, check=True, timeout=30)
        self.stderr_path = os.path.join(self._tmp, "stderr")
        self._stderr = open(self.stderr_path, "w")
        self.app = subprocess.Popen([WINE, self.exe], env=env, stdout=self._stderr,
                                    stderr=self._stderr, start_new_session=True,
                                    preexec_fn=harness._die_with_us)
        found = self._xdotool("search", "--sync", "--onlyvisible", "--name", f"^{TITLE}$",
                              timeout=START_TIMEOUT, check=False)
        if not found:
            raise AssertionError(f"no window named {TITLE!r} within {START_TIMEOUT} s"
                                 f" (program {'running' if self.app.poll() is None else 'ended'})")
        self.window = found.split()[0]
        x, y, width, height = self.client_geometry()
        self.origin, self.size = (x, y), (width, height)
        self._inspector = Inspector(self.inspector_exe, env)
        harness.wait_until(lambda: self.look(), timeout=20, what="the window's controls")

    def _start_bell_counter(self, env):
        counter = subprocess.Popen([sys.executable, os.path.join(HERE, "bell_counter.py")],
                                   env=env, stdout=subprocess.PIPE, text=True,
                                   preexec_fn=harness._die_with_us)
        self._procs.append(counter)
        if counter.stdout.readline().strip() != "ready":
            raise AssertionError("bell_counter.py did not start")

        def read():
            for line in counter.stdout:
                if line.startswith("bell "):
                    self.bells.append(float(line.split()[1]))

        threading.Thread(target=read, daemon=True).start()

    def close(self):
        if self._inspector is not None:
            self._inspector.close()
            self._inspector = None
        if self._wineserver_env is not None:
            # Ends the program too, where the test left it running, and Wine's services.
            subprocess.run([WINESERVER, "-k"], env=self._wineserver_env, capture_output=True,
                           timeout=30)
            subprocess.run([WINESERVER, "-w"], env=self._wineserver_env, capture_output=True,
                           timeout=30)
            self._wineserver_env = None
        super().close()

    def clicks(self, names):
        """Many clicks in one xdotool call, each button let go 10 ms after its press, and the
        pointer moved on 30 ms after that. Wine behaves as if it took a release where the
        pointer is when it gets to it: with no time between a click and the move to the next
        button (as the Linux suite clicks), it lost about half of such clicks, on the system's
        own buttons too; with 20 ms after each click, one in a few thousand on a busy machine."""
        args = []
        for name in names:
            sx, sy = self.screen_point(*layout.centre(name))
            args += ["mousemove", str(sx), str(sy), "click", "--delay", "10", "1",
                     "sleep", "0.03"]
        if args:
            self._xdotool(*args, timeout=600)

    def replace_text(self, name, text):
        """Puts text in place of what a field holds and reads it back. ASCII is typed into
        the field, selected all with the keys; other text is given to the field by the
        inspector: xdotool types a letter outside the keyboard map by remapping a spare key,
        and Wine, which reads the map again after each change, then loses letters or takes
        them for the next one's, and was seen to stop taking keys at all."""
        for _ in range(3):
            if text.isascii():
                self.click(name)
                self.key("End", "shift+Home", "BackSpace")
                self.type_text(text)
            else:
                self._inspector.set(*RECTS[name][:2], text)
            try:
                harness.wait_until(lambda: self.text(name) == text, timeout=3,
                                   what="the new text")
                return
            except harness.Timeout:
                continue
        raise AssertionError(f"could not put {text!r} into {name}: it shows {self.text(name)!r}")

    # -- what the screen shows ---------------------------------------------------------------

    def screenshot(self):
        # -silent: import rings the X bell otherwise, which the gauge tests count.
        done = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "rgb:-"],
                              env=self.env, capture_output=True, check=True, timeout=30)
        width, height = (int(v) for v in self.screen.split("x"))
        return width, height, done.stdout

    def save_screenshot(self, path):
        subprocess.run(["import", "-silent", "-window", "root", path], env=self.env, check=True,
                       timeout=30)

    # -- what the controls show --------------------------------------------------------------

    def look(self):
        """{name: (enabled, focused, text)} for every control at a place the layout names, or
        {} while the window is not there."""
        controls = self._inspector.look() or []
        by_rect = {}
        for x, y, w, h, enabled, focused, text in controls:
            by_rect.setdefault((x, y, w, h), (enabled, focused, text))
        return {name: by_rect[rect] for name, rect in RECTS.items() if rect in by_rect}

    def control(self, name, seen=None):
        seen = seen if seen is not None else self.look()
        if name not in seen:
            raise AssertionError(f"no control at {name}'s place {RECTS[name]}")
        return seen[name]

    def text(self, name, seen=None):
        return self.control(name, seen)[2]

    def enabled(self, name, seen=None):
        return self.control(name, seen)[0]

    def accessible(self):
        """{name: (role, accessible name)} for every control at a place the layout names, as
        read_accessible.exe reads them through the accessibility interface. It prints its
        lines in the order in which the system lists the child windows, the inspector's order:
        so the two are read side by side. (Some 130 objects across processes take it about
        6 s under Wine.)"""
        if not self.read_accessible_exe:
            raise AssertionError("no read_accessible.exe given")
        controls = self._inspector.look() or []
        done = subprocess.run([WINE, self.read_accessible_exe, TITLE], env=self.env,
                              capture_output=True, timeout=120)
        if done.returncode != 0:
            raise AssertionError("read_accessible.exe: " + done.stderr.decode(errors="replace"))
        lines = done.stdout.decode().splitlines()
        if len(lines) != len(controls):
            raise AssertionError(f"read_accessible.exe read {len(lines)} windows, the inspector"
                                 f" {len(controls)}")
        by_rect = {}
        for (x, y, w, h, *_), line in zip(controls, lines):
            role, _, name = line.split("\t", 2)
            by_rect.setdefault((x, y, w, h), (int(role), name))
        return {name: by_rect[rect] for name, rect in RECTS.items() if rect in by_rect}

    def captions(self):
        """The four panels' captions, as their accessible names."""
        named = self.accessible()
        return [named[f"GroupBox{team}"][1] for team in range(1, 5)]

    def focused(self, seen=None):
        """The name of the control with the focus, or None when none has it."""
        seen = seen if seen is not None else self.look()
        return next((name for name, (_, focused, _) in seen.items() if focused), None)

    def bells_since(self, start):
        return [t for t in self.bells if t >= start]


if __name__ == "__main__":
    # Run once before the suite: a fresh prefix for this run.
    try:
        prepare_prefix(sys.argv[1] if len(sys.argv) > 1 else prefix_path(), fresh=True)
    except WineUnavailable as reason:
        sys.exit(f"no Wine prefix: {reason}")
