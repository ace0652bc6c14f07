"""A private PulseAudio server with only a null sink, so that the program's beeps take the road
they take on a desktop (a playback stream on a sound server) and their cost is measured too.
It counts the playback streams it sees, one a beep."""

import os
import shutil
import subprocess
import tempfile
import threading
import time

import processes


class SoundServer:
    def __init__(self):
        self.tmp = tempfile.mkdtemp(prefix="qs-bench-sound-")
        socket = os.path.join(self.tmp, "native")
        self.env = {"PATH": "/usr/bin:/bin", "HOME": self.tmp, "XDG_RUNTIME_DIR": self.tmp,
                    "PULSE_SERVER": "unix:" + socket}
        self.streams = 0
        self._procs = []
        self._procs.append(subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
             "--load=module-null-sink sink_name=bench", "--load=module-native-protocol-unix "
             f"socket={socket} auth-anonymous=1", "--log-target=stderr", "--log-level=error"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        for _ in range(100):
            if subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        else:
            self.close()
            raise RuntimeError("the sound server did not start")
        subscriber = subprocess.Popen(["pactl", "subscribe"], env=self.env,
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._procs.append(subscriber)
        threading.Thread(target=self._count, args=(subscriber.stdout,), daemon=True).start()

    def _count(self, lines):
        for line in lines:
            if "'new' on sink-input" in line:
                self.streams += 1

    def close(self):
        for proc in reversed(self._procs):
            processes.stop(proc)
        shutil.rmtree(self.tmp, ignore_errors=True)
