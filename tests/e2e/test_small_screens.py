"""The window on screens smaller than it, under a window manager (openbox): it opens with its
whole frame on the screen (less a panel's strip), and every control can be brought fully into
view, with the scroll bars and with Tab.

Where a control is comes from the accessibility bus, which gives what the screen shows: each
control's rectangle on the screen, the scrolled client area's (the viewport's) and the scroll
bars' values."""

import unittest

import harness
import layout
from e2e_case import EXE, ScoreboardCase


def of_team(name, team):
    """Team 1's name of a control made the given team's."""
    word = name.rstrip("0123456789")
    return f"{word}{team}{name[len(word) + 1:]}"


# Every control that takes the focus: 18 in each team panel and 12 on the side.
FOCUSABLE = [of_team(name, team) for team in range(1, 5) for name in layout.PANEL_CONTROLS] + list(
    layout.SIDE_CONTROLS)


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def accessible_tree(root):
    """Every accessible object from root down."""
    found, stack = [], [root]
    while stack:
        acc = stack.pop()
        found.append(acc)
        stack.extend(acc.getChildAtIndex(i) for i in range(acc.childCount))
    return found


def window_parts(everything, extents):
    """Of the program's accessible objects: the viewport (the visible part of the scrolled
    client area), the two scroll bars (horizontal, vertical; None where hidden) and each
    focusable control by its name in the layout. extents gives an object's rectangle. Objects
    are told apart by their roles, never the roles' names, which are the library's wording."""
    import pyatspi
    panel = next(acc for acc in everything if acc.getRole() == pyatspi.ROLE_PANEL)
    content = panel.parent
    viewport = content.parent
    bars = [acc for acc in everything if acc.getRole() == pyatspi.ROLE_SCROLL_BAR]
    # A hidden scroll bar is not in the tree.
    horizontal = next((b for b in bars if extents(b)[2] > extents(b)[3]), None)
    vertical = next((b for b in bars if extents(b)[2] < extents(b)[3]), None)
    cx, cy, _, _ = extents(content)
    controls = {}
    for acc in everything:
        if acc.getRole() not in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT):
            continue
        x, y, w, h = extents(acc)
        # Where it sits in the content tells which control of the layout it is.
        matches = [name for name in FOCUSABLE if layout.rect(name) == (x - cx, y - cy, w, h)]
        if len(matches) == 1:
            controls[matches[0]] = acc
    return viewport, horizontal, vertical, controls


def walk_tab_chain(case, press_tab, controls, has_focus, extents, view, checks_at=None):
    """Presses Tab once for each focusable control, from the focus on «Начать», and checks
    that each control the focus comes to lies whole in view (a rectangle in extents's terms),
    and that the walk goes round the whole chain back to «Начать». checks_at maps a control's
    name to a check of its own, made while that control has the focus."""
    checks_at = checks_at or {}
    case.assertLessEqual(set(checks_at), set(FOCUSABLE), "checks at controls off the chain")
    reached, previous = [], "btn1"
    for press in range(1, len(FOCUSABLE) + 1):
        press_tab()
        name = harness.wait_until(
            lambda: next((n for n, acc in controls.items() if n != previous and has_focus(acc)),
                         None),
            what=f"the focus to move on from {previous}")
        rect = extents(controls[name])
        case.assertTrue(inside(rect, view), f"press {press}: {name} at {rect}, viewport {view}")
        if name in checks_at:
            checks_at[name]()
        reached.append(name)
        previous = name
    case.assertEqual(sorted(reached), sorted(FOCUSABLE))
    case.assertEqual(reached[-1], "btn1")  # round the whole chain


