#!/usr/bin/python3
"""Memory: the peak resident size (VmHWM) after start-up and after a whole played quiz.

The program, the plain window (the same controls at the same places and fonts in plain Qt
Widgets) and the empty baseline window are started in turn on one private X server, with one
private sound server for the beeps. Each gets the same real X input once its first paint is
complete:
four team names typed, "Начать", gauge 1 started and stopped after two of its steps, in each
panel the contest 1 "+5 балл" pressed team-number times and its "Ok", then "Результат". The
plain window has no handlers and the baseline no controls, so for them the same input only
passes through Qt. For the program the screen must show the quiz played (new captions, the
leader's panel white and its total field red) and the sound server must have seen the start
beep, or the run counts for nothing and the part fails. The target after start-up is against
the plain window; the empty one is the floor, and the played quiz is read against both with
no target: the plain window neither scores nor beeps.
"""

import argparse
import sys
import time

import figures
import layout
from procinfo import memory_kib
from soundserver import SoundServer
from xserver import Launched, Rect, Watcher, XServer

NAMES = ["Alpha", "Bravo", "Charlie", "Delta"]


def settle(watcher):
    watcher.wait_quiet(0.05, limit=10.0)


def play_quiz(watcher):
    for team, name in enumerate(NAMES, 1):
        watcher.click(*layout.centre(f"edt{team}"))
        settle(watcher)
        watcher.key("a", ctrl=True)
        watcher.type_text(name)
        settle(watcher)
    watcher.click(*layout.centre("btn1"))
    settle(watcher)
    # A quiz times its questions: the first beep loads the sound server's client library.
    watcher.click(*layout.centre("btn2"))
    time.sleep(2.5)
    watcher.click(*layout.centre("btn5"))
    settle(watcher)
    # Totals 5, 10, 15, 20: team 4 alone leads.
    for team in range(1, 5):
        for _ in range(team):
            watcher.click(*layout.centre("plus5", team))
            settle(watcher)
        watcher.click(*layout.centre("ok1", team))
        settle(watcher)
    watcher.click(*layout.centre("btn9"))
    settle(watcher)


def quiz_faults(watcher, captions_before):
    """What the screen shows that a played quiz would not."""
    faults = []
    for team in range(1, 5):
        if watcher.pixels(Rect(*layout.rect("caption", team))) == captions_before[team - 1]:
            faults.append(f"panel {team} kept its caption")
        x, y, _, _ = layout.rect("background", team)
        want = layout.WHITE if team == 4 else layout.MONEY_GREEN
        if watcher.pixel(x, y) != want:
            faults.append(f"panel {team} is {watcher.pixel(x, y)}, not {want}")
        x, y, _, _ = layout.rect("total", team)
        want = layout.RED if team == 4 else layout.WHITE
        if watcher.pixel(x + 4, y + 4) != want:
            faults.append(f"total field {team} is {watcher.pixel(x + 4, y + 4)}, not {want}")
    return faults


def one_run(server, watcher, sound, argv, check):
    """(VmHWM after start-up, VmHWM after the quiz) in MiB."""
    watcher.drain()
    run = Launched(watcher, argv, server.env({"PULSE_SERVER": sound.env["PULSE_SERVER"]}))
    try:
        run.wait_mapped()
        watcher.wait_quiet(1.0, limit=20.0, area=run.rect)
        started, _ = memory_kib(run.pid)
        captions = [watcher.pixels(Rect(*layout.rect("caption", t))) for t in range(1, 5)]
        streams = sound.streams
        play_quiz(watcher)
        played, _ = memory_kib(run.pid)
        if check:
            faults = quiz_faults(watcher, captions)
            if sound.streams - streams != 1:
                faults.append(f"the sound server saw {sound.streams - streams} beeps, not 1")
            if faults:
                raise RuntimeError("the quiz did not play: " + "; ".join(faults))
        return started / 1024, played / 1024
    finally:
        run.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--plain", required=True)
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()

    subjects = {"program": [args.program], "plain": [args.plain], "baseline": [args.baseline]}
    peaks = {who: ([], []) for who in subjects}
    sound = SoundServer()
    try:
        with XServer() as server:
            watcher = Watcher(server)
            try:
                for _ in range(args.runs):
                    for who, argv in subjects.items():
                        started, played = one_run(server, watcher, sound, argv,
                                                  check=who == "program")
                        peaks[who][0].append(started)
                        peaks[who][1].append(played)
            finally:
                watcher.close()
    finally:
        sound.close()

    print(f"== memory: peak resident size (VmHWM), {args.runs} runs of each, interleaved")
    figures.ratio_line("after start-up", peaks["program"][0], peaks["plain"][0], "MiB", 1.0,
                       reference="plain")
    figures.context_line("the empty baseline window: the floor", peaks["program"][0],
                         peaks["baseline"][0], "MiB")
    print("  after a played quiz (the others: the same input), no target")
    for who in ("program", "plain", "baseline"):
        print(f"    {who:9} {figures.spread(peaks[who][1], 'MiB')}")
    return 0 if figures.summary("memory") else 1


if __name__ == "__main__":
    sys.exit(main())
