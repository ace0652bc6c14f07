"""The program under Debian's screen reader, Orca, as a blind host uses it: keys pressed while
Orca listens to them, and what Orca says after each press, read from its debug log.

Orca speaks through speech-dispatcher and espeak-ng into the private sound server's null sink.
Its debug log goes to a pseudo-terminal, so that Orca writes it line by line as it speaks
instead of in blocks held back until it exits.
"""

import os
import pty
import re
import shutil
import subprocess
import threading
import time
import tty
import unittest
from collections import Counter

import harness
from e2e_case import EXE, ScoreboardCase

# A line of Orca's log with what it says, and after it the voice it says it in.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$")

# Orca's last step at start, from which on it handles events and keys (Orca 43, Orca 48).
ORCA_STARTED = ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")

# Orca can take long to start on a busy machine: it loads its scripts and braille tables first.
ORCA_START_SECONDS = 120


class OrcaNotStarted(Exception):
    pass


class ScoreboardUnderOrca(harness.Scoreboard):
    """The scoreboard started after Orca is up, so that Orca sees its window open."""

    def _start_sound_server(self, env):
        super()._start_sound_server(env)
        self.orca_lines = []
        self._start_speech_server(env)
        self._start_orca(env)

    def _start_speech_server(self, env):
        speech = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  preexec_fn=harness._die_with_us)
        self._procs.append(speech)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        harness.wait_until(lambda: os.path.exists(socket) or speech.poll() is not None,
                           timeout=30, what="the speech server")
        if speech.poll() is not None:
            raise OrcaNotStarted("speech-dispatcher ended at start with code %d" % speech.poll())

    def _start_orca(self, env):
        # Orca gives up at once without a display, and when another Orca runs for this user.
        harness.wait_until(lambda: subprocess.run(["xdpyinfo"], env=env, capture_output=True)
                           .returncode == 0, what="the X server")
        others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                capture_output=True, text=True).stdout.split()
        if others:
            raise OrcaNotStarted(f"another Orca runs for this user (pid {', '.join(others)}), "
                                 "and Orca allows only one")
        master, terminal = pty.openpty()
        tty.setraw(terminal)
        prefs = os.path.join(self._tmp, "orca")
        os.makedirs(prefs)
        orca = subprocess.Popen(
            ["orca", "--user-prefs", prefs, "--disable", "braille",
             "--debug-file", os.ttyname(terminal)],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=harness._die_with_us)
        self._procs.append(orca)
        threading.Thread(target=self._read_log, args=(master,), daemon=True).start()
        try:
            harness.wait_until(lambda: orca.poll() is not None
                               or any(m in l for l in self.orca_lines for m in ORCA_STARTED),
                               timeout=ORCA_START_SECONDS, what="Orca")
        except harness.Timeout:
            raise OrcaNotStarted(f"Orca did not start within {ORCA_START_SECONDS} s")
        finally:
            # Only now: the terminal cannot be opened again once no one holds it open.
            os.close(terminal)
        if orca.poll() is not None:
            tail = "\n".join(self.orca_lines[-5:])
            raise OrcaNotStarted(f"Orca ended at start with code {orca.poll()}: {tail}")

    def _read_log(self, master):
        pending = b""
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:  # Orca has gone and closed the terminal
                break
            if not data:
                break
            *lines, pending = (pending + data).split(b"\n")
            self.orca_lines.extend(line.decode("utf-8", "replace") for line in lines)
        os.close(master)

    def spoken(self, since=0):
        """What Orca said from the given log line on, one entry per utterance."""
        found = []
        for line in self.orca_lines[since:]:
            match = SPEECH.search(line)
            if match:
                found.append(match.group(1))
        return found


@unittest.skipUnless(shutil.which("orca") and shutil.which("speech-dispatcher"),
                     "Orca and speech-dispatcher are not installed")
