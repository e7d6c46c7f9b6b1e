"""One queue for every render on the machine, whichever checkout asks for it."""

import fcntl
import os
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from pathlib import Path

CORES = os.cpu_count() or 1
_FOLDER = Path(tempfile.gettempdir()) / "velmarine-art-slots"

# How many of the slots each kind of render may use, so that quick work never queues behind slow work. Every render
# has one thread. There are more slots than cores because POV-Ray sleeps through the first 0.7 s of every run.
LONG, SHORT, URGENT = max(1, CORES - 2), CORES + 3, 2 * CORES + 3
_first_in_line = {kind: threading.Lock() for kind in (LONG, SHORT, URGENT)}


def _try_to_lock(index):
    file = open(_FOLDER / str(index), "w")
    try:
        fcntl.flock(file, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return file
    except BlockingIOError:
        file.close()
        return None


@contextmanager
def slot(kind):
    """Waits for a free slot, and holds it."""
    _FOLDER.mkdir(exist_ok=True)
    indices = range(kind - 1, -1, -1)
    with _first_in_line[kind]:
        while not (held := next(filter(None, map(_try_to_lock, indices)), None)):
            time.sleep(0.05)
    with held:
        yield


def in_parallel(function, items):
    """Like map(), on threads: the work is nearly all waiting for renders."""
    with ThreadPoolExecutor(2 * CORES) as pool:
        return list(pool.map(function, items))
