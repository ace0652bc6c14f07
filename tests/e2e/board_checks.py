"""Checks that the Linux and the Windows end-to-end suites make alike, on whichever board their
case started: harness.Scoreboard, or the Windows suite's WineScoreboard, which derives from it.

Importing this module does nothing else, so the Windows suite takes it without e2e_case, which
reads the program's path from the command line.
"""

import os
import time

import harness
import layout
from layout import MAROON, MONEY_GREEN, RED, WHITE

LEFT_TICK, RIGHT_TICK = 885, 1005


class BoardChecks:
    """Mixed into a unittest.TestCase whose setUp puts the running board in self.board."""

    def quits_cleanly(self):
        """Closing the window ends the program with code 0 and nothing printed (in the
        sanitizer build, nothing printed also means no sanitizer report)."""
        code = self.board.quit()
        self.assertEqual(self.board.output(), "")
        self.assertEqual(code, 0)

    def save(self, name):
        """Keeps a screenshot for a person to look at, when QS_E2E_SHOTS names a folder."""
        folder = os.environ.get("QS_E2E_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.board.save_screenshot(os.path.join(folder, name + ".png"))

    def begin_quiz(self, names, timeout=10.0):
        """Types the teams' names and presses «Начать»; the panels must take them as their
        captions within timeout seconds."""
        board = self.board
        for team, name in enumerate(names, start=1):
            board.replace_text(f"edt{team}", name)
        board.click("btn1")
        try:
            harness.wait_until(lambda: board.captions() == names, timeout=timeout,
                               what="the names as the panels' captions")
        except harness.Timeout:
            self.fail(f"the panels' captions are {board.captions()}, not the names {names}")

    def assertColour(self, x, y, colour, what, shot=None):
        self.assertEqual(self.board.pixel(x, y, shot), colour, f"{what} at ({x}, {y})")

    def inside_panel(self, team):
        """A point in a panel's empty area, left of the first contest title."""
        px, py = layout.PANEL_ORIGIN[team]
        return px + 20, py + 200

    def inside_total_field(self, team):
        x, y, w, h = layout.rect(layout.total_field(team))
        return x + 3, y + h - 4

    def assertLeaderShown(self, leader, save_as=None):
        """After «Результат» with one team ahead: its panel white and its total field red, every
        other panel money green with a white total field. Waits for the leader's panel to turn
        white, and keeps that screen under the name save_as."""
        board = self.board
        harness.wait_until(lambda: board.pixel(*self.inside_panel(leader)) == WHITE,
                           what=f"team {leader}'s panel turning white")
        if save_as:
            self.save(save_as)
        shot = board.screenshot()
        self.assertColour(*self.inside_panel(leader), WHITE, f"team {leader}'s panel", shot)
        self.assertColour(*self.inside_total_field(leader), RED, f"team {leader}'s total field",
                          shot)
        for team in [team for team in range(1, 5) if team != leader]:
            self.assertColour(*self.inside_panel(team), MONEY_GREEN, f"panel {team}", shot)
            self.assertColour(*self.inside_total_field(team), WHITE, f"total field {team}", shot)


class GaugeChecks:
    """Mixed in beside BoardChecks: the gauges in real time, with their beeps heard however the
    platform lets a test hear them."""

    def marker_off_the_ticks(self, gauge, shot=None):
        """The marker's left edge where it stands between the ticks, or None when it covers
        one of them (it merges with a tick at either end)."""
        shot = shot or self.board.screenshot()
        y = layout.MARKER_TOP[gauge] + 2
        for x in range(LEFT_TICK + 3, RIGHT_TICK):
            if self.board.pixel(x, y, shot) == MAROON:
                return x
        return None

    def play_thirty_seconds_and_a_stopped_run(self, beeps):
        """Gauge 1 runs its 30 seconds to the end while gauge 2 is started and stopped early.
        beeps() gives the times (time.monotonic) of the beeps heard so far: one for each start
        and one for gauge 1's end, none for the stop."""
        board = self.board
        clicked = time.monotonic()
        board.click("btn2")
        harness.wait_until(lambda: len(beeps()) >= 1, what="the start beep")
        started = beeps()[0]
        self.assertLess(started - clicked, 1.0, "the start beep came late")

        board.click("btn3")
        harness.wait_until(lambda: len(beeps()) >= 2, what="gauge 2's start beep")
        board.click("btn6")

        time.sleep(max(0.0, started + 10.5 - time.monotonic()))
        shot = board.screenshot()
        # Ten or eleven steps of 4 pixels, depending on which side of a tick the shot fell.
        self.assertIn(self.marker_off_the_ticks(1, shot), (LEFT_TICK + 40, LEFT_TICK + 44))
        self.assertIsNone(self.marker_off_the_ticks(2, shot), "the stopped gauge's marker")

        harness.wait_until(lambda: len(beeps()) >= 3, timeout=25, what="gauge 1's end beep")
        self.assertAlmostEqual(beeps()[2] - started, 30.0, delta=0.25)
        self.assertIsNone(self.marker_off_the_ticks(1), "the marker after the end")
        time.sleep(1.5)
        self.assertEqual(len(beeps()), 3, "beeps: two starts and one end")
