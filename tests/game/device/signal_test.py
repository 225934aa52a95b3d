#!/usr/bin/env python3
"""The real game, in a window under Xvfb, ends whole on SIGTERM.

    signal_test.py EMBERHALL

It starts the game on fresh saves with the dummy sound driver, sends SIGTERM as soon as the game says it is ready to
play, and goes on sending SIGTERM and SIGINT while the game ends. The game must end with
status 0, every save file of a first launch must be there and read as a whole file, and no store may be left behind.
"""

import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

READY = "The game is ready to play."
LEFT_BEHIND = "never reached the disk"
# What a first launch has stored by the time it is ready to play.
FIRST_LAUNCH = ["Default.save", "Saves/App/Default.save", "Saves/CrossLevel/Currencies.save",
                "Saves/CrossLevel/Default.save", "Saves/CrossLevel/Talents.save", "Saves/Game/Talents.save"]
LAUNCH_SECONDS = 60
END_SECONDS = 15


def start_display(folder):
    """A display of our own; returns the server and its name. The server picks a free number itself and tells it, so
    that two tests started at once never share one, nor see the other's come and go."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1080x1920x24", "-nolisten", "tcp",
                               "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                              stderr=open(folder / "xvfb.log", "w"))
    os.close(write)
    told = b""
    deadline = time.monotonic() + 10
    with os.fdopen(read, "rb", buffering=0) as pipe:
        while not told.endswith(b"\n") and time.monotonic() < deadline:
            if not select.select([pipe], [], [], 0.1)[0]:
                continue
            chunk = pipe.read(16)
            if not chunk:
                break
            told += chunk
    if not told.strip().isdigit():
        server.kill()
        server.wait()
        raise RuntimeError("could not start Xvfb")
    return server, f":{told.strip().decode()}"


def main():
    game = Path(sys.argv[1]).resolve()
    if not shutil.which("Xvfb"):
        print("Xvfb is missing: install the xvfb package")
        print("0 passed, 1 failed")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        home = folder / "home"
        home.mkdir()
        server, display = start_display(folder)
        try:
            environment = {**os.environ, "DISPLAY": display, "HOME": str(home), "XDG_DATA_HOME": str(home / "data"),
                           "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11"}
            # Under the address sanitizer, the window system's own libraries leak at exit; the game's own memory is
            # checked by the other tests.
            environment["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
            environment.pop("WAYLAND_DISPLAY", None)
            environment.pop("XDG_RUNTIME_DIR", None)
            process = subprocess.Popen([str(game)], cwd=game.parent, env=environment, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            lines = []
            ready = threading.Event()

            def read():
                for line in process.stdout:
                    lines.append(line.rstrip("\n"))
                    if READY in line:
                        ready.set()

            reader = threading.Thread(target=read, daemon=True)
            reader.start()
            if not ready.wait(LAUNCH_SECONDS):
                failures.append("the game never said it was ready to play")
            else:
                process.send_signal(signal.SIGTERM)
            # Signals that keep coming while the game ends, up to its very last moment, must not cut the end short.
            deadline = time.monotonic() + END_SECONDS
            while process.poll() is None and time.monotonic() < deadline:
                try:
                    process.send_signal(signal.SIGINT if int(time.monotonic() * 200) % 2 else signal.SIGTERM)
                except ProcessLookupError:
                    break
                time.sleep(0.005)
            if process.poll() is None:
                process.kill()
                failures.append(f"the game did not end within {END_SECONDS} s of SIGTERM")
            status = process.wait()
            reader.join(5)
            if status != 0:
                failures.append(f"the game ended with status {status}")
            if any(LEFT_BEHIND in line for line in lines):
                failures.append("stores were left behind")
            folder = home / "data" / "emberhall"
            saves = list(folder.rglob("*.save"))
            stored = {str(path.relative_to(folder)) for path in saves}
            missing = [name for name in FIRST_LAUNCH if name not in stored]
            if missing:
                failures.append(f"saves of a first launch are missing: {missing}")
            for path in saves:
                try:
                    contents = json.loads(path.read_text())
                    if not isinstance(contents, dict) or not all("value" in entry for entry in contents.values()):
                        failures.append(f"{path.name} is not a whole save file")
                except (ValueError, UnicodeDecodeError) as error:
                    failures.append(f"{path.relative_to(home)} does not read: {error}")
            leftovers = [path for path in home.rglob("*") if path.name.endswith(".new") or path.name == "Stores.group"]
            if leftovers:
                failures.append(f"half-done stores are left: {[str(p.relative_to(home)) for p in leftovers]}")
            if failures:
                print("\n".join(lines[-30:]))
        finally:
            server.terminate()
            server.wait()
    return report(failures)


def report(failures):
    """Prints the failures and the count of this one test; returns the exit status."""
    for failure in failures:
        print(failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
