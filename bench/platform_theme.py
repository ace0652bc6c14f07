#!/usr/bin/python3
"""Desktop theme: start-up and memory of the program where the desktop asks for a Qt theme.

GNOME's Qt theme plugin (qt6-gtk-platformtheme, which Debian's Qt recommends) starts GTK in
every Qt program that loads it. The program draws its own look, so the theme asked for must cost
it nothing: its start to the main window mapped and its peak resident size (VmHWM) after the first
complete paint, with XDG_CURRENT_DESKTOP=GNOME and with QT_QPA_PLATFORMTHEME=gtk3, are compared
with the same starts on a desktop that asks for no theme. The three are started in turn on one
private X server, after one unmeasured start of each that fills the page cache.
"""

import argparse
import os
import sys

import figures
from procinfo import memory_kib
from xserver import Launched, Watcher, XServer

PLUGIN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so"


def one_start(server, watcher, argv, extra):
    """(ms to mapped, MiB of VmHWM after the first complete paint) of one start."""
    watcher.drain()
    run = Launched(watcher, argv, server.env(extra))
    try:
        mapped = run.wait_mapped()
        if watcher.wait_quiet(1.0, limit=20.0, area=run.rect) is None:
            raise RuntimeError("the window was mapped but never drawn")
        peak, _ = memory_kib(run.pid)
        return (mapped - run.started) * 1000, peak / 1024
    finally:
        run.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    if not os.path.exists(PLUGIN):
        print(f"== desktop theme: skipped, {PLUGIN} is not installed (qt6-gtk-platformtheme)")
        return 0

    desktops = {"no theme asked for": {},
                "GNOME (XDG_CURRENT_DESKTOP)": {"XDG_CURRENT_DESKTOP": "GNOME"},
                "QT_QPA_PLATFORMTHEME=gtk3": {"QT_QPA_PLATFORMTHEME": "gtk3"}}
    figures_of = {name: ([], []) for name in desktops}
    with XServer() as server:
        watcher = Watcher(server)
        try:
            for extra in desktops.values():
                one_start(server, watcher, [args.program], extra)
            for _ in range(args.runs):
                for name, extra in desktops.items():
                    mapped, peak = one_start(server, watcher, [args.program], extra)
                    figures_of[name][0].append(mapped)
                    figures_of[name][1].append(peak)
        finally:
            watcher.close()

    print(f"== desktop theme: {args.runs} starts of each, interleaved, with {PLUGIN} installed; "
          "baseline = the program where no theme is asked for")
    plain = figures_of["no theme asked for"]
    for name in list(desktops)[1:]:
        asked = figures_of[name]
        figures.ratio_line(f"{name}: exec to main window mapped", asked[0], plain[0], "ms", 1.1)
        figures.ratio_line(f"{name}: peak resident size after the first paint", asked[1],
                           plain[1], "MiB", 1.05)
    return 0 if figures.summary("desktop theme") else 1


if __name__ == "__main__":
    sys.exit(main())
