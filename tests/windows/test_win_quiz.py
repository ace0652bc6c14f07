"""A quiz played in the Windows build's window with real X clicks, checked on the screen."""

import unittest

from wine_case import WineCase
from wine_harness import harness, layout

MONEY_GREEN, WHITE, RED, MAROON = layout.MONEY_GREEN, layout.WHITE, layout.RED, layout.MAROON
NAVY = (0, 0, 128)


class Quiz(WineCase):
    def test_opens_empty_with_default_names_and_money_green_panels(self):
        board = self.board
        self.save("windows-start")
        shot = board.screenshot()
        seen = board.look()
        for team in range(1, 5):
            self.assertColour(*self.inside_panel(team), MONEY_GREEN, f"panel {team}", shot)
            self.assertColour(*self.inside_total_field(team), WHITE, f"total field {team}", shot)
            self.assertEqual(board.text(layout.total_field(team), seen), "")
            for contest in range(1, 5):
                self.assertEqual(board.text(layout.contest_field(team, contest), seen), "")
            self.assertEqual(board.text(f"edt{team}", seen), f"Название {team} команды")
        self.assertEqual(board.captions(), [f"Команда №{team}" for team in range(1, 5)])
        self.assertColour(440, 200, MONEY_GREEN, "window between the panels", shot)
        for gauge, top in layout.MARKER_TOP.items():
            self.assertColour(layout.MARKER_REST_LEFT + 1, top + 2, MAROON, f"marker {gauge}", shot)
        # Owner-drawn, so that the captions keep their colour: red on the panels' buttons.
        for button in ("Button111", "Button243", "Button31", "Button44"):
            self.assertIn(RED, self.colours_in(button, shot, inset=4), button)
        self.assertEqual(board.focused(seen), "btn1")
        width, height = board.size
        self.assertGreaterEqual(width, 1009)
        self.assertGreaterEqual(height, 689)

    def test_a_whole_quiz_ends_with_the_leader_highlighted(self):
        board = self.board
        # Each reading of the captions through the accessibility interface takes about 6 s.
        self.begin_quiz(["Совы", "Ежи", "Лисы", "Волки"], timeout=30)
        # Team 1: 5 + 5 in contest 1; team 2: "Да" twice in contest 2 and "+15" in contest 4;
        # team 3: "+15" once; team 4: "-1 балл" once. Then each of them committed.
        board.clicks(["Button112", "Button112", "Button222", "Button222", "Button243",
                      "Button343", "Button431"])
        harness.wait_until(lambda: board.text("Edit43") == "-1", what="team 4's score")
        shot = board.screenshot()
        # The numbers as the screen shows them: maroon in the contest fields.
        for field in ("Edit11", "Edit22", "Edit43"):
            self.assertIn(MAROON, self.colours_in(field, shot, inset=3), field)
        self.assertEqual(self.colours_in("Edit12", shot, inset=3), {WHITE}, "an empty field")

        board.clicks(["Button11", "Button22", "Button24", "Button34", "Button43"])
        harness.wait_until(lambda: board.text("Edit40") == "-1", what="team 4's total")
        self.assertTexts({"Edit11": "10", "Edit10": "10", "Edit22": "20", "Edit24": "15",
                          "Edit20": "35", "Edit34": "15", "Edit30": "15", "Edit43": "-1",
                          "Edit40": "-1", "Edit12": ""})
        seen = board.look()
        for locked in ["Button11", "Edit11", "Button111", "Button112", "Button22", "Button24"]:
            self.assertFalse(board.enabled(locked, seen), locked)
        for still_open in ["Button12", "Button121", "Edit12", "Button21", "Button211"]:
            self.assertTrue(board.enabled(still_open, seen), still_open)
        shot = board.screenshot()
        # Navy totals; a locked field keeps its number, greyed.
        for team in range(1, 5):
            total = layout.total_field(team)
            self.assertIn(NAVY, self.colours_in(total, shot, inset=3), total)
        for field in ("Edit11", "Edit43"):
            colours = self.colours_in(field, shot, inset=3)
            self.assertNotIn(MAROON, colours, f"{field}, locked")
            self.assertGreater(len(colours), 1, f"{field}, locked, shows no number")

        board.click("btn9")
        self.assertLeaderShown(2, save_as="windows-result")


if __name__ == "__main__":
    unittest.main()
