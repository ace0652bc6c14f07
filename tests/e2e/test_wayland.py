"""The program on a Wayland compositor (weston, headless): it starts natively, draws, shows its
named controls to a screen reader, and its gauge beeps through the sound server. Weston's headless
back-end has no input device, so the program is driven through the accessibility interface; the
close button is clicked on weston's X11 back-end."""

import faulthandler
import time
import unittest

import harness
from e2e_case import EXE
from layout import MONEY_GREEN


class WaylandCase(unittest.TestCase):
    """Each test gets a freshly started program on its own weston."""

    backend = "headless"
    sound = False

    def setUp(self):
        faulthandler.dump_traceback_later(600, exit=True)
        self.addCleanup(faulthandler.cancel_dump_traceback_later)
        if not EXE:
            self.fail("no program given: pass the path of quiz-scoreboard")
        self.board = harness.WaylandScoreboard(EXE, backend=self.backend, sound=self.sound)
        try:
            self.board.__enter__()
        except harness.CompositorUnavailable as reason:
            self.board.close()
            self.skipTest(f"no Wayland compositor here: {reason}")
        self.addCleanup(self.board.close)


class OnWayland(WaylandCase):
    sound = True

    def contest_field_text(self, team, contest):
        stack = [self.board._atspi_app]
        while stack:
            acc = stack.pop()
            if (acc.getRoleName() == "text" and f"Команда №{team}" in acc.name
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


if __name__ == "__main__":
    unittest.main()
