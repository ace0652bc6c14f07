"""The countdown gauges in real time, heard by a real sound server."""

import unittest

from board_checks import GaugeChecks
from e2e_case import ScoreboardCase


class Gauges(GaugeChecks, ScoreboardCase):
    sound = True

    def test_thirty_seconds_run_to_the_end_and_a_stopped_run_is_silent(self):
        self.play_thirty_seconds_and_a_stopped_run(lambda: self.board.sound_events)


if __name__ == "__main__":
    unittest.main()
