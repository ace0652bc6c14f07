#!/usr/bin/python3
"""Click to screen: a real X click on team 1's "+5 балл" until its contest field shows the new
number on the screen.

The program and the baseline (the plain Qt window with one button and one field at the same
places) run at the same time, each on its own private X server, and take their clicks in turn.
A click is a button press and release sent through XTEST at once; the clock starts just before
they are sent and stops when a drawing that touches the field has left the field's pixels
different from what they were before the click. Before the next click the screen must have
been still for a short while, so that every click meets a program that is waiting for it.

Then the same clicks with a team name of ten million characters: a third copy of the program
gets the name pasted into team 1's name field and "Начать" pressed, and takes clicks in turn
with the first copy. Its clicks repaint team 1's panel, whose caption is that name; they should
cost what the short name's clicks cost. Every wait there is bounded: a click unanswered for a
minute ends that part, and so does a time budget for all its clicks.
"""

import argparse
import subprocess
import sys
import time

import figures
import layout
import processes
from xserver import Launched, Rect, Watcher, XServer

# Longer than any answer can honestly take: a click still unanswered then counts as lost.
LOST_AFTER = 2.0
STILL_BEFORE_CLICK = 0.03

# The huge name, and the bounds of everything that waits on a program that has it.
LONG_NAME = "Совы " * 2_000_000
LONG_NAME_LOST_AFTER = 60.0
LONG_NAME_BUDGET = 180.0
LONG_NAME_SETUP_LIMIT = 300.0
# The median click with the huge name, at most this many times the short name's.
LONG_NAME_FACTOR = 3.0


class Target:
    """One program on its own server, with the field it should update and the button."""

    def __init__(self, argv, name=None):
        self.server = XServer()
        self.watcher = Watcher(self.server)
        self.run = Launched(self.watcher, argv, self.server.env())
        self.run.wait_mapped()
        self.watcher.wait_quiet(1.0, limit=20.0, area=self.run.rect)
        if name is not None:
            self.start_with_name(name)
        self.field = Rect(*layout.rect("contest1", 1))
        self.button = layout.centre("plus5", 1)
        self.watcher.move(*self.button)
        self.watcher.wait_quiet(0.2, limit=10.0)
        self.latencies_ms = []
        self.lost = 0

    def start_with_name(self, name):
        """Pastes the name over team 1's name field from the clipboard and presses "Начать"."""
        w = self.watcher
        env = self.server.env()
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], env=env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            owner.stdin.write(name.encode())
            owner.stdin.close()
            for _ in range(100):
                held = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=env,
                                      capture_output=True).stdout
                if len(held) == len(name.encode()):
                    break
                time.sleep(0.1)
            else:
                raise RuntimeError("xclip did not take the name")
            deadline = time.perf_counter() + LONG_NAME_SETUP_LIMIT

            def paste():
                w.click(*layout.centre("edt1"))
                w.key("a", ctrl=True)
                w.key("v", ctrl=True)

            self.await_change(Rect(*layout.rect("edt1")), paste, deadline, "the pasted name")
        finally:
            processes.stop(owner)
        caption = Rect(*layout.rect("caption", 1))
        self.await_change(caption, lambda: w.click(*layout.centre("btn1")), deadline,
                          "the panel's new caption")
        w.wait_quiet(1.0, limit=max(1.0, deadline - time.perf_counter()))

    def await_change(self, rect, act, deadline, what):
        w = self.watcher
        before = w.pixels(rect)
        act()
        for _, event in w.events(deadline):
            if w.is_damage(event) and rect.intersects(event.area.x, event.area.y,
                                                      event.area.width, event.area.height):
                if w.pixels(rect) != before:
                    return
        raise RuntimeError(f"{what} did not show within {LONG_NAME_SETUP_LIMIT:g} s")

    def click(self, lost_after=LOST_AFTER):
        """True when the click was answered within lost_after seconds."""
        w = self.watcher
        w.wait_quiet(STILL_BEFORE_CLICK, limit=max(10.0, lost_after))
        before = w.pixels(self.field)
        started = time.perf_counter()
        w.click(*self.button)
        for t, event in w.events(started + lost_after):
            if w.is_damage(event) and self.field.intersects(event.area.x, event.area.y,
                                                            event.area.width, event.area.height):
                if w.pixels(self.field) != before:
                    self.latencies_ms.append((t - started) * 1000)
                    return True
        self.lost += 1
        return False

    def close(self):
        self.run.end()
        self.watcher.close()
        self.server.close()


