"""The 30-second gauge of the Windows build in real time, with its beeps heard as X bells."""

import time
import unittest

from wine_case import WineCase
from wine_harness import harness, layout

LEFT_TICK, RIGHT_TICK = 885, 1005


class Gauges(WineCase):
    def marker_off_the_ticks(self, gauge, shot=None):
        """The marker's left edge where it stands between the ticks, or None when it covers
        one of them (it merges with a tick at either end)."""
        shot = shot or self.board.screenshot()
        y = layout.MARKER_TOP[gauge] + 2
        for x in range(LEFT_TICK + 3, RIGHT_TICK):
            if self.board.pixel(x, y, shot) == layout.MAROON:
                return x
        return None

    def test_thirty_seconds_run_to_the_end_and_a_stopped_run_is_silent(self):
        board = self.board
        clicked = time.monotonic()
        board.click("btn2")
        harness.wait_until(lambda: len(board.bells) >= 1, what="the start beep")
        started = board.bells[0]
        self.assertLess(started - clicked, 1.0, "the start beep came late")

        # Gauge 2 started and stopped early: one beep for its start, none for its stop.
        board.click("btn3")
        harness.wait_until(lambda: len(board.bells) >= 2, what="gauge 2's start beep")
        board.click("btn6")

        time.sleep(max(0.0, started + 10.5 - time.monotonic()))
        shot = board.screenshot()
        # Ten or eleven steps of 4 pixels, depending on which side of a tick the shot fell.
        self.assertIn(self.marker_off_the_ticks(1, shot), (LEFT_TICK + 40, LEFT_TICK + 44))
        self.assertIsNone(self.marker_off_the_ticks(2, shot), "the stopped gauge's marker")

        harness.wait_until(lambda: len(board.bells) >= 3, timeout=25, what="gauge 1's end beep")
        self.assertAlmostEqual(board.bells[2] - started, 30.0, delta=0.25)
        self.assertIsNone(self.marker_off_the_ticks(1), "the marker after the end")
        time.sleep(1.5)
        self.assertEqual(len(board.bells), 3, "beeps: two starts and one end")


if __name__ == "__main__":
    unittest.main()
