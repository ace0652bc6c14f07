"""Whatever the host types or pastes, the window answers and its numbers stay right."""

import os
import subprocess
import time
import unittest

import harness
import layout
from e2e_case import ScoreboardCase

SANITIZED = bool(os.environ.get("QS_SANITIZED"))


def shown_caption(caption):
    """What a caption reads as: an "&" marks the next letter as the panel's shortcut and is not
    shown, "&&" shows one "&", and a lone "&" at the end stays."""
    out, i = [], 0
    while i < len(caption):
        if caption[i] == "&" and i + 1 < len(caption):
            i += 1
            out.append(caption[i])
        else:
            out.append(caption[i])
        i += 1
    return "".join(out)


class BadInput(ScoreboardCase):
    def assertAnswers(self, button, field, expected, within=2.0):
        """A scoring click still shows its result at once."""
        board = self.board
        board.click(button)
        harness.wait_until(lambda: board.text(field) == expected, timeout=within,
                           what="the window to answer a click")

    def play_names(self, names):
        board = self.board
        for team, name in enumerate(names, start=1):
            board.paste_into(f"edt{team}", name)
        held = [board.text(f"edt{team}") for team in range(1, 5)]
        board.click("btn1")
        harness.wait_until(lambda: board.caption(4) == shown_caption(held[3]), timeout=10,
                           what="the captions")
        for team in range(1, 5):
            self.assertReadsAs(board.caption(team), shown_caption(held[team - 1]), f"team {team}")
        return held

    def assertReadsAs(self, caption, shown, team):
        """A caption that fits reads whole; a longer one reads as the part that the panel can
        show, which for a 425-pixel panel in its 24-pixel bold font is some tens of letters."""
        if len(shown) <= 20:
            self.assertEqual(caption, shown, team)
            return
        self.assertTrue(shown.startswith(caption), f"{team}: {caption[:40]!r} starts the name")
        self.assertGreaterEqual(len(caption), 20, team)
        self.assertLess(len(caption), 1000, team)

    def test_strange_names_become_the_captions_exactly(self):
        held = self.play_names(["Я" * 100_000, "🦉 Совы 🦔", "فريق الأذكياء и «Ежи»", "&"])
        self.assertEqual(held, ["Я" * 100_000, "🦉 Совы 🦔", "فريق الأذكياء и «Ежи»", "&"],
                         "the name fields hold every pasted character")
        self.assertAnswers("Button112", "Edit11", "5")
        held = self.play_names(["a\tb\tc", "x\x01y\x07z", "&&", "Команда &1"])
        self.assertEqual(held[2], "&&")
        self.assertEqual(held[0].replace("\t", ""), "abc")
        # "Начать" started the sheet again: the next click counts from 0.
        self.assertAnswers("Button132", "Edit13", "1")

    def paste_huge(self, field, text, within=120):
        """Pastes text over a field's content, and waits until the field shows other pixels.
        Nothing is read back through the accessibility bus: the text is too big to ask for."""
        board = self.board
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], env=board.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, preexec_fn=harness._die_with_us)
        try:
            owner.stdin.write(text.encode())
            owner.stdin.close()
            harness.wait_until(lambda: len(subprocess.run(
                ["xclip", "-selection", "clipboard", "-o"], env=board.env,
                capture_output=True).stdout) == len(text.encode()), what="the clipboard")
            board.click(field)
            board.key("ctrl+a")
            time.sleep(0.5)
            before = self.field_pixels(field)
            board.key("ctrl+v")
            harness.wait_until(lambda: self.field_pixels(field) != before, timeout=within,
                               interval=0.5, what="the paste")
        finally:
            owner.kill()
            owner.wait()

    @staticmethod
    def asks(question):
        """The answer of the accessibility bus, or False while the window does not answer it."""
        try:
            return question()
        except Exception:  # the bus's own errors, or nothing found at the place yet
            return False

    def field_pixels(self, field):
        """The left two thirds of a field's inside: the text, and not the cursor, which stands
        at the right end once all is selected or pasted."""
        width, _, data = self.board.screenshot()
        x, y, w, h = layout.rect(field)
        sx, sy = self.board.screen_point(x + 3, y + 3)
        return [data[((sy + row) * width + sx) * 3:((sy + row) * width + sx + w * 2 // 3) * 3]
                for row in range(h - 6)]

    def test_a_name_of_ten_million_characters_leaves_the_scores_right(self):
        board = self.board
        name = "Совы " * 2_000_000
        self.paste_huge("edt1", name)
        board.click("btn1")
        # Starting with such a name takes some seconds, more in the sanitizer build and on a
        # busy machine (over 10 s at a load of 16 on eight cores).
        harness.wait_until(lambda: self.asks(lambda: board.caption(2) == "Название 2 команды"),
                           timeout=60 if SANITIZED else 30, what="the captions")
        self.assertTrue(board.caption(1).startswith("Совы Совы"), "team 1's caption")
        # Scoring in the panel under the huge caption, and in another.
        self.assertAnswers("Button112", "Edit11", "5")
        self.assertAnswers("Button112", "Edit11", "10")
        board.click("Button11")
        harness.wait_until(lambda: board.text("Edit10") == "10", timeout=2,
                           what="team 1's total")
        self.assertFalse(board.enabled("Button112"), "team 1's contest 1 is locked")
        self.assertAnswers("Button212", "Edit21", "5")
        self.assertAnswers("Button132", "Edit13", "1")
        self.assertEqual(board.text("Edit11"), "10")
        self.assertEqual(board.accessible("edt1").queryText().characterCount, len(name),
                         "the name field keeps the name")

    def test_text_typed_into_number_fields_changes_no_number(self):
        board = self.board
        board.replace_text("Edit11", "abc99999999999999999")
        board.click("Button112")
        harness.wait_until(lambda: board.text("Edit11") == "5", what="the score written over")
        board.replace_text("Edit10", "-2147483648000 баллов")
        board.replace_text("Edit11", "100")
        board.click("Button11")
        harness.wait_until(lambda: board.text("Edit10") == "5", what="the total from the sheet")
        self.assertFalse(board.enabled("Button112"))

    def test_a_key_held_on_a_button_is_one_press(self):
        board = self.board
        # The X server repeats a held key: a letter held in a name field comes out many times.
        board.replace_text("edt1", "")
        board._xdotool("keydown", "a")
        time.sleep(1.5)
        board._xdotool("keyup", "a")
        harness.wait_until(lambda: len(board.text("edt1")) > 3, what="repeated letters")

        board.click("Button112")
        harness.wait_until(lambda: board.text("Edit11") == "5", what="the click")
        for key, expected in (("space", "10"), ("Return", "15"), ("KP_Enter", "20")):
            board._xdotool("keydown", key)
            time.sleep(1.5)
            board._xdotool("keyup", key)
            harness.wait_until(lambda: board.text("Edit11") == expected, what=f"{key} pressed")
            time.sleep(0.3)
            self.assertEqual(board.text("Edit11"), expected, f"{key} held is one press")

    def test_clicks_around_the_last_tick_of_a_gauge(self):
        board = self.board
        board.click("btn2")
        started = time.monotonic()
        time.sleep(max(0.0, started + 29.6 - time.monotonic()))
        # Scoring clicks, a Start on the running gauge, and its "S" just around the end.
        names = ["Button112", "btn2"] + ["Button112", "Button122"] * 20 + ["btn5"] + \
                ["Button112"] * 10
        for name in names:
            board.click(name)
            time.sleep(0.015)
        harness.wait_until(lambda: board.text("Edit11") == str(5 * 31), what="every click")
        self.assertEqual(board.text("Edit12"), str(10 * 20))
        # Stopped or expired, the gauge rests and stays at rest.
        time.sleep(2.5)
        shot = board.screenshot()
        for x in range(888, 1005):
            self.assertNotEqual(board.pixel(x, 277, shot), (128, 0, 0), f"marker at {x}")


if __name__ == "__main__":
    unittest.main()
