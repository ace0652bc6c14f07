#!/usr/bin/python3
"""The Windows build under Wine: start-up from exec to the main window mapped, and the .exe's size.

The program and the empty Win32 window (bench/windows/empty_window.cpp) are started in turn on
one private X server (program, empty, program, ...), after one unmeasured start of each, in one
Wine session that is up before the first start: a Windows user's system is running too when the
program starts. The window counts as mapped when the X server reports its MapNotify. These are
Wine's figures, not Windows': Wine's loader, its X11 driver and its own DLLs are in every one of
them, so the ratio to the empty window says more than the milliseconds; the size of the .exe
holds on Windows as well.
"""

import argparse
import os
import subprocess
import sys
import tempfile

import figures
from xserver import Launched, Watcher, XServer

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"


def wine_env(server, prefix):
    home = os.path.join(os.path.dirname(prefix), "home")
    return server.env({
        "WINEPREFIX": prefix,
        "WINEARCH": "win64",
        "WINEDEBUG": "-all",
        "WINEDLLOVERRIDES": "winemenubuilder.exe=d;mscoree=;mshtml=",
        "HOME": home,
    })


def one_start(watcher, argv, env):
    """ms from exec to the main window mapped."""
    watcher.drain()
    run = Launched(watcher, argv, env)
    try:
        return (run.wait_mapped() - run.started) * 1000
    finally:
        run.end()


def stripped_size(strip, exe):
    """The size of the .exe as the packages ship it, stripped of its symbols."""
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "program.exe")
        subprocess.run([strip, "-o", copy, exe], check=True)
        return os.path.getsize(copy)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--prefix", required=True, help="a Wine prefix that exists")
    parser.add_argument("--strip", default="x86_64-w64-mingw32-strip")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()

    size = stripped_size(args.strip, args.program)
    print("== the Windows build under Wine")
    print(f"  quiz-scoreboard.exe: {size / 1024:.0f} KiB as shipped (stripped), "
          f"{os.path.getsize(args.program) / 1024:.0f} KiB as built")

    subjects = {"program": [WINE, args.program], "empty": [WINE, args.baseline]}
    times = {who: [] for who in subjects}
    with XServer() as server:
        env = wine_env(server, os.path.abspath(args.prefix))
        # The session: its server, the services and the desktop process, on this display; a
        # session that runs already (the tests' own, without a display) ends first.
        subprocess.run([WINESERVER, "-k"], env=env, check=False, stderr=subprocess.DEVNULL)
        subprocess.run([WINESERVER, "-w"], env=env, check=False)
        subprocess.run([WINESERVER, "-p"], env=env, check=False)
        subprocess.run([WINE, "cmd.exe", "/c", "exit"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        watcher = Watcher(server)
        try:
            for argv in subjects.values():
                one_start(watcher, argv, env)
            for _ in range(args.runs):
                for who, argv in subjects.items():
                    times[who].append(one_start(watcher, argv, env))
        finally:
            watcher.close()
            subprocess.run([WINESERVER, "-k"], env=env, check=False)
            subprocess.run([WINESERVER, "-w"], env=env, check=False)

    print(f"  start-up: {args.runs} starts of each, interleaved, after one unmeasured start of "
          "each, in a running Wine session")
    # No target: nothing here is what the program costs on Windows.
    program, empty = times["program"], times["empty"]
    print("  exec to main window mapped")
    print(f"    program   {figures.spread(program, 'ms')}")
    print(f"    empty     {figures.spread(empty, 'ms')}")
    print(f"    ratio {figures.median(program) / figures.median(empty):.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
