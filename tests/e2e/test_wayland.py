"""The program on a Wayland compositor (weston, headless): it starts natively, draws, shows its
named controls to a screen reader, and its gauge beeps through the sound server. Weston's headless
back-end has no input device, so the program is driven through the accessibility interface; the
close button is clicked, and keys are typed, on weston's X11 back-end. On a screen too small for
it, the window takes weston's free area (the screen less its panel), scroll bars and all.

Where things are on the screen comes from weston's scene graph (its debug stream); Qt gives an
accessible's place relative to the window's client area, whose place only the compositor knows."""

import time
import unittest

import harness
from e2e_case import EXE, ScoreboardCase
from layout import MONEY_GREEN
from test_small_screens import FOCUSABLE, accessible_tree, inside, walk_tab_chain, window_parts

# The scroll bars' groove, grey; their handle and arrow buttons are lighter.
GROOVE = (200, 200, 200)


class WaylandCase(ScoreboardCase):
    """Each test gets a freshly started program on its own weston."""

    backend = "headless"
    screen = "1280x1024"
    cannot_run_here = (harness.CompositorUnavailable,)
    quits_at_the_end = False

    def new_board(self):
        return harness.WaylandScoreboard(EXE, backend=self.backend, screen=self.screen,
                                         sound=self.sound)


class OnWayland(WaylandCase):
    sound = True

    def contest_field_text(self, team, contest):
        import pyatspi
        stack = [self.board._atspi_app]
        while stack:
            acc = stack.pop()
            if (acc.getRole() == pyatspi.ROLE_TEXT and f"Команда №{team}" in acc.name
                    and contest in acc.name and "балл" not in acc.name):
                return acc.queryText().getText(0, -1)
            stack.extend(acc.getChildAtIndex(i) for i in range(acc.childCount))
        return None

    def test_starts_draws_names_its_controls_and_beeps(self):
        board = self.board
        import pyatspi
        window = board.top_level()
        self.assertEqual(window.name, "Логико-алгоритмическая викторина")
        harness.wait_until(lambda: window.getState().contains(pyatspi.STATE_SHOWING),
                           what="the window showing")

        # Drawn: most of a window of 1022 x 736 is the money-green background.
        def green_pixels():
            width, height, data = board.screenshot()
            return sum(1 for i in range(0, width * height * 3, 3)
                       if tuple(data[i:i + 3]) == MONEY_GREEN)
        harness.wait_until(lambda: green_pixels() > 300_000, timeout=20,
                           what="the window drawn on the compositor's screen")

        for name in ("30 секунд, Старт", "Команда №2, 1. Кто быстрее, +5 балл", "Результат"):
            self.assertTrue(board.find(name).getState().contains(pyatspi.STATE_SHOWING), name)

        board.press(board.find("30 секунд, Старт"))
        harness.wait_until(lambda: len(board.sound_events) >= 1, what="the start beep")
        board.press(board.find("30 секунд, стоп"))

        # A press scores as a click does: team 1's contest-1 field shows 5.
        board.press(board.find("Команда №1, 1. Кто быстрее, +5 балл"))
        harness.wait_until(lambda: self.contest_field_text(1, "1. Кто быстрее") == "5",
                           what="the score after the press")
        self.assertIsNone(board.app.poll(), "the program ended")
        self.assertEqual(board.output(), "")


class ClosedOnWayland(WaylandCase):
    """Weston's headless back-end has no mouse, so this one runs weston in an X window."""

    backend = "x11"

    def test_closing_the_window_ends_the_program_with_zero(self):
        import pyatspi
        window = self.board.top_level()
        harness.wait_until(lambda: window.getState().contains(pyatspi.STATE_SHOWING),
                           what="the window showing")
        time.sleep(0.5)  # the title bar is drawn with the first frame, the contents after it
        self.assertEqual(self.board.close_by_its_button(), 0)
        self.assertEqual(self.board.output(), "")


