"""Counts the X events that the server delivers to one client, through the RECORD extension:
the wake-ups that the X server causes, apart from those a program causes itself."""

import struct
import threading

from Xlib import display
from Xlib.ext import record

GENERIC_EVENT = 35


def event_count(data):
    """How many events a block of recorded server data holds."""
    count = 0
    offset = 0
    while offset + 32 <= len(data):
        size = 32
        if data[offset] & 0x7F == GENERIC_EVENT:
            size += 4 * struct.unpack_from("=I", data, offset + 4)[0]
        offset += size
        count += 1
    return count


class DeliveredEvents:
    """From creation to stop(): the events the server delivers to the client that owns the
    given resource (its window, say)."""

    def __init__(self, server_name, resource):
        self.count = 0
        self._lock = threading.Lock()
        self._control = display.Display(server_name)
        self._data = display.Display(server_name)
        if not self._control.has_extension("RECORD"):
            raise RuntimeError("the X server lacks the RECORD extension")
        self._context = self._control.record_create_context(
            0, [resource], [{
                "core_requests": (0, 0), "core_replies": (0, 0),
                "ext_requests": (0, 0, 0, 0), "ext_replies": (0, 0, 0, 0),
                "delivered_events": (2, 255), "device_events": (0, 0), "errors": (0, 0),
                "client_started": False, "client_died": False}])
        self._control.sync()
        self._thread = threading.Thread(target=self._record, daemon=True)
        self._thread.start()

    def _record(self):
        self._data.record_enable_context(self._context, self._take)

    def _take(self, reply):
        if reply.category == record.FromServer and not reply.client_swapped:
            with self._lock:
                self.count += event_count(reply.data)

    def read(self):
        with self._lock:
            return self.count

    def stop(self):
        self._control.record_disable_context(self._context)
        self._control.sync()
        self._thread.join(timeout=5)
        self._control.record_free_context(self._context)
        self._control.close()
        self._data.close()
