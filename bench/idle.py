#!/usr/bin/python3
"""Idle: no periodic work of the program's own while nothing runs, and the CPU time of a whole
10-minute gauge run.

The program and the baseline (the empty Qt window) run at the same time, each on its own private
X server, with one private sound server for the beeps; beside them, for context and with no
target, run the baseline with one button and one field in plain Fusion, and a marker that its
own "Старт" moves as gauge 3's moves, and the same window whose steps come on time but move
nothing (what the wake-ups alone cost on the machine). First, as at start (no gauge running,
the focus on "Начать", no input), their wake-ups are counted over a minute in equal windows: the
context switches of all their threads, and beside them the X events that the server delivered
to each (through RECORD), since a wake-up for an X event is not the program's own. Then gauge 3
is started with a real click on its "Старт" (the baselines get the same click, on nothing) and
their CPU time (utime + stime) is taken over the whole run, to a few seconds after its end.
"""

import argparse
import select
import sys
import time

import figures
import layout
import procinfo
from soundserver import SoundServer
from xrecord import DeliveredEvents
from xserver import Launched, Rect, Watcher, XServer

GAUGE_RUN = 600.0  # seconds from "Старт" to the limit tick
AFTER_END = 3.0


class Idler:
    """One program on its own server, with the counts of what it draws and receives."""

    def __init__(self, argv, extra_env):
        self.server = XServer()
        self.watcher = Watcher(self.server)
        self.run = Launched(self.watcher, argv, self.server.env(extra_env))
        self.run.wait_mapped()
        self.watcher.wait_quiet(1.0, limit=20.0, area=self.run.rect)
        self.delivered = DeliveredEvents(self.server.name, self.run.window)
        self.gauge_row = Rect(*layout.gauge3_row())
        self.drawings = 0
        self.gauge_drawings = 0

    @property
    def pid(self):
        return self.run.pid

    def pump(self):
        w = self.watcher
        for _, event in w.events(time.perf_counter()):
            if w.is_damage(event):
                self.drawings += 1
                a = event.area
                if self.gauge_row.intersects(a.x, a.y, a.width, a.height):
                    self.gauge_drawings += 1

    def sample(self):
        self.pump()
        return procinfo.thread_switches(self.pid), self.delivered.read(), self.drawings

    def close(self):
        self.delivered.stop()
        self.run.end()
        self.watcher.close()
        self.server.close()


def pass_time(until, idlers):
    """Reads both servers' events until the monotonic time `until`."""
    fds = [i.watcher.d.fileno() for i in idlers]
    while True:
        for i in idlers:
            i.pump()
        left = until - time.perf_counter()
        if left <= 0:
            return
        select.select(fds, [], [], left)


def count_wakeups(idlers, seconds, windows):
    """Per idler, a list of (wake-ups, {thread: wake-ups}, X events, drawings) per window."""
    per = seconds / windows
    found = {i: [] for i in idlers}
    start = {i: i.sample() for i in idlers}
    end_of = time.perf_counter()
    for _ in range(windows):
        end_of += per
        pass_time(end_of, idlers)
        for i in idlers:
            now = i.sample()
            wakeups, threads = procinfo.wakeups_between(start[i][0], now[0])
            found[i].append((wakeups, threads, now[1] - start[i][1], now[2] - start[i][2]))
            start[i] = now
    return found


def summed(per_thread):
    """One {thread name: wake-ups} from several."""
    total = {}
    for threads in per_thread:
        for thread, count in threads.items():
            total[thread] = total.get(thread, 0) + count
    return total


def thread_text(threads):
    return ", ".join(f"{thread} {count}" for thread, count in sorted(threads.items()))


def print_wakeups(name, windows):
    total = sum(w[0] for w in windows)
    events = sum(w[2] for w in windows)
    threads = summed(w[1] for w in windows)
    quiet = [w[0] for w in windows if w[2] == 0]
    print(f"    {name:9} {total} wake-ups ({thread_text(threads) or 'no thread woke'}), "
          f"by window {' '.join(str(w[0]) for w in windows)}; "
          f"{events} X events delivered; {sum(w[3] for w in windows)} drawings; "
          f"{sum(quiet)} wake-ups in the {len(quiet)} windows without X events")
    return sum(quiet), len(quiet)


def marker_at(watcher, left):
    """Whether gauge 3's marker (maroon, 3 pixels wide) stands at `left` in the window."""
    x = layout.WINDOW[0] + left + 1
    y = layout.gauge3_row()[1] + 2
    return watcher.pixel(x, y) == layout.MAROON


STEP = 20.0  # gauge 3's step interval


def snapshot(idler):
    return (procinfo.cpu_seconds(idler.pid), procinfo.cpu_run_ns(idler.pid),
            procinfo.thread_switches(idler.pid))


