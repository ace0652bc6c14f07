"""A quiz played in the real window with real X clicks, checked on the screen."""

import unittest

import harness
import layout
from e2e_case import ScoreboardCase
from layout import MAROON, MONEY_GREEN, WHITE


class Quiz(ScoreboardCase):
    def test_opens_empty_with_default_names_and_money_green_panels(self):
        board = self.board
        self.save("start")
        shot = board.screenshot()
        for team in range(1, 5):
            self.assertColour(*self.inside_panel(team), MONEY_GREEN, f"panel {team}", shot)
            self.assertColour(*self.inside_total_field(team), WHITE, f"total field {team}", shot)
            self.assertEqual(board.text(layout.total_field(team)), "")
            for contest in range(1, 5):
                self.assertEqual(board.text(layout.contest_field(team, contest)), "")
            self.assertEqual(board.text(f"edt{team}"), f"Название {team} команды")
            self.assertEqual(board.caption(team), f"Команда №{team}")
        self.assertColour(440, 200, MONEY_GREEN, "window between the panels", shot)
        for gauge, top in layout.MARKER_TOP.items():
            self.assertColour(layout.MARKER_REST_LEFT + 1, top + 2, MAROON, f"marker {gauge}", shot)
        import pyatspi
        self.assertTrue(board.accessible("btn1").getState().contains(pyatspi.STATE_FOCUSED))

    def test_a_whole_quiz_ends_with_the_leader_highlighted(self):
        board = self.board
        self.begin_quiz(["Совы", "Ежи", "Лисы", "Волки"])
        # Team 1: 5 + 5 in contest 1, committed; team 2: "Да" twice in contest 2 and
        # "+15" in contest 4; team 3: "+15" once; team 4: "-1 балл" once.
        board.clicks(["Button112", "Button112", "Button11",
                      "Button222", "Button222", "Button22", "Button243", "Button24",
                      "Button343", "Button34",
                      "Button431", "Button43"])
        harness.wait_until(lambda: board.text("Edit40") == "-1", what="team 4's total")
        self.assertTexts({"Edit11": "10", "Edit10": "10", "Edit22": "20", "Edit24": "15",
                          "Edit20": "35", "Edit34": "15", "Edit30": "15", "Edit43": "-1",
                          "Edit40": "-1", "Edit12": ""})
        for locked in ["Button11", "Edit11", "Button111", "Button112", "Button22", "Button24"]:
            self.assertFalse(board.enabled(locked), locked)
        for still_open in ["Button12", "Button121", "Edit12", "Button21", "Button211"]:
            self.assertTrue(board.enabled(still_open), still_open)

        board.click("btn9")
        self.assertLeaderShown(2, save_as="result")

    def test_begin_keeps_old_texts_and_the_highlight(self):
        board = self.board
        board.clicks(["Button112", "Button11", "btn9"])
        harness.wait_until(lambda: board.pixel(*self.inside_panel(1)) == WHITE,
                           what="the leader's highlight")
        board.replace_text("edt3", "")
        board.clicks(["btn1", "Button132"])
        harness.wait_until(lambda: board.text("Edit13") == "1", what="a fresh count")
        self.assertTexts({"Edit11": "5", "Edit10": "5"})
        self.assertFalse(board.enabled("Button112"))
        self.assertColour(*self.inside_panel(1), WHITE, "the old leader's panel")


if __name__ == "__main__":
    unittest.main()