class UnderOrca(ScoreboardCase):
    sound = True
    cannot_run_here = (OrcaNotStarted,)

    def new_board(self):
        return ScoreboardUnderOrca(EXE, sound=self.sound)

    def setUp(self):
        super().setUp()
        self.addCleanup(self.keep_log)
        self.mark = 0
        self.news = []

    def quits_cleanly(self):
        """As everywhere, but for the lines of Qt's own accessibility bridge about its talk
        with the screen reader: a key event Orca answered late (on a loaded machine; the key
        then goes on to the window as usual), or an event Orca 48 subscribes to that Qt 6.8
        does not know ("Window:Destroy:")."""
        code = self.board.quit()
        lines = [line for line in self.board.output().splitlines()
                 if not line.startswith(("QSpiApplication::keyEventError",
                                         "qt.accessibility.atspi:"))]
        self.assertEqual(lines, [])
        self.assertEqual(code, 0)

    # -- helpers ------------------------------------------------------------------------------

    def focus(self, control):
        """Gives the control the focus as a screen reader's user gets there, and waits until
        Orca has said its name. Orca handles events in order, so by then it has caught up with
        the events before: it drops news from away from the focus while it lags far behind."""
        import pyatspi
        acc = self.board.accessible(control)
        name = acc.name
        self.mark = len(self.board.orca_lines)
        acc.queryComponent().grabFocus()
        harness.wait_until(lambda: acc.getState().contains(pyatspi.STATE_FOCUSED),
                           what=f"the focus on {control}")
        self.hear(name)

    def hear(self, text, timeout=20):
        """Waits until Orca has said the text (it ends an utterance with a full stop of its
        own, and a role name after a control's name) since the last thing heard, and moves
        the mark past it."""
        pattern = re.compile(re.escape(text) + r"( [a-z ]+)?\.?$")

        def said():
            spoken = self.board.orca_lines
            for i in range(self.mark, len(spoken)):
                match = SPEECH.search(spoken[i])
                if match and pattern.match(match.group(1)):
                    return i + 1
            return None

        try:
            self.mark = harness.wait_until(said, timeout=timeout, what=f"Orca to say {text!r}")
        except harness.Timeout:
            self.fail(f"Orca did not say {text!r}; it said {self.board.spoken(self.mark)}")

    def hear_news(self, text, timeout=20):
        """Waits until Orca has said the program's news, and counts it as told once more."""
        self.news.append(text)
        self.hear(text, timeout)

    def assertEachNewsSpokenOnce(self):
        """Each news was said as often as it was told: not lost, nor said twice by two ways of
        telling it. Orca is given a moment to say a late second one."""
        time.sleep(2)
        said = Counter(u.rstrip(".") for u in self.board.spoken())
        told = Counter(self.news)
        self.assertEqual({text: said[text] for text in told}, dict(told))

    def keep_log(self):
        """Keeps Orca's whole log for a person to read, where screenshots are kept (when
        QS_E2E_SHOTS names a folder)."""
        folder = os.environ.get("QS_E2E_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, self.id() + ".orca.log"), "w") as log:
                log.write("\n".join(self.board.orca_lines))

    def assertFocused(self, control):
        import pyatspi
        self.assertTrue(self.board.accessible(control).getState().contains(pyatspi.STATE_FOCUSED),
                        f"the focus left {control}")

    # -- tests ----------------------------------------------------------------------------------

    def test_two_space_presses_on_a_scoring_button_add_twice(self):
        board = self.board
        self.focus("Button112")
        board.key("space")
        self.hear_news("Команда №1, 1. Кто быстрее: 5")
        board.key("space")
        self.hear_news("Команда №1, 1. Кто быстрее: 10")
        board.key("Return")
        self.hear_news("Команда №1, 1. Кто быстрее: 15")
        # Two presses a few milliseconds apart: both news are said.
        board.key("space", "space")
        self.hear_news("Команда №1, 1. Кто быстрее: 20")
        self.hear_news("Команда №1, 1. Кто быстрее: 25")
        harness.wait_until(lambda: board.text("Edit11") == "25", what="five presses counted")
        self.assertFocused("Button112")
        self.assertEachNewsSpokenOnce()
        # Orca's speech went through speech-dispatcher and espeak-ng into the null sink.
        streams = subprocess.run(["pactl", "list", "sink-inputs"], env=board.env,
                                 capture_output=True, text=True, check=True).stdout
        self.assertIn('application.name = "speech-dispatcher-espeak-ng"', streams)

    def test_each_change_is_spoken_and_the_focus_stays(self):
        board = self.board
        for team, name in enumerate(["Совы", "Ежи", "Лисы", "Волки"], start=1):
            board.replace_text(f"edt{team}", name)

        self.focus("btn1")
        board.key("space")
        self.hear_news("Викторина началась: Совы, Ежи, Лисы, Волки")
        self.assertFocused("btn1")

        for team, name in ((1, "Совы"), (2, "Ежи")):
            self.focus(f"Button{team}12")
            board.key("space")
            self.hear_news(f"{name}, 1. Кто быстрее: 5")
            board.key("space")
            self.hear_news(f"{name}, 1. Кто быстрее: 10")
            self.assertFocused(f"Button{team}12")
            self.focus(f"Button{team}1")
            board.key("space")
            self.hear_news(f"{name}, общее число баллов: 10; конкурс закрыт")

        self.focus("btn9")
        board.key("space")
        self.hear_news("Лидеры: Совы, Ежи")
        self.assertFocused("btn9")

        self.focus("btn2")
        board.key("space")
        self.hear_news("30 секунд: старт")
        self.focus("btn5")
        board.key("space")
        self.hear_news("30 секунд: стоп")
        self.assertFocused("btn5")

        # Time up is told wherever the focus is.
        self.focus("btn2")
        board.key("space")
        self.hear_news("30 секунд: старт")
        started = time.monotonic()
        self.focus("Button322")
        self.hear_news("30 секунд: время вышло", timeout=45)
        self.assertGreater(time.monotonic() - started, 25)
        self.assertFocused("Button322")
        self.assertEachNewsSpokenOnce()


if __name__ == "__main__":
    unittest.main()