def gauge_run(program, others, wait, sound):
    """Starts gauge 3 in the program (and the same click in the others) and follows its run,
    in segments: the start (to half a step), one segment around each step, and the end (the
    last step, the limit and the end beep). Returns per idler (CPU seconds, schedstat seconds,
    wake-ups), the segments of each as (name, schedstat ms, wake-ups, {thread: wake-ups}),
    the faults seen and whether the run was followed to its end."""
    idlers = (program, *others)
    x, y = layout.centre("btn4")
    first = {i: snapshot(i) for i in idlers}
    streams_before = sound.streams
    clicked = time.perf_counter()
    for i in idlers:
        i.watcher.click(x, y)
    whole = wait >= GAUGE_RUN + AFTER_END
    bounds = [STEP / 2 + STEP * k for k in range(int(GAUGE_RUN / STEP))]
    bounds = [b for b in bounds if b < wait] + [wait]
    faults = []
    segments = []
    segments = {i: [] for i in idlers}
    last = dict(first)
    for n, bound in enumerate(bounds):
        pass_time(clicked + bound, idlers)
        if n == 0:
            name = "start"
        elif bound == wait:
            name = "end" if whole else "rest"
        else:
            name = f"step {n}"
        for i in idlers:
            now = snapshot(i)
            wakeups, threads = procinfo.wakeups_between(last[i][2], now[2])
            segments[i].append((name, (now[1] - last[i][1]) / 1e6, wakeups, threads))
            last[i] = now
        # After 29 steps of 20 s and before the limit, the marker stands at 885 + 29 x 4.
        if whole and n == len(bounds) - 2 and not marker_at(program.watcher, 885 + 29 * 4):
            faults.append("the marker was not at its 29th step 10 s before the end")
    end = {i: snapshot(i) for i in idlers}
    if whole:
        row = Rect(*layout.gauge3_row())
        between_ticks = program.watcher.pixels(Rect(row.x + 3, row.y, row.w - 6, row.h))
        if any(between_ticks[p:p + 3] == bytes([0, 0, 128])
               for p in range(0, len(between_ticks), 4)):
            faults.append("the marker did not return to the left tick at the end")
        if sound.streams - streams_before != 2:
            faults.append(f"the sound server saw {sound.streams - streams_before} beeps, not 2")
    spent = {}
    for i in idlers:
        wakeups, _ = procinfo.wakeups_between(first[i][2], end[i][2])
        spent[i] = (end[i][0] - first[i][0], (end[i][1] - first[i][1]) / 1e9, wakeups)
    return spent, segments, faults, whole


def print_segments(segments):
    steps = [s for s in segments if s[0].startswith("step")]
    for name, ms, wakeups, threads in segments:
        if not name.startswith("step"):
            print(f"      {name:6} {ms:7.2f} ms on the CPU, {wakeups} wake-ups "
                  f"({thread_text(threads)})")
    if steps:
        worst = max(steps, key=lambda s: s[1])
        print(f"      steps  {len(steps)} segments of {STEP:g} s: median "
              f"{figures.median([s[1] for s in steps]):.2f} ms on the CPU and "
              f"{figures.median([s[2] for s in steps]):g} wake-ups each; the most "
              f"{worst[1]:.2f} ms ({worst[0]}), in all {sum(s[1] for s in steps):.1f} ms; "
              f"wake-ups by thread {thread_text(summed(s[3] for s in steps))}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--seconds", type=float, default=60.0, help="of the wake-up count")
    parser.add_argument("--windows", type=int, default=10)
    parser.add_argument("--gauge-wait", type=float, default=GAUGE_RUN + AFTER_END,
                        help="seconds followed after the click on Старт (shorter: not a figure)")
    args = parser.parse_args()

    subjects = {"program": [args.program], "baseline": [args.baseline],
                "text": [args.baseline, "--field", "--gauge"],
                "still": [args.baseline, "--field", "--gauge", "--still"]}
    sound = SoundServer()
    idlers = {}
    try:
        extra = {"PULSE_SERVER": sound.env["PULSE_SERVER"]}
        for who, argv in subjects.items():
            idlers[who] = Idler(argv, extra)
        program = idlers["program"]
        pass_time(time.perf_counter() + 2.0, list(idlers.values()))
        wakeups = count_wakeups(list(idlers.values()), args.seconds, args.windows)
        gauge_drawings_before = program.gauge_drawings
        spent, segments, faults, whole = gauge_run(
            program, [i for who, i in idlers.items() if who != "program"], args.gauge_wait, sound)
        steps_drawn = program.gauge_drawings - gauge_drawings_before
    finally:
        for idler in idlers.values():
            idler.close()
        sound.close()

    contexts = {"text": "context, the baseline with one button, one field and a gauge 3 marker:",
                "still": "context, the same with a marker that its steps do not move:"}
    print("== idle: the program and the baselines side by side, each on its own X server")
    print(f"  wake-ups over {args.seconds:g} s in {args.windows} windows, no gauge running, "
          "focus as at start, no input")
    quiet_wakeups, quiet_windows = print_wakeups("program", wakeups[program])
    print_wakeups("baseline", wakeups[idlers["baseline"]])
    for who, title in contexts.items():
        print(f"    {title}")
        print_wakeups("", wakeups[idlers[who]])
    print(f"    target no wake-ups beyond the X server's events   "
          f"{figures.verdict('idle wake-ups', quiet_windows > 0 and quiet_wakeups == 0)}")

    what = "a whole gauge 3 run" if whole else f"the first {args.gauge_wait:g} s of a gauge 3 run"
    beeps = "2 beeps seen" if not faults and whole else f"{sound.streams} beeps in all"
    print(f"  CPU time over {what}, from the click on \"Старт\" to {args.gauge_wait:g} s after it "
          f"(sound server: {beeps})")
    cpu = spent[program][0]
    for who, idler in idlers.items():
        seconds, sched, woke = spent[idler]
        if who in contexts:
            print(f"    {contexts[who]}")
        label = "" if who in contexts else who
        print(f"    {label:9} {seconds:.3f} s utime+stime ({sched:.4f} s on "
              f"the CPU by schedstat of the threads alive), {woke} wake-ups"
              + (f", {steps_drawn} drawings on the marker row" if who == "program" else ""))
        if who != "baseline":
            print_segments(segments[idler])
    for fault in faults:
        print(f"    FAULT: {fault}")
    if whole:
        print(f"    target under 0.1 s   "
              f"{figures.verdict('CPU of a gauge run', cpu < 0.1 and not faults)}")
    else:
        print("    (not a whole run: no verdict)")
    return 0 if figures.summary("idle") else 1


if __name__ == "__main__":
    sys.exit(main())
