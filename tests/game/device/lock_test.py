#!/usr/bin/env python3
"""Two real games on one save folder: the second is refused, and the first plays on.

    lock_test.py EMBERHALL PLAYTEST

It starts the game in a window under Xvfb on fresh saves and, once it is ready to play, starts a second game on the
same saves where there is no window system, and a playtest on them. Both must end with status 1, the game saying why,
while the first game runs on with its files untouched. After the first game is killed with SIGKILL, the folder is free:
a new game on it is ready to play and ends with status 0.
"""

import fcntl
import os
import signal
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

from signal_test import report, start_display

READY = "The game is ready to play."
REFUSED = "Emberhall is already running on these saves."
LAUNCH_SECONDS = 60
REFUSAL_SECONDS = 30


def snapshot(folder):
    """Every entry below the folder, with the text and the time of change of each file."""
    return {str(path.relative_to(folder)): (path.read_bytes(), path.stat().st_mtime_ns) if path.is_file() else None
            for path in folder.rglob("*")}


def held(folder):
    """Whether another process holds the folder."""
    descriptor = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    try:
        fcntl.flock(descriptor, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return False
    except BlockingIOError:
        return True
    finally:
        os.close(descriptor)


class Game:
    """The real game, whose lines are read as they come."""

    def __init__(self, game, environment):
        self.process = subprocess.Popen([str(game)], cwd=game.parent, env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.lines = []
        self.ready = threading.Event()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            self.lines.append(line.rstrip("\n"))
            if READY in line:
                self.ready.set()

    def end(self, how):
        if self.process.poll() is None:
            self.process.send_signal(how)
        try:
            status = self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            status = self.process.wait()
        self.reader.join(5)
        return status


def refused(command, environment, cwd):
    """Status and output of a program that is to end at once."""
    try:
        done = subprocess.run(command, cwd=cwd, env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=REFUSAL_SECONDS)
        return done.returncode, done.stdout + done.stderr
    except subprocess.TimeoutExpired:
        return None, f"still running after {REFUSAL_SECONDS} s"


def main():
    game = Path(sys.argv[1]).resolve()
    playtest = Path(sys.argv[2]).resolve()
    failures = []
    lines = []
    with tempfile.TemporaryDirectory() as temporary:
        top = Path(temporary)
        home = top / "home"
        home.mkdir()
        folder = home / "data" / "emberhall"
        server, display = start_display(top)
        try:
            windowless = {**os.environ, "HOME": str(home), "XDG_DATA_HOME": str(home / "data"),
                          "SDL_AUDIODRIVER": "dummy"}
            windowless["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
            for name in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"):
                windowless.pop(name, None)
            windowed = {**windowless, "DISPLAY": display, "SDL_VIDEODRIVER": "x11"}

            first = Game(game, windowed)
            lines = first.lines
            if not first.ready.wait(LAUNCH_SECONDS):
                failures.append("the first game never said it was ready to play")
            else:
                before = snapshot(folder)
                if not held(folder):
                    failures.append("the first game does not hold its save folder")
                status, said = refused([str(game)], windowless, game.parent)
                if status != 1:
                    failures.append(f"a second game on the same saves ended with status {status}: {said}")
                if REFUSED not in said:
                    failures.append(f"a second game did not say \"{REFUSED}\": {said}")
                status, said = refused([str(playtest), "--saves", str(folder), "--attempts", "1"], windowless, top)
                if status != 1 or "Another game holds the saves" not in said:
                    failures.append(f"a playtest on the saves of a game was not refused (status {status}): {said}")
                if first.process.poll() is not None:
                    failures.append("the first game ended")
                if snapshot(folder) != before:
                    failures.append("the save folder changed while the first game held it")
            first.end(signal.SIGKILL)
            if held(folder):
                failures.append("the save folder is still held after the game was killed")
            again = Game(game, windowed)
            if not again.ready.wait(LAUNCH_SECONDS):
                failures.append("a game after the kill never said it was ready to play")
                lines = again.lines
            status = again.end(signal.SIGTERM)
            if status != 0:
                failures.append(f"a game after the kill ended with status {status}")
                lines = again.lines
        finally:
            server.terminate()
            server.wait()
    if failures:
        print("\n".join(lines[-30:]))
    return report(failures)


if __name__ == "__main__":
    sys.exit(main())