def report(name, values, clicks):
    if not values:
        print(f"    {name:9} answered none of {clicks}")
        return
    print(f"    {name:9} median {figures.median(values):6.2f} ms   "
          f"99th percentile {figures.percentile(values, 99):6.2f} ms   "
          f"max {max(values):6.2f} ms   answered {len(values)} of {clicks}")


def long_name_part(exe, program, long_clicks):
    """The short-name program and one with the huge name take clicks in turn, within bounds.
    Returns whether the target was met."""
    short_from = len(program.latencies_ms)
    huge = None
    clicks = 0
    setup = 0.0
    try:
        started = time.perf_counter()
        try:
            huge = Target([exe], name=LONG_NAME)
        except RuntimeError as error:
            print(f"== click to screen with a name of {len(LONG_NAME):,} characters: {error}   "
                  f"{figures.verdict('click to screen with a huge name', False)}")
            return False
        setup = time.perf_counter() - started
        budget_end = time.perf_counter() + LONG_NAME_BUDGET
        while clicks < long_clicks and time.perf_counter() < budget_end:
            program.click()
            clicks += 1
            if not huge.click(LONG_NAME_LOST_AFTER):
                break
    finally:
        if huge is not None:
            huge.close()
    short = program.latencies_ms[short_from:]
    print(f"== click to screen with a name of {len(LONG_NAME):,} characters in team 1's field, "
          f"pasted and \"Начать\" pressed (took {setup:.1f} s); clicks of each: {clicks}, "
          f"interleaved with the short name, within {LONG_NAME_BUDGET:g} s")
    report("short", short, clicks)
    report("huge", huge.latencies_ms, clicks)
    if huge.latencies_ms and short:
        ratio = figures.median(huge.latencies_ms) / figures.median(short)
        shown = f"{ratio:.2f}"
    else:
        ratio = float("inf")
        shown = f"none (a click unanswered after {LONG_NAME_LOST_AFTER:g} s)"
    met = huge.lost == 0 and clicks == long_clicks and ratio <= LONG_NAME_FACTOR
    print(f"    ratio of medians {shown}   target at most {LONG_NAME_FACTOR:g} x the short "
          f"name's, all {long_clicks} clicks answered   "
          f"{figures.verdict('click to screen with a huge name', met)}")
    return met


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--clicks", type=int, default=1000)
    parser.add_argument("--long-name-clicks", type=int, default=20,
                        help="clicks with the huge name (0: none)")
    args = parser.parse_args()

    program = baseline = None
    try:
        program = Target([args.program])
        baseline = Target([args.baseline, "--field"])
        for _ in range(args.clicks):
            program.click()
            baseline.click()

        print(f"== click to screen: {args.clicks} clicks on \"+5 балл\" of team 1 in each, "
              "interleaved, until the field's pixels change")
        report("program", program.latencies_ms, args.clicks)
        report("baseline", baseline.latencies_ms, args.clicks)
        p99 = figures.percentile(program.latencies_ms, 99)
        b99 = figures.percentile(baseline.latencies_ms, 99)
        print(f"    ratio of 99th percentiles {p99 / b99:.2f}   target 99th percentile under "
              f"16 ms   {figures.verdict('click to screen, 99th percentile', p99 < 16.0)}")
        print(f"    clicks lost (no change within {LOST_AFTER:g} s): program {program.lost}, "
              f"baseline {baseline.lost}   target none   "
              f"{figures.verdict('no click lost', program.lost == 0)}")
        sys.stdout.flush()
        if args.long_name_clicks:
            long_name_part(args.program, program, args.long_name_clicks)
    finally:
        for target in (program, baseline):
            if target is not None:
                target.close()
    return 0 if figures.summary("click to screen") else 1


if __name__ == "__main__":
    sys.exit(main())
