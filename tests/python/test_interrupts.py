"""Ctrl-C during a long call of the module: KeyboardInterrupt arrives within a fraction
of a second, not when the call ends; an illuminant file that never comes is no wait
for ever."""
import os
import signal
import subprocess
import sys
import textwrap
import time

import pytest

# Each call runs for many seconds without an interrupt; the child prints "started" just
# before it, and the time from SIGINT to KeyboardInterrupt when it is raised.
LONG_CALLS = {
    "full_colours": "optcolour.full_colours(np.linspace(360, 830, 3_000_000))",
    "macadam_limits": "optcolour.macadam_limits(np.linspace(1, 99, 300), points=1000)",
    "inside": "optcolour.inside(np.tile([0.4, 0.4, 30], (1_000_000, 1)))",
}


def interrupted_after(call, delay=1.0):
    """Seconds from SIGINT to the child's KeyboardInterrupt."""
    child_code = textwrap.dedent(f"""
        import sys, time
        import numpy as np
        import optcolour
        optcolour.full_colours(600)
        print("started", flush=True)
        try:
            {call}
            print("finished", flush=True)
        except KeyboardInterrupt:
            print("interrupted", time.monotonic(), flush=True)
    """)
    child = subprocess.Popen([sys.executable, "-c", child_code], stdout=subprocess.PIPE, text=True)
    try:
        assert child.stdout.readline().strip() == "started"
        time.sleep(delay)
        sent = time.monotonic()
        child.send_signal(signal.SIGINT)
        answer = child.stdout.readline().split()
        child.wait(timeout=60)
    finally:
        child.kill()
    assert answer and answer[0] == "interrupted", answer
    return float(answer[1]) - sent


@pytest.mark.parametrize("name", LONG_CALLS)
def test_ctrl_c_interrupts_a_long_call_at_once(name):
    # 0.1 s is the aim; a loaded machine is given some room.
    assert interrupted_after(LONG_CALLS[name]) < 0.5


def test_an_illuminant_fifo_without_a_writer_is_no_wait(tmp_path):
    fifo = tmp_path / "lamp"
    os.mkfifo(fifo)
    child = subprocess.run([sys.executable, "-c", textwrap.dedent(f"""
        import optcolour
        try:
            optcolour.full_colours(600, illuminant={str(fifo)!r})
        except ValueError as problem:
            print(problem)
    """)], capture_output=True, text=True, timeout=60)
    assert child.stdout.strip().endswith("no wavelengths and values"), child
