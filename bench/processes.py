"""Ending the processes a benchmark started."""

import subprocess


def stop(proc, grace=5.0):
    """Asks a child to end (SIGTERM), and kills it when it has not ended after `grace` seconds.
    A child that already ended, or None, is left as it is."""
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