class SmallScreenCase(WaylandCase):
    """The window on a weston screen of the given size, with weston's panel along its top. On
    weston's X11 back-end, whose keyboard reaches the window."""

    backend = "x11"
    screen = None

    def setUp(self):
        super().setUp()
        import pyatspi
        self.pyatspi = pyatspi
        window = self.board.top_level()
        harness.wait_until(lambda: window.getState().contains(pyatspi.STATE_SHOWING),
                           what="the window showing")
        self.scene = self.settled_scene(window)
        self.free = self.board.free_area(self.scene)
        self.assertGreater(self.scene["panel"][3], 0, "weston has no panel to keep clear of")
        self.viewport, self.horizontal, self.vertical, self.controls = self.parts()
        self.assertEqual(sorted(self.controls), sorted(FOCUSABLE))

    def extents(self, acc):
        """In the window's client area."""
        e = acc.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def on_screen(self, acc):
        x, y, w, h = self.extents(acc)
        cx, cy, _, _ = self.scene["client"]
        return cx + x, cy + y, w, h

    def settled_scene(self, window):
        """Weston's scene once the window has stayed the same for a while, and the program has
        seen the client area's size that weston shows (so that the two agree on it)."""
        readings = []

        def steady():
            scene = self.board.scene()
            client = scene["client"]
            if client is None or self.extents(window) != (0, 0, *client[2:]):
                scene = None
            readings.append(scene)
            last = readings[-5:]
            return last[0] if len(last) == 5 and last[0] and last.count(last[0]) == 5 else None

        return harness.wait_until(steady, interval=0.1, timeout=20, what="the window to settle")

    def parts(self):
        """The viewport, the two scroll bars and each focusable control by its name."""
        return window_parts(accessible_tree(self.board._atspi_app), self.extents)

    def has(self, acc, state):
        return acc.getState().contains(getattr(self.pyatspi, "STATE_" + state))

    def pixels(self, shot, rect):
        width, _, data = shot
        x, y, w, h = rect
        return [tuple(data[i:i + 3]) for row in range(y, y + h)
                for i in range((row * width + x) * 3, (row * width + x + w) * 3, 3)]

    def test_the_whole_window_lies_in_the_free_area(self):
        self.assertTrue(inside(self.scene["window"], self.free),
                        f"window {self.scene['window']}, free area {self.free}")
        self.assertTrue(inside(self.on_screen(self.viewport), self.free))

    def test_tab_brings_every_control_into_view_drawn(self):
        board = self.board

        def results_drawn():
            # The chain's last control, at the far corner of the layout: on the screen, clear
            # of the panel, and drawn there (its face, its caption, no background).
            rect = self.on_screen(self.controls["btn9"])
            self.assertTrue(inside(rect, self.free), f"«Результат» at {rect}")
            x, y, w, h = rect
            drawn = self.pixels(board.screenshot(), (x + 3, y + 3, w - 6, h - 6))
            self.assertNotIn(MONEY_GREEN, drawn)
            self.assertTrue(any(sum(p) < 150 for p in drawn), "no caption drawn")

        walk_tab_chain(self, lambda: board.key("Tab"), self.controls,
                       lambda acc: self.has(acc, "FOCUSED"), self.extents,
                       self.extents(self.viewport), checks_at={"btn9": results_drawn})


class At800x600(SmallScreenCase):
    screen = "800x600"

    def test_it_opens_maximised_with_both_scroll_bars_in_the_free_area(self):
        self.assertEqual(self.scene["window"], self.free)
        shot = self.board.screenshot()
        for bar in (self.horizontal, self.vertical):
            self.assertIsNotNone(bar)
            self.assertTrue(self.has(bar, "SHOWING"))
            rect = self.on_screen(bar)
            self.assertTrue(inside(rect, self.free), f"scroll bar at {rect}")
            drawn = self.pixels(shot, rect)
            self.assertIn(GROOVE, drawn, f"scroll bar at {rect} not drawn")
            self.assertNotIn(MONEY_GREEN, drawn)

    def test_the_host_can_restore_it_to_the_screens_size(self):
        # The maximise button, left of the close button at the title bar's right end.
        x, y, w, _ = self.scene["client"]
        self.board.click_on_screen(x + w - 37, y - 16)

        def restored():
            window = self.board.scene()["window"]
            return window and window[2:] != self.free[2:] and window[2:]

        # Its normal size, fitted to the screen (which is all Qt knows of it here).
        size = harness.wait_until(restored, what="the window restored")
        self.assertEqual(size, (800, 600))


class At1024x768(SmallScreenCase):
    screen = "1024x768"

    def test_it_keeps_its_normal_size_unmaximised_without_scroll_bars(self):
        # The free area is 1024 x 736: maximised, the window would be as wide.
        self.assertEqual(self.free[2:], (1024, 736))
        self.assertEqual(self.scene["window"][2:], (1022, 736))
        self.assertEqual((self.horizontal, self.vertical), (None, None))


del SmallScreenCase  # only its screens are run

if __name__ == "__main__":
    unittest.main()
