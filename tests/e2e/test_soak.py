"""Ten thousand real clicks with all three gauges running, checked against a model of the quiz.

The model applies the quiz's rules itself: a scoring click on an open contest adds its points
and shows the score, an "Ok" on an open contest adds the score to the total, shows it and locks
the contest, and a click on a locked contest changes nothing. Any click the program lost or
counted twice shows up as a field or an enabled state that differs from the model.
"""

import faulthandler
import os
import random
import time
import unittest

import harness
import layout

ROUNDS = 4
CLICKS_PER_ROUND = 2500
BATCH = 100
# Pauses between batches stretch a round past the 30-second gauge's end, so that it expires
# and is started again while the clicks go on.
PAUSE = 1.3
OK_WEIGHT = 0.003
SEED = 20261215
SANITIZED = bool(os.environ.get("QS_SANITIZED"))


class QuizModel:
    def __init__(self):
        self.score = {}
        self.shown = {}
        self.total = {t: 0 for t in range(1, 5)}
        self.total_shown = {t: "" for t in range(1, 5)}
        self.locked = set()

    def score_click(self, team, contest, k):
        if (team, contest) in self.locked:
            return
        value = self.score.get((team, contest), 0) + layout.DELTAS[contest][k - 1]
        self.score[team, contest] = value
        self.shown[team, contest] = str(value)

    def ok_click(self, team, contest):
        if (team, contest) in self.locked:
            return
        self.total[team] += self.score.get((team, contest), 0)
        self.total_shown[team] = str(self.total[team])
        self.locked.add((team, contest))

    def random_clicks(self, rng, count, ok_weight):
        """Names of count random scoring and Ok buttons, each click already applied to the model."""
        scoring = [(t, c, k) for t in range(1, 5) for c in range(1, 5)
                   for k in range(1, len(layout.DELTAS[c]) + 1)]
        oks = [(t, c) for t in range(1, 5) for c in range(1, 5)]
        names = []
        for _ in range(count):
            if rng.random() < ok_weight:
                team, contest = rng.choice(oks)
                self.ok_click(team, contest)
                names.append(layout.ok_button(team, contest))
            else:
                team, contest, k = rng.choice(scoring)
                self.score_click(team, contest, k)
                names.append(layout.scoring_button(team, contest, k))
        return names


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS")


class Soak(unittest.TestCase):
    def test_every_click_counts_with_the_gauges_running(self):
        from e2e_case import EXE
        faulthandler.dump_traceback_later(850, exit=True)
        self.addCleanup(faulthandler.cancel_dump_traceback_later)
        rng = random.Random(SEED)
        for round_number in range(1, ROUNDS + 1):
            with self.subTest(round=round_number), harness.Scoreboard(EXE) as board:
                model = QuizModel()
                warm_rss = None
                for batch in range(CLICKS_PER_ROUND // BATCH):
                    names = ["btn2", "btn3", "btn4"]  # a Start on a running gauge only beeps
                    names += model.random_clicks(rng, BATCH, OK_WEIGHT)
                    board.clicks(names)
                    if batch == 4:
                        warm_rss = resident_kib(board.app.pid)
                    time.sleep(PAUSE)
                self.check_against(board, model)
                if not SANITIZED:  # the sanitizer's quarantine keeps freed memory on purpose
                    grown = resident_kib(board.app.pid) - warm_rss
                    self.assertLess(grown, 1024, f"resident memory grew by {grown} KiB")
                self.assertEqual(board.quit(), 0)
                self.assertEqual(board.output(), "")

    def check_against(self, board, model):
        # The last batch may still be in the event queue: wait for the model's last total.
        for team in range(1, 5):
            harness.wait_until(
                lambda: board.text(layout.total_field(team)) == model.total_shown[team],
                timeout=10, what=f"team {team}'s total")
        for team in range(1, 5):
            for contest in range(1, 5):
                field = layout.contest_field(team, contest)
                self.assertEqual(board.text(field), model.shown.get((team, contest), ""), field)
                locked = (team, contest) in model.locked
                names = [field, layout.ok_button(team, contest)] + [
                    layout.scoring_button(team, contest, k)
                    for k in range(1, len(layout.DELTAS[contest]) + 1)]
                for name in names:
                    self.assertEqual(board.enabled(name), not locked, name)


if __name__ == "__main__":
    unittest.main()
