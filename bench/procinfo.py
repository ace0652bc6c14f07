"""What the kernel knows about a running process: its memory peak, its wake-ups, its CPU time."""

import glob
import os

TICKS = os.sysconf("SC_CLK_TCK")


def status_fields(path):
    fields = {}
    with open(path) as f:
        for line in f:
            key, _, value = line.partition(":")
            fields[key] = value.split()
    return fields


def memory_kib(pid):
    """(VmHWM, VmRSS) in KiB: the peak resident size so far and the current one."""
    fields = status_fields(f"/proc/{pid}/status")
    return int(fields["VmHWM"][0]), int(fields["VmRSS"][0])


def thread_switches(pid):
    """Context switches of each thread, {thread id: (name, voluntary, involuntary)}. A thread
    that sleeps and is woken counts one voluntary switch when it goes back to sleep."""
    switches = {}
    for task in glob.glob(f"/proc/{pid}/task/*"):
        try:
            with open(task + "/comm") as f:
                name = f.read().strip()
            fields = status_fields(task + "/status")
        except FileNotFoundError:
            continue  # the thread ended meanwhile
        switches[int(os.path.basename(task))] = (name, int(fields["voluntary_ctxt_switches"][0]),
                                                 int(fields["nonvoluntary_ctxt_switches"][0]))
    return switches


def wakeups_between(before, after):
    """Switches of all threads from one thread_switches() to a later one; a thread born in
    between counts from zero. Returns (total, {thread name: count}) for the threads with any."""
    total = 0
    by_name = {}
    for tid, (name, vol, invol) in after.items():
        _, vol0, invol0 = before.get(tid, (name, 0, 0))
        count = (vol - vol0) + (invol - invol0)
        if count:
            by_name[name] = by_name.get(name, 0) + count
            total += count
    return total, by_name


def cpu_seconds(pid):
    """utime + stime of the whole process, its ended threads included, in seconds (the kernel
    gives it in clock ticks)."""
    with open(f"/proc/{pid}/stat") as f:
        # The command name in parentheses may hold spaces: count fields after its end.
        rest = f.read().rpartition(")")[2].split()
    utime, stime = int(rest[11]), int(rest[12])
    return (utime + stime) / TICKS


def cpu_run_ns(pid):
    """Time on the CPU of the threads alive now, in nanoseconds (schedstat: finer than ticks,
    but blind to threads that ended)."""
    total = 0
    for task in glob.glob(f"/proc/{pid}/task/*"):
        try:
            with open(task + "/schedstat") as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            continue
    return total
