"""A private X server for the benchmarks, and a client of our own that watches and acts on it.

The server is Xvfb on a display it picks itself (-displayfd), with no window manager, no screen
saver and no drawn cursor (a real screen's cursor is not drawn into its picture, and a drawn one
would show up as damage). Beside it runs a session bus of its own, as on any desktop, but one
that starts no services: without any bus Qt would have D-Bus autolaunch one, bound to the
display, at the first start on each server; with the usual services it would start the
accessibility bus. The watcher sees windows being created and mapped through the root's
structure events, and every drawing on the screen through one DAMAGE object on the root, which
reports the drawing of all windows under it. Input is real X input through XTEST.

Everything started here is ended here, by process id.
"""

import os
import select
import shutil
import subprocess
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest  # noqa: F401  (registers the extensions' methods)

import processes

SCREEN = "1280x800"

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class XServer:
    """Xvfb on a free display, with its own directory for the programs' run-time files."""

    def __init__(self):
        self.tmp = tempfile.mkdtemp(prefix="qs-bench-")
        self.bus = None
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{SCREEN}x24", "-nolisten",
             "tcp", "-s", "0", "-dpms", "-nocursor"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.close()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        self.runtime_dir = os.path.join(self.tmp, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        config = os.path.join(self.tmp, "bus.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG.format(dir=self.runtime_dir))
        self.bus = subprocess.Popen(
            ["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.bus_address = self.bus.stdout.readline().strip()
        self.bus.stdout.close()
        if not self.bus_address:
            self.close()
            raise RuntimeError("the session bus did not start")

    def env(self, extra=None):
        """The same small environment for the program and the baseline: the server's session
        bus, no desktop theme, one locale."""
        env = {
            "PATH": "/usr/bin:/bin",
            "HOME": os.environ.get("HOME", self.tmp),
            "LANG": "C.UTF-8",
            "DISPLAY": self.name,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "DBUS_SESSION_BUS_ADDRESS": self.bus_address,
            # No sound server unless a part gives one: the beep then falls back at once.
            "PULSE_SERVER": "unix:" + os.path.join(self.tmp, "no-sound-server"),
        }
        env.update(extra or {})
        return env

    def close(self):
        for proc in (self.bus, self.proc):
            processes.stop(proc)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    def intersects(self, x, y, w, h):
        return x < self.x + self.w and self.x < x + w and y < self.y + self.h and self.y < y + h

    def moved(self, dx, dy):
        return Rect(self.x + dx, self.y + dy, self.w, self.h)


class Watcher:
    """Our own client on the server: what is drawn where and when, and real input."""

    def __init__(self, server):
        self.d = display.Display(server.name)
        for ext in ("DAMAGE", "XTEST"):
            if not self.d.has_extension(ext):
                raise RuntimeError(f"the X server lacks the {ext} extension")
        self.d.damage_query_version()
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.damage_event = self.d.extension_event.DamageNotify
        self.d.sync()
        self.created = {}  # window id -> Rect, for the top-level windows

    def close(self):
        self.d.close()

    # -- events ------------------------------------------------------------------------------

    def events(self, until):
        """Yields (arrival time, event) as they come, until the monotonic time `until`."""
        fd = self.d.fileno()
        while True:
            while self.d.pending_events():
                event = self.d.next_event()
                self._track(event)
                yield time.perf_counter(), event
            left = until - time.perf_counter()
            if left <= 0:
                return
            select.select([fd], [], [], left)

    def _track(self, event):
        if event.type == X.CreateNotify and not event.override:
            self.created[event.window.id] = Rect(event.x, event.y, event.width, event.height)
        elif event.type == X.ConfigureNotify and event.window.id in self.created:
            self.created[event.window.id] = Rect(event.x, event.y, event.width, event.height)

    def is_damage(self, event):
        return event.type == self.damage_event

    def drain(self):
        self.d.sync()
        for _ in self.events(time.perf_counter()):
            pass

    def wait_quiet(self, quiet, limit, area=None):
        """Waits until nothing was drawn (in the area, if given) for `quiet` seconds. Returns
        the arrival time of the last drawing seen, or None when nothing was drawn."""
        start = time.perf_counter()
        end = start + limit
        last = None
        while True:
            horizon = (last if last is not None else start) + quiet
            if horizon > end:
                raise RuntimeError(f"the screen was still being drawn after {limit:.0f} s")
            drawn = None
            for t, event in self.events(horizon):
                if self.is_damage(event) and self._in_area(event, area):
                    drawn = t
                    break
            if drawn is None:
                return last
            last = drawn

    @staticmethod
    def _in_area(event, area):
        if area is None:
            return True
        a = event.area
        return area.intersects(a.x, a.y, a.width, a.height)

    # -- pixels ------------------------------------------------------------------------------

    def pixels(self, rect):
        """The screen's bytes in the rectangle (32 bits a pixel, blue first)."""
        image = self.root.get_image(rect.x, rect.y, rect.w, rect.h, X.ZPixmap, 0xFFFFFFFF)
        return image.data

    def pixel(self, x, y):
        data = self.pixels(Rect(x, y, 1, 1))
        return data[2], data[1], data[0]

    # -- input -------------------------------------------------------------------------------

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.flush()

    def click(self, x, y):
        self.move(x, y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.flush()

    def key(self, name, shift=False, ctrl=False):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        if code == 0:
            raise ValueError(f"no key for {name!r} in the keyboard map")
        mods = []
        if ctrl:
            mods.append(self.d.keysym_to_keycode(XK.XK_Control_L))
        if shift:
            mods.append(self.d.keysym_to_keycode(XK.XK_Shift_L))
        for mod in mods:
            xtest.fake_input(self.d, X.KeyPress, mod)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for mod in reversed(mods):
            xtest.fake_input(self.d, X.KeyRelease, mod)
        self.d.flush()

    def type_text(self, text):
        """Types letters, digits and spaces of the keyboard's own (US) map."""
        for ch in text:
            if ch == " ":
                self.key("space")
            elif ch.isupper():
                self.key(ch.lower(), shift=True)
            else:
                self.key(ch)


class Launched:
    """A program started on the server and watched until its main window is mapped."""

    def __init__(self, watcher, argv, env):
        self.watcher = watcher
        self.started = time.perf_counter()
        self.proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.pid = self.proc.pid
        self.window = None
        self.rect = None
        self.mapped = None

    def wait_mapped(self, limit=20.0):
        """The time the main window was mapped: the first top-level window larger than Qt's
        small helper windows to be mapped."""
        for t, event in self.watcher.events(self.started + limit):
            if event.type == X.MapNotify and event.window.id in self.watcher.created:
                rect = self.watcher.created[event.window.id]
                if rect.w > 100 and rect.h > 100:
                    self.window, self.rect, self.mapped = event.window.id, rect, t
                    return t
            if self.proc.poll() is not None:
                break
        raise RuntimeError(f"{os.path.basename(self.proc.args[0])}: no window was mapped")

    def end(self):
        processes.stop(self.proc)
        self.watcher.drain()
