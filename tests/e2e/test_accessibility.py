"""What a screen reader finds in the window: names that say where a control is, texts, states,
and a press through the accessibility interface doing what a click does."""

import time
import unittest

import harness
from e2e_case import ScoreboardCase


def state(acc, name):
    import pyatspi
    return acc.getState().contains(getattr(pyatspi, "STATE_" + name))


class ScreenReader(ScoreboardCase):
    def descendants(self):
        """Every object of the program's accessible tree, depth first."""
        found, stack = [], [self.board._atspi_app]
        while stack:
            acc = stack.pop()
            found.append(acc)
            stack.extend(acc.getChildAtIndex(i) for i in range(acc.childCount))
        return found

    def test_every_control_is_named_for_where_it_is(self):
        board = self.board
        expected = {
            "Button212": "Команда №2, 1. Кто быстрее, +5 балл",
            "Button443": "Команда №4, 4. Дешифратор, +15",
            "Button122": "Команда №1, 2. Кто разбил окно?, Да",
            "Button33": "Команда №3, 3. Конкурс капитанов, Ok",
            "Edit20": "Команда №2, Общее число баллов",
            "btn2": "30 секунд, Старт",
            "btn5": "30 секунд, стоп",
            "btn7": "10 минут, стоп",
        }
        for control, name in expected.items():
            self.assertEqual(board.accessible(control).name, name, control)
        self.assertIn("Команда №2", board.accessible("Edit21").name)
        self.assertIn("1. Кто быстрее", board.accessible("Edit21").name)
        self.assertIn("1", board.accessible("edt1").name)
        self.assertIn("команд", board.accessible("edt1").name.lower())

        # By the role itself: its name ("push button", "button") is the library's own wording.
        import pyatspi
        kinds = {pyatspi.ROLE_PUSH_BUTTON: "buttons", pyatspi.ROLE_TEXT: "fields"}
        counts = {}
        for acc in self.descendants():
            kind = kinds.get(acc.getRole())
            if kind:
                counts[kind] = counts.get(kind, 0) + 1
                self.assertTrue(acc.name, f"one of the {kind} without a name")
        # 13 buttons in each of four panels and 8 on the side; 5 fields per panel and 4 names.
        self.assertEqual(counts, {"buttons": 4 * 13 + 8, "fields": 4 * 5 + 4})

    def test_a_press_through_the_interface_scores_and_locks(self):
        board = self.board
        for team, name in enumerate(["Совы", "Ежи", "Лисы", "Волки"], start=1):
            board.replace_text(f"edt{team}", name)
        board.click("btn1")
        harness.wait_until(lambda: board.accessible("Button212").name
                           == "Ежи, 1. Кто быстрее, +5 балл", what="names from the new caption")

        def press(control):
            action = board.accessible(control).queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press"))

        press("Button212")
        harness.wait_until(lambda: board.text("Edit21") == "5", what="the score after a press")
        press("Button21")
        harness.wait_until(lambda: board.text("Edit20") == "5", what="the total after Ok")
        for locked in ("Button21", "Edit21", "Button211", "Button212"):
            self.assertFalse(state(board.accessible(locked), "ENABLED"), locked)
        self.assertTrue(state(board.accessible("Button22"), "ENABLED"))

        self.assertNotIn("лидер", board.accessible("Edit20").description)
        press("btn9")
        harness.wait_until(lambda: "лидер" in board.accessible("Edit20").description,
                           what="the leader told as such")
        self.assertNotIn("лидер", board.accessible("Edit10").description)

    def events_while(self, action, seconds):
        """The accessibility events the program sends while action runs and for a while after."""
        import pyatspi
        from gi.repository import GLib
        heard = []

        def listener(event):
            app = event.host_application
            if app is not None and app.get_process_id() == self.board.app.pid:
                heard.append(event.type)

        pyatspi.Registry.registerEventListener(listener, "object")
        try:
            GLib.timeout_add(10, lambda: action() and False)
            GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
            pyatspi.Registry.start()
        finally:
            pyatspi.Registry.deregisterEventListener(listener, "object")
        return heard

    def test_a_running_gauge_says_nothing_at_each_step(self):
        board = self.board
        board.click("btn2")
        time.sleep(0.5)  # the click's own focus and press events are over by now
        self.assertEqual(self.events_while(lambda: None, 3.2), [],
                         "events while the marker moved three steps")
        # The same listening hears a field that changes, so the silence above means something.
        heard = self.events_while(lambda: board.click("Button112"), 1.0)
        self.assertTrue(any("text-changed" in kind for kind in heard), heard)


if __name__ == "__main__":
    unittest.main()
