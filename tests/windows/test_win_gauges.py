"""The 30-second gauge of the Windows build in real time, with its beeps heard as X bells."""

import unittest

from wine_case import GaugeChecks, WineCase


class Gauges(GaugeChecks, WineCase):
    def test_thirty_seconds_run_to_the_end_and_a_stopped_run_is_silent(self):
        self.play_thirty_seconds_and_a_stopped_run(lambda: self.board.bells)


if __name__ == "__main__":
    unittest.main()
