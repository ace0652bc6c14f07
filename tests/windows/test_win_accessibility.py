"""What a screen reader on Windows finds in the window, read back through the accessibility
interface by read_accessible.exe: each control's role, and the same names as on Linux."""

import unittest

from wine_case import WineCase
from wine_harness import harness

# The accessibility interface's role numbers.
PUSH_BUTTON, TEXT, GROUPING = 43, 42, 20


class Accessibility(WineCase):
    def test_every_control_is_named_for_where_it_is(self):
        named = self.board.accessible()
        expected = {
            "Button212": (PUSH_BUTTON, "Команда №2, 1. Кто быстрее, +5 балл"),
            "Button443": (PUSH_BUTTON, "Команда №4, 4. Дешифратор, +15"),
            "Button122": (PUSH_BUTTON, "Команда №1, 2. Кто разбил окно?, Да"),
            "Button33": (PUSH_BUTTON, "Команда №3, 3. Конкурс капитанов, Ok"),
            "Edit20": (TEXT, "Команда №2, Общее число баллов"),
            "btn2": (PUSH_BUTTON, "30 секунд, Старт"),
            "btn5": (PUSH_BUTTON, "30 секунд, стоп"),
            "btn7": (PUSH_BUTTON, "10 минут, стоп"),
            "GroupBox3": (GROUPING, "Команда №3"),
        }
        for control, role_and_name in expected.items():
            self.assertEqual(named[control], role_and_name, control)
        role, name = named["Edit21"]
        self.assertEqual(role, TEXT)
        self.assertIn("Команда №2", name)
        self.assertIn("1. Кто быстрее", name)
        role, name = named["edt1"]
        self.assertEqual(role, TEXT)
        self.assertIn("1", name)
        self.assertIn("команд", name.lower())

        roles = {}
        for control, (role, name) in named.items():
            roles[role] = roles.get(role, 0) + 1
            self.assertTrue(name, f"{control} has no name")
        # 13 buttons in each of four panels and 8 on the side; 5 fields per panel and 4 names.
        self.assertEqual(roles, {PUSH_BUTTON: 4 * 13 + 8, TEXT: 4 * 5 + 4, GROUPING: 4})

    def test_names_follow_the_team_names_given_at_the_start(self):
        board = self.board
        for team, name in enumerate(["Совы", "Ежи", "Лисы", "Волки"], start=1):
            board.replace_text(f"edt{team}", name)
        board.click("btn1")
        harness.wait_until(lambda: board.accessible()["Button212"][1]
                           == "Ежи, 1. Кто быстрее, +5 балл", timeout=30,
                           what="names from the new caption")
        named = board.accessible()
        self.assertEqual(named["GroupBox4"], (GROUPING, "Волки"))
        self.assertEqual(named["Edit30"], (TEXT, "Лисы, Общее число баллов"))
        self.assertEqual(named["Button14"][1], "Совы, 4. Дешифратор, Ok")


if __name__ == "__main__":
    unittest.main()
