"""A thousand real clicks on the Windows build with all three gauges running, checked
against the Linux suite's model of the quiz: a click lost or counted twice shows up as a field
or an enabled state that differs from the model."""

import random
import time
import unittest

from wine_case import WineCase
from wine_harness import harness, layout

from test_soak import QuizModel  # tests/e2e's, on the path that wine_harness gives  # noqa: E402,I100

CLICKS = 1000
BATCH = 100
# Pauses between batches let the 30-second gauge run out and start again while the clicks go on.
PAUSE = 1.0
OK_WEIGHT = 0.01
SEED = 20261217


class Soak(WineCase):
    def test_every_click_counts_with_the_gauges_running(self):
        board = self.board
        rng = random.Random(SEED)
        model = QuizModel()
        for _ in range(CLICKS // BATCH):
            names = ["btn2", "btn3", "btn4"]  # a Start on a running gauge only beeps
            names += model.random_clicks(rng, BATCH, OK_WEIGHT)
            board.clicks(names)
            time.sleep(PAUSE)
        self.assertTrue(model.locked, "the seed locks some contests")

        # The last batch may still be in the event queue: wait for the model's last totals, and
        # where they do not come, say which fields differ.
        try:
            harness.wait_until(lambda: all(board.text(layout.total_field(t))
                                           == model.total_shown[t] for t in range(1, 5)),
                               timeout=10, what="the totals")
        except harness.Timeout:
            pass
        seen = board.look()
        differences = []
        for team in range(1, 5):
            total = layout.total_field(team)
            if board.text(total, seen) != model.total_shown[team]:
                differences.append((total, board.text(total, seen), model.total_shown[team]))
            for contest in range(1, 5):
                field = layout.contest_field(team, contest)
                shown = model.shown.get((team, contest), "")
                if board.text(field, seen) != shown:
                    differences.append((field, board.text(field, seen), shown))
                locked = (team, contest) in model.locked
                names = [field, layout.ok_button(team, contest)] + [
                    layout.scoring_button(team, contest, k)
                    for k in range(1, len(layout.DELTAS[contest]) + 1)]
                for name in names:
                    if board.enabled(name, seen) == locked:
                        differences.append((name, "locked" if locked else "open", ""))
        # (control, what it shows, what the model says)
        self.assertEqual(differences, [])


if __name__ == "__main__":
    unittest.main()
