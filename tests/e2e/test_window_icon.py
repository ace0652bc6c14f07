"""The window's icon is there when the window is first mapped: the test stands in for the window
manager (it takes the map requests of the X server) and reads _NET_WM_ICON at the moment the
program asks for its window to be mapped, as a window manager does before it shows it."""

import os
import shutil
import subprocess
import tempfile
import unittest

import harness
from e2e_case import EXE

# One picture in seven sizes.
ICON_SIZES = [16, 24, 32, 48, 64, 96, 128]
ICON_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "icons")


def png_argb(size):
    """The pixels of the shipped PNG of that size as _NET_WM_ICON holds them: ARGB, not
    premultiplied, decoded by ImageMagick rather than by Qt."""
    png = os.path.join(ICON_DIR, f"quiz-scoreboard-{size}.png")
    data = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return [data[i + 3] << 24 | data[i] << 16 | data[i + 1] << 8 | data[i + 2]
            for i in range(0, len(data), 4)]


def icon_images(cardinals):
    """(width, height, pixels) of each image of a _NET_WM_ICON value: width, height, then
    width x height ARGB pixels, one image after another."""
    images, i = [], 0
    while i + 2 <= len(cardinals):
        width, height = cardinals[i], cardinals[i + 1]
        images.append((width, height, cardinals[i + 2:i + 2 + width * height]))
        i += 2 + width * height
    return images


class WindowIcon(unittest.TestCase):
    def setUp(self):
        if not EXE:
            self.fail("no program given: pass the path of quiz-scoreboard")
        self.tmp = tempfile.mkdtemp(prefix="qs-icon-")
        os.chmod(self.tmp, 0o700)
        self.addCleanup(shutil.rmtree, self.tmp, True)
        xvfb, self.display_name = harness._start_xvfb("1280x800")
        self.addCleanup(self.end, xvfb)

    @staticmethod
    def end(proc):
        if proc.poll() is None:
            proc.terminate()
            proc.wait(5)

    def test_the_icon_is_set_in_all_its_sizes_before_the_window_is_mapped(self):
        from Xlib import X, Xatom, display, protocol
        d = display.Display(self.display_name)
        self.addCleanup(d.close)
        root = d.screen().root
        # As a window manager: the program's map request comes to us, and its window stays
        # unmapped (so unpainted) until we map it.
        root.change_attributes(event_mask=X.SubstructureRedirectMask)
        d.sync()
        env = dict(os.environ, DISPLAY=self.display_name, XDG_RUNTIME_DIR=self.tmp, HOME=self.tmp,
                   PULSE_SERVER="unix:" + os.path.join(self.tmp, "no-sound-server"))
        for var in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            env.pop(var, None)
        stderr = open(os.path.join(self.tmp, "stderr"), "w+")
        self.addCleanup(stderr.close)
        app = subprocess.Popen([EXE], env=env, stdout=stderr, stderr=stderr,
                               preexec_fn=harness._die_with_us)
        self.addCleanup(self.end, app)

        event = harness.wait_until(lambda: d.pending_events() and d.next_event(), timeout=20,
                                   what="the program's map request")
        while event.type != X.MapRequest:
            event = d.next_event()
        window = event.window
        prop = window.get_full_property(d.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
        self.assertIsNotNone(prop, "no _NET_WM_ICON when the window asks to be mapped")
        images = icon_images(list(prop.value))
        self.assertEqual(sorted((w, h) for w, h, _ in images), [(s, s) for s in ICON_SIZES])
        for width, _, pixels in images:
            self.assertTrue(any(p >> 24 for p in pixels), f"the {width} px image is blank")
            self.assertEqual(list(pixels), png_argb(width),
                             f"the {width} px image is not the pixels of its PNG file")

        # The program goes on as usual once its window is mapped, and ends cleanly when closed.
        window.map()
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        window.send_event(protocol.event.ClientMessage(
            window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])),
            event_mask=X.NoEventMask)
        d.flush()
        self.assertEqual(app.wait(10), 0)
        stderr.seek(0)
        self.assertEqual(stderr.read(), "")


if __name__ == "__main__":
    unittest.main()
