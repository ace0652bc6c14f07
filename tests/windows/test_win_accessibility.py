"""What a screen reader on Windows finds in the window: read back through the accessibility
interface by read_accessible.exe, a small Win32 client, the same names as on Linux."""

import os
import subprocess
import unittest

from wine_case import WineCase
from wine_harness import WINE, TITLE, harness

READ_ACCESSIBLE = os.environ.get("QS_READ_ACCESSIBLE", "")

# The accessibility interface's role numbers.
PUSH_BUTTON, TEXT, GROUPING = 43, 42, 20


class Accessibility(WineCase):
    def setUp(self):
        if not READ_ACCESSIBLE:
            self.fail("QS_READ_ACCESSIBLE must name read_accessible.exe")
        super().setUp()

    def read(self):
        """(role, name) of each of the window's controls, as the client prints them."""
        done = subprocess.run([WINE, READ_ACCESSIBLE, TITLE], env=self.board.env,
                              capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr.decode(errors="replace"))
        found = []
        for line in done.stdout.decode().splitlines():
            role, _, name = line.split("\t", 2)
            found.append((int(role), name))
        return found

    def test_every_control_is_named_for_where_it_is(self):
        found = self.read()
        for role, name in [
                (PUSH_BUTTON, "Команда №2, 1. Кто быстрее, +5 балл"),
                (PUSH_BUTTON, "Команда №4, 4. Дешифратор, +15"),
                (PUSH_BUTTON, "Команда №1, 2. Кто разбил окно?, Да"),
                (PUSH_BUTTON, "Команда №3, 3. Конкурс капитанов, Ok"),
                (TEXT, "Команда №2, Общее число баллов"),
                (PUSH_BUTTON, "30 секунд, Старт"),
                (PUSH_BUTTON, "30 секунд, стоп"),
                (PUSH_BUTTON, "10 минут, стоп"),
                (GROUPING, "Команда №3")]:
            self.assertIn((role, name), found)
        self.assertTrue(any(role == TEXT and "Команда №2" in name and "1. Кто быстрее" in name
                            for role, name in found), "team 2's contest 1 field")
        roles = {}
        for role, name in found:
            if role in (PUSH_BUTTON, TEXT, GROUPING):
                roles[role] = roles.get(role, 0) + 1
                self.assertTrue(name, f"a control of role {role} without a name")
        # 13 buttons in each of four panels and 8 on the side; 5 fields per panel and 4 names.
        self.assertEqual(roles, {PUSH_BUTTON: 4 * 13 + 8, TEXT: 4 * 5 + 4, GROUPING: 4})

    def test_names_follow_the_team_names_given_at_the_start(self):
        board = self.board
        for team, name in enumerate(["Совы", "Ежи", "Лисы", "Волки"], start=1):
            board.replace_text(f"edt{team}", name)
        board.click("btn1")
        harness.wait_until(lambda: board.caption(2) == "Ежи", what="the new captions")
        found = self.read()
        self.assertIn((PUSH_BUTTON, "Ежи, 1. Кто быстрее, +5 балл"), found)
        self.assertIn((GROUPING, "Волки"), found)
        self.assertNotIn((PUSH_BUTTON, "Команда №2, 1. Кто быстрее, +5 балл"), found)


if __name__ == "__main__":
    unittest.main()