class Board(harness.Scoreboard):
    """The scoreboard under openbox, optionally with a panel along the top of the screen that
    reserves a strip of it (as a desktop's top bar does)."""

    def __init__(self, exe, screen, top_panel):
        super().__init__(exe, screen=screen, window_manager=True)
        self.top_panel = top_panel
        self._panel_display = None

    def _start_window_manager(self, env):
        # The panel is there before the window manager, which takes it up as it starts.
        if self.top_panel:
            self._panel_display = self._open_top_panel(env["DISPLAY"])
        super()._start_window_manager(env)
        if self.top_panel:
            self._wait_for_strut(self._panel_display)

    def _open_top_panel(self, name):
        from Xlib import X, Xatom, display
        d = display.Display(name)
        root = d.screen().root
        width = d.screen().width_in_pixels
        panel = root.create_window(0, 0, width, self.top_panel, 0, X.CopyFromParent)
        panel.change_property(d.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                              [d.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
        # left, right, top, bottom, then the start and end of each strip
        panel.change_property(d.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                              [0, 0, self.top_panel, 0, 0, 0, 0, 0, 0, width - 1, 0, 0])
        panel.map()
        d.sync()
        return d

    def _wait_for_strut(self, d):
        from Xlib import Xatom
        workarea = d.intern_atom("_NET_WORKAREA")

        def reserved():
            prop = d.screen().root.get_full_property(workarea, Xatom.CARDINAL)
            return prop is not None and list(prop.value)[1] == self.top_panel

        harness.wait_until(reserved, what="the panel's strip in the work area")

    def close(self):
        if self._panel_display is not None:
            self._panel_display.close()
            self._panel_display = None
        super().close()

    # -- what the accessibility bus tells ---------------------------------------------------

    def tree(self):
        return accessible_tree(self._atspi_app)

    @staticmethod
    def extents(acc):
        import pyatspi
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def parts(self):
        return window_parts(self.tree(), self.extents)

    @staticmethod
    def value(bar):
        """The scroll bar's (value, maximum)."""
        if bar is None:
            return 0, 0
        value = bar.queryValue()
        return value.currentValue, value.maximumValue

    @staticmethod
    def has(acc, state):
        import pyatspi
        return acc.getState().contains(getattr(pyatspi, "STATE_" + state))


class SmallScreenCase(ScoreboardCase):
    screen = None
    top_panel = 0

    def new_board(self):
        return Board(EXE, self.screen, self.top_panel)

    def setUp(self):
        super().setUp()
        self.screen_size = tuple(int(v) for v in self.screen.split("x"))
        self.available = (0, self.top_panel, self.screen_size[0],
                          self.screen_size[1] - self.top_panel)
        # The window is fitted once more when the window manager has framed it.
        self.frame = self.settled_frame()
        self.viewport, self.horizontal, self.vertical, self.controls = self.board.parts()
        self.assertEqual(sorted(self.controls), sorted(FOCUSABLE))

    def frame_now(self):
        """The window's outer rectangle, frame included, once the program has seen the size the
        X server gives (its window's accessible has that size); None before."""
        extents = self.board.frame_extents()
        if extents is None:
            return None
        left, right, top, bottom = extents
        client = self.board.client_geometry()
        window = self.board._atspi_app.getChildAtIndex(0)
        if self.board.extents(window) != client:
            return None
        x, y, w, h = client
        return x - left, y - top, w + left + right, h + top + bottom

    def settled_frame(self):
        """The outer rectangle once it has stayed the same for a while."""
        readings = []

        def steady():
            readings.append(self.frame_now())
            last = readings[-5:]
            return last[0] if len(last) == 5 and last[0] and last.count(last[0]) == 5 else None

        return harness.wait_until(steady, interval=0.1, what="the window to settle")

    def visible_view(self):
        """The part of the viewport that is on the screen."""
        x, y, w, h = self.board.extents(self.viewport)
        right, bottom = min(x + w, self.screen_size[0]), min(y + h, self.screen_size[1])
        return max(x, 0), max(y, 0), right - max(x, 0), bottom - max(y, 0)

    def in_view(self):
        """The controls that show whole in the viewport, on the screen, now."""
        view = self.visible_view()
        return {name for name, acc in self.controls.items()
                if inside(self.board.extents(acc), view)}

    def wheel(self, button, notches):
        """Turns the mouse wheel over the viewport (4 up, 5 down, 6 left, 7 right)."""
        x, y, _, _ = self.board.extents(self.viewport)
        self.board._xdotool("mousemove", str(x + 4), str(y + 4), "click", "--repeat", str(notches),
                            "--delay", "5", str(button))

    def scroll_to(self, right, bottom):
        for bar, to_end, (back, forth) in ((self.horizontal, right, (6, 7)),
                                           (self.vertical, bottom, (4, 5))):
            _, maximum = self.board.value(bar)
            if maximum == 0:
                continue
            self.wheel(forth if to_end else back, 40)
            target = maximum if to_end else 0
            harness.wait_until(lambda: self.board.value(bar)[0] == target,
                               what="the wheel to scroll to the end")

    def test_the_whole_frame_is_on_the_screen(self):
        self.save(f"small-screen-{self.screen}-panel{self.top_panel}")
        # Title bar with the window manager's buttons, borders and all, clear of the panel.
        self.assertTrue(inside(self.frame, self.available), self.frame)

    def test_tab_brings_every_control_fully_into_view(self):
        board = self.board
        walk_tab_chain(self, lambda: board.key("Tab"), self.controls,
                       lambda acc: board.has(acc, "FOCUSED"), board.extents, self.visible_view())

    def test_the_scroll_bars_bring_every_control_into_view_and_it_works_there(self):
        board = self.board
        seen = set()
        for right, bottom in ((False, False), (True, False), (True, True), (False, True)):
            self.scroll_to(right, bottom)
            seen |= self.in_view()
        self.assertEqual(sorted(seen), sorted(FOCUSABLE))
        # Typed in and pressed where the scroll bars brought them, the name becomes team 1's.
        self.scroll_to(True, False)
        for name in ("edt1", "btn1"):
            self.assertIn(name, self.in_view())
        x, y, w, h = board.extents(self.controls["edt1"])
        board._xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        board.key("ctrl+a", "BackSpace")
        board.type_text("Owls")
        x, y, w, h = board.extents(self.controls["btn1"])
        board._xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        self.scroll_to(False, False)
        vx, vy, _, _ = board.extents(self.viewport)
        px, py = layout.PANEL_ORIGIN[1]
        import pyatspi
        panel = next(acc for acc in board.tree() if acc.getRole() == pyatspi.ROLE_PANEL
                     and board.extents(acc)[:2] == (vx + px, vy + py))
        harness.wait_until(lambda: panel.name == "Owls", what="team 1's new caption")


class At800x600(SmallScreenCase):
    screen = "800x600"

    def test_the_window_fills_the_screen_and_scrolls(self):
        self.assertEqual(self.frame, (0, 0, 800, 600))
        for bar in (self.horizontal, self.vertical):
            self.assertIsNotNone(bar)
            self.assertTrue(self.board.has(bar, "SHOWING"))
            self.assertGreater(self.board.value(bar)[1], 0)


class At1024x768(SmallScreenCase):
    screen = "1024x768"

    def test_the_window_keeps_its_size_moved_in_and_needs_no_scroll_bars(self):
        # At (5, 2) its right edge would be 3 pixels off the screen.
        self.assertEqual(self.frame, (2, 2, 1022, 736))
        self.assertEqual((self.horizontal, self.vertical), (None, None))


class At1024x768WithATopPanel(SmallScreenCase):
    screen = "1024x768"
    top_panel = 30

    def test_the_window_opens_below_the_panel(self):
        self.assertEqual(self.frame, (2, 30, 1022, 736))


del SmallScreenCase  # only its screens are run

if __name__ == "__main__":
    unittest.main()
