#!/usr/bin/python3
"""Start-up: from exec to the main window mapped, and to its first complete paint.

The program, the plain window (the same controls at the same places and fonts in plain Qt
Widgets) and the empty baseline window are started in turn on one private X server (program,
plain, baseline, program, ...), after one unmeasured start of each that fills the page cache.
The targets are against the plain window; the empty one, which draws no text and so never
loads a font, is the floor of what any Qt window costs. The window counts as mapped when the X
server reports its MapNotify; its first paint is complete at the last drawing into its area
before the screen there stays unchanged for a quiet period.
"""

import argparse
import sys

import figures
from xserver import Launched, Watcher, XServer


def one_start(server, watcher, argv, quiet):
    """(ms to mapped, ms to the end of the first complete paint) of one start."""
    watcher.drain()
    run = Launched(watcher, argv, server.env())
    try:
        mapped = run.wait_mapped()
        painted = watcher.wait_quiet(quiet, limit=20.0, area=run.rect)
        if painted is None:
            raise RuntimeError(f"{argv[0]}: its window was mapped but never drawn")
        if not any(watcher.pixels(run.rect)):
            raise RuntimeError(f"{argv[0]}: its window is still black")
        return (mapped - run.started) * 1000, (painted - run.started) * 1000
    finally:
        run.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--plain", required=True)
    parser.add_argument("--runs", type=int, default=60)
    parser.add_argument("--quiet", type=float, default=1.0,
                        help="seconds without drawing that end the first paint")
    args = parser.parse_args()

    subjects = {"program": [args.program], "plain": [args.plain], "baseline": [args.baseline]}
    times = {who: ([], []) for who in subjects}
    with XServer() as server:
        watcher = Watcher(server)
        try:
            for argv in subjects.values():
                one_start(server, watcher, argv, args.quiet)
            for _ in range(args.runs):
                for who, argv in subjects.items():
                    mapped, painted = one_start(server, watcher, argv, args.quiet)
                    times[who][0].append(mapped)
                    times[who][1].append(painted)
        finally:
            watcher.close()

    print(f"== start-up: {args.runs} starts of each, interleaved, after one unmeasured start "
          f"of each; paint complete = last drawing before {args.quiet:g} s without any")
    for i, name in enumerate(("exec to main window mapped", "exec to first complete paint")):
        figures.ratio_line(name, times["program"][i], times["plain"][i], "ms", 1.0,
                           reference="plain")
        figures.context_line("the empty baseline window (draws no text): the floor",
                             times["program"][i], times["baseline"][i], "ms")
    return 0 if figures.summary("start-up") else 1


if __name__ == "__main__":
    sys.exit(main())
