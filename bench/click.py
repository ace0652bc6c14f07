#!/usr/bin/python3
"""Click to screen: a real X click on team 1's "+5 балл" until its contest field shows the new
number on the screen.

The program and the baseline (the plain Qt window with one button and one field at the same
places) run at the same time, each on its own private X server, and take their clicks in turn.
A click is a button press and release sent through XTEST at once; the clock starts just before
they are sent and stops when a drawing that touches the field has left the field's pixels
different from what they were before the click. Before the next click the screen must have
been still for a short while, so that every click meets a program that is waiting for it.
"""

import argparse
import sys
import time

import figures
import layout
from xserver import Launched, Rect, Watcher, XServer

# Longer than any answer can honestly take: a click still unanswered then counts as lost.
LOST_AFTER = 2.0
STILL_BEFORE_CLICK = 0.03


class Target:
    """One program on its own server, with the field it should update and the button."""

    def __init__(self, argv):
        self.server = XServer()
        self.watcher = Watcher(self.server)
        self.run = Launched(self.watcher, argv, self.server.env())
        self.run.wait_mapped()
        self.watcher.wait_quiet(1.0, limit=20.0, area=self.run.rect)
        self.field = Rect(*layout.rect("contest1", 1))
        self.button = layout.centre("plus5", 1)
        self.watcher.move(*self.button)
        self.watcher.wait_quiet(0.2, limit=10.0)
        self.latencies_ms = []
        self.lost = 0

    def click(self):
        w = self.watcher
        w.wait_quiet(STILL_BEFORE_CLICK, limit=10.0)
        before = w.pixels(self.field)
        started = time.perf_counter()
        w.click(*self.button)
        for t, event in w.events(started + LOST_AFTER):
            if w.is_damage(event) and self.field.intersects(event.area.x, event.area.y,
                                                            event.area.width, event.area.height):
                if w.pixels(self.field) != before:
                    self.latencies_ms.append((t - started) * 1000)
                    return
        self.lost += 1

    def close(self):
        self.run.end()
        self.watcher.close()
        self.server.close()


def report(name, target, clicks):
    values = target.latencies_ms
    print(f"    {name:9} median {figures.median(values):6.2f} ms   "
          f"99th percentile {figures.percentile(values, 99):6.2f} ms   "
          f"max {max(values):6.2f} ms   answered {len(values)} of {clicks}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--clicks", type=int, default=1000)
    args = parser.parse_args()

    program = baseline = None
    try:
        program = Target([args.program])
        baseline = Target([args.baseline, "--field"])
        for _ in range(args.clicks):
            program.click()
            baseline.click()
    finally:
        for target in (program, baseline):
            if target is not None:
                target.close()

    print(f"== click to screen: {args.clicks} clicks on \"+5 балл\" of team 1 in each, "
          "interleaved, until the field's pixels change")
    report("program", program, args.clicks)
    report("baseline", baseline, args.clicks)
    p99 = figures.percentile(program.latencies_ms, 99)
    b99 = figures.percentile(baseline.latencies_ms, 99)
    print(f"    ratio of 99th percentiles {p99 / b99:.2f}   target 99th percentile under 16 ms   "
          f"{figures.verdict('click to screen, 99th percentile', p99 < 16.0)}")
    print(f"    clicks lost (no change within {LOST_AFTER:g} s): program {program.lost}, "
          f"baseline {baseline.lost}   target none   "
          f"{figures.verdict('no click lost', program.lost == 0)}")
    return 0 if figures.summary("click to screen") else 1


if __name__ == "__main__":
    sys.exit(main())
