"""The keyboard in the Windows build: the tab order, Space and Enter on a button, a held key,
and Alt with a panel caption's marked letter."""

import time
import unittest

from wine_case import WineCase
from wine_harness import harness, layout

RED = layout.RED

# Team 1's controls in the panel's own tab order; the other teams have their digit in place
# of the first 1.
PANEL_ORDER = ["Edit11", "Button111", "Button112", "Edit12", "Button121", "Button122",
               "Edit13", "Button131", "Button132", "Edit14", "Button141", "Button142",
               "Button143", "Edit10", "Button11", "Button12", "Button13", "Button14"]


def of_team(name, team):
    word = name.rstrip("0123456789")
    return f"{word}{team}{name[len(word) + 1:]}"


# From "Начать", which has the focus at the start, round the whole window back to it.
TAB_ORDER = (["btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn9"]
             + [of_team(name, team) for team in (1, 3, 4, 2) for name in PANEL_ORDER]
             + ["edt1", "edt2", "edt3", "edt4", "btn1"])


class Keyboard(WineCase):
    def press_until_focus_leaves(self, key, current):
        self.board.key(key)

        def moved():
            now = self.board.focused()
            return now if now not in (None, current) else None

        return harness.wait_until(moved, timeout=5, what=f"the focus to leave {current} on {key}")

    def focus_mark_colours(self, name, shot):
        """The colours on the line 3 pixels inside a button's top edge, where the dotted focus
        mark runs; the caption stays below it."""
        x, y, w, _ = layout.rect(name)
        return {self.board.pixel(px, y + 3, shot) for px in range(x + 4, x + w - 4)}

    def test_tab_runs_teams_1_3_4_2_then_the_side_panel_and_shift_tab_goes_back(self):
        reached = []
        current = self.board.focused()
        self.assertEqual(current, "btn1")
        for _ in TAB_ORDER:
            current = self.press_until_focus_leaves("Tab", current)
            reached.append(current)
        self.assertEqual(reached, TAB_ORDER)
        self.assertEqual(self.press_until_focus_leaves("shift+Tab", "btn1"), "edt4")
        self.assertEqual(self.press_until_focus_leaves("shift+Tab", "edt4"), "edt3")

    def test_space_and_enter_on_a_focused_button_count_once_each_also_when_held(self):
        board = self.board
        current = "btn1"
        while current != "Button112":
            current = self.press_until_focus_leaves("Tab", current)
        shot = board.screenshot()
        self.assertIn(RED, self.focus_mark_colours("Button112", shot), "the focus mark")
        self.assertNotIn(RED, self.focus_mark_colours("Button111", shot), "no mark on -1")
        self.assertEqual(board.text("Edit11"), "")

        for key, total in (("space", "5"), ("Return", "10")):
            board.key(key)
            harness.wait_until(lambda: board.text("Edit11") == total, timeout=5,
                               what=f"{key} to add 5")
        # A key held down repeats; the button counts it once.
        self.hold("space", 1.0)
        harness.wait_until(lambda: board.text("Edit11") == "15", timeout=5,
                           what="the held Space to add 5")
        time.sleep(0.5)
        self.assertEqual(board.text("Edit11"), "15", "one press for a held Space")
        self.assertEqual(board.focused(), "Button112")

        # The same hold in a field types the letter again and again: the keys did repeat.
        board.click("edt1")
        board.key("End", "shift+Home", "BackSpace")
        self.hold("x", 1.0)
        harness.wait_until(lambda: len(board.text("edt1")) > 1, timeout=5,
                           what="a held letter to repeat")

    def hold(self, key, seconds):
        self.board._xdotool("keydown", key)
        time.sleep(seconds)
        self.board._xdotool("keyup", key)

    def test_alt_and_a_captions_marked_letter_focus_the_panels_first_open_control(self):
        # Typed with real keys, so Latin letters: under Wine xdotool cannot press a Cyrillic
        # letter reliably (see WineScoreboard.replace_text).
        board = self.board
        for team, name in ((1, "&Owls"), (2, "H&edgehogs"), (3, "Fo&xes"), (4, "Wolves")):
            board.replace_text(f"edt{team}", name)
        board.click("btn1")
        for keys, focused in (("alt+e", "Edit21"), ("alt+x", "Edit31"), ("alt+o", "Edit11")):
            board.key(keys)
            harness.wait_until(lambda: board.focused() == focused, timeout=5,
                               what=f"{keys} to focus {focused}")
        # No caption marks "w": the focus stays, and no beep (the system's default answer to
        # an Alt key that no menu takes).
        board.key("alt+w")
        time.sleep(0.5)
        self.assertEqual(board.focused(), "Edit11")
        self.assertEqual(board.bells, [])
        # With team 1's first contest locked its first open control is contest 2's field.
        board.click("Button11")
        harness.wait_until(lambda: not board.enabled("Edit11"), what="contest 1 to lock")
        board.key("alt+o")
        harness.wait_until(lambda: board.focused() == "Edit12", timeout=5,
                           what="Alt+O to focus team 1's first open field")


if __name__ == "__main__":
    unittest.main()
