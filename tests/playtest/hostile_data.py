#!/usr/bin/env python3
"""Hostile data files, each laid into a fresh copy of the shipped data and played through the playtest's --assets under
a memory limit and a time limit. Each must end the launch with the status it names, at the file and line it names,
long before it takes the machine's memory or minutes of its time; data that is sound must play.

    hostile_data.py --playtest P [--memory-limit-mb M] [--jobs J] [--only NAME]

Prints one line per failure and closes with "N passed, N failed"; its status is 1 when anything failed.
"""

import argparse
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# The shipped check takes well under a second, and one attempt at a level a few; even under the sanitizers, a file
# that makes the game work longer than this is a fault.
REFUSAL_SECONDS = 120
PLAY_SECONDS = 300
# However long a value that it quotes, a refusal is one short line.
LONGEST_REFUSAL = 320
SLIME = "configs/enemies/slime.yaml"


def write(assets, name, text):
    path = assets / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(text.encode() if isinstance(text, str) else text)


def replace(path, link_to=None, fifo=False, folder=False):
    path.unlink()
    if fifo:
        os.mkfifo(path)
    elif folder:
        path.mkdir()
    else:
        path.symlink_to(link_to)


def aliases(name, times):
    return "[" + ", ".join([f"*{name}"] * times) + "]"


def laughs_in_anchors(assets):
    """3 KB: a few levels of aliases make 10 MB of text, then 98 anchors nested round it each keep their own copy."""
    lines = ["partial: true", f"a: &a \"{'x' * 1000}\"", f"b: &b {aliases('a', 15)}", f"c: &c {aliases('b', 15)}",
             f"d: &d {aliases('c', 15)}"]
    inner = aliases("d", 3)
    lines.append("nest: " + "".join(f"&n{i} [" for i in range(98)) + inner + "]" * 98)
    write(assets, "configs/hostile/laughs.yaml", "\n".join(lines) + "\n")


def anchors_without_aliases(assets):
    """118 KB of anchors nested 98 deep, 400 numbers at each level, and not one alias."""
    level = ", ".join(["1"] * 400)
    text = "partial: true\nnest: " + "".join(f"&n{i} [{level}, " for i in range(98)) + "1" + "]" * 98 + "\n"
    write(assets, "configs/hostile/nest.yaml", text)


def many_partial_floods(assets):
    """60 partial files of 16 KB, each standing for 14 MB of text."""
    for n in range(60):
        write(assets, f"configs/hostile/part{n:02}.yaml",
              f"partial: true\ns: &s \"{'x' * 14000}\"\nbig: {aliases('s', 1000)}\n")


def chain_of_bases(assets):
    """16 files of 224 KB, each extending the next and adding 18,000 keys of its own."""
    for n in range(16):
        head = f"extends: configs/hostile/chain{n + 1:02}\n" if n < 15 else "type: EnemyConfig\n"
        write(assets, f"configs/hostile/chain{n:02}.yaml", head + "".join(f"k{n:02}{k:05}: 1\n" for k in range(18000)))


def templates_within_templates(assets):
    """Five levels of templates, each holding 40 of the next: a few hundred bytes that stand for 100 million objects."""
    for n in range(5):
        children = ", ".join(f"{{name: C{c}, template: templates/hostile/t{n + 1}}}" for c in range(40))
        write(assets, f"templates/hostile/t{n}.yaml", f"name: T{n}\nchildren: [{children}]\n" if n < 4 else "name: T4\n")


def fifo(assets):
    replace(assets / SLIME, fifo=True)


def link_to_zero(assets):
    replace(assets / SLIME, link_to="/dev/zero")


# Lines like those of /etc/passwd, which YAML folds into one long value.
ACCOUNTS = [f"user{n}:x:{n}:{n}:User {n}:/home/user{n}:/bin/sh" for n in range(40)]


def link_to_accounts(assets):
    """A link to a file of accounts outside the data."""
    (assets.parent / "passwd").write_text("\n".join(ACCOUNTS) + "\n")
    replace(assets / SLIME, link_to=assets.parent / "passwd")


def link_to_nothing(assets):
    replace(assets / SLIME, link_to="gone.yaml")


def a_folder(assets):
    replace(assets / SLIME, folder=True)


def link_to_large_file(assets):
    large = assets / "configs/hostile/large.bin"
    large.parent.mkdir(parents=True)
    with open(large, "wb") as stream:
        stream.truncate(1 << 30)
    replace(assets / SLIME, link_to=large)


def a_long_key(assets):
    """An explicit key, since the parser takes plain keys of at most 1 KB."""
    write(assets, SLIME, (assets / SLIME).read_text() + f"? {'k' * 100000}\n: 1\n")


def line_ends(end):
    def change(assets):
        text = (assets / SLIME).read_text().replace("damage: 12", "damage: lots")
        write(assets, SLIME, text.replace("\n", end))
    return change


def replace_in(name, old, new):
    def change(assets):
        text = (assets / name).read_bytes()
        assert old in text, f"no {old!r} in {name}"
        write(assets, name, text.replace(old, new, 1))
    return change


def an_enemy_copied(assets):
    """A new enemy made from a copy of the imp, its id left as it was, and placed in a wave of the cellar."""
    write(assets, "configs/enemies/ghoul.yaml", (assets / "configs/enemies/imp.yaml").read_bytes())
    replace_in("configs/rooms/cellar.yaml", b"configs/enemies/imp, amount: 7", b"configs/enemies/ghoul, amount: 7")(assets)


def every_file_with(end):
    def change(assets):
        for path in assets.rglob("*.yaml"):
            path.write_bytes(path.read_bytes().replace(b"\n", end))
    return change


COIN = "sprites/icons/coin.svg"


def picture(inside):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">{inside}</svg>'


def zigzag(segments):
    """Lines from one side of the picture to the other, each of which the painter crosses on every row."""
    return "".join(f" L{n * 37 % 65} {n * 91 % 65}" for n in range(segments))


def coin_of_many_segments(assets):
    """1.3 MB of 200,000 path segments, within what a file other than YAML may hold: it took the old game minutes to
    paint."""
    write(assets, COIN, picture(f'<path d="M32 4{zigzag(200000)}z" fill="#ffc531"/>'))


def coin_of_short_segments(assets):
    """53 KB of 8,000 segments: small on the disk, slow to paint."""
    write(assets, COIN, picture(f'<path d="M32 4{zigzag(8000)}z" fill="#ffc531"/>'))


def coin_of_many_elements(assets):
    write(assets, COIN, picture('<circle r="1"/>' * 3000))


# A chain of bases merged one key at a time, rather than through an index of the keys, takes two minutes here; through
# the index, a second or so.
CHAIN_SECONDS = 30

# name, change, status, file and line, what the message says, and seconds allowed where they are fewer than the rest
CASES = [
    ("nested anchors round aliases", laughs_in_anchors, 2, "configs/hostile/laughs.yaml:6", "grows past"),
    ("nested anchors alone", anchors_without_aliases, 2, "configs/hostile/nest.yaml:2", "grows past"),
    ("60 partial floods", many_partial_floods, 2, "configs/hostile/part02.yaml:1", "all the data together grows past"),
    ("a chain of 16 bases", chain_of_bases, 2, "configs/hostile/chain15.yaml:2", "unknown field", CHAIN_SECONDS),
    ("templates within templates", templates_within_templates, 2, "templates/hostile/t0.yaml:1",
     "all the data together grows past"),
    ("a FIFO", fifo, 2, SLIME + ":1", "a FIFO"),
    ("a link to /dev/zero", link_to_zero, 2, SLIME + ":1", "a link to a character device"),
    ("a link to a file of accounts", link_to_accounts, 2, SLIME + ":1",
     f"expected a map, found \"{' '.join(ACCOUNTS)[:60]}...\""),
    ("a link to nothing", link_to_nothing, 2, SLIME + ":1", "a link to nothing"),
    ("a folder", a_folder, 2, SLIME + ":1", "a folder"),
    ("a link to a file of 1 GB", link_to_large_file, 2, SLIME + ":1", "256 KB"),
    ("a key of 100 KB", a_long_key, 2, SLIME + ":10", "unknown field"),
    ("CR line ends", line_ends("\r"), 2, SLIME + ":6", "expected a number"),
    ("CRLF line ends", line_ends("\r\n"), 2, SLIME + ":6", "expected a number"),
    ("every file with CR line ends", every_file_with(b"\r"), 0, None, None),
    ("a coin of 200,000 segments", coin_of_many_segments, 2, COIN + ":1", "the picture holds 1299 KB, more than the 64 KB"),
    ("a coin of 8,000 segments", coin_of_short_segments, 2, COIN + ":1", "more than 4000 segments"),
    ("a coin of 3,000 circles", coin_of_many_elements, 2, COIN + ":1", "more than 1000 elements"),
    ("a talent id that is not UTF-8", replace_in("configs/talents/talents.yaml", b"id: might", b"id: mi\xffght"), 2,
     "configs/talents/talents.yaml:15", "is not UTF-8"),
    ("a level id that is not UTF-8", replace_in("configs/levels/hall.yaml", b"id: hall", b"id: ha\xc3ll"), 2,
     "configs/levels/hall.yaml:4", "is not UTF-8"),
    ("an enemy copied with its id", an_enemy_copied, 2, "configs/enemies/ghoul.yaml:3",
     "two enemies have the id \"imp\": this one and configs/enemies/imp"),
    ("the id of a later level", replace_in("configs/levels/hall.yaml", b"id: hall", b"id: cellar"), 2,
     "configs/levels/hall.yaml:4", "two levels have the id \"cellar\": this one and configs/levels/cellar"),
    ("a talent listed twice", replace_in("configs/talents/all.yaml", b"talents#ward", b"talents#ward\n  - configs/talents/talents#vigor"),
     2, "configs/talents/all.yaml:12", "configs/talents/talents#vigor stands twice in the list of talents"),
]


def run_case(options, shipped, case):
    name, change, status, where, says = case[:5]
    with tempfile.TemporaryDirectory() as folder:
        assets = Path(folder) / "assets"
        shutil.copytree(shipped, assets, symlinks=False)
        change(assets)
        memory = options.memory_limit_mb << 20
        limit = (lambda: resource.setrlimit(resource.RLIMIT_AS, (memory, memory))) if memory else None
        command = [str(options.playtest), "--saves", str(Path(folder) / "saves"), "--attempts", "1",
                   "--assets", str(assets)]
        allowed = case[5] if len(case) > 5 else PLAY_SECONDS if status == 0 else REFUSAL_SECONDS
        start = time.monotonic()
        try:
            done = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=allowed,
                                  preexec_fn=limit)
        except subprocess.TimeoutExpired:
            return f"{name}: still running after {allowed} s"
        seconds = time.monotonic() - start
    faults = re.findall(r"^\S*assets/(\S+:\d+): (.*)$", done.stderr, re.MULTILINE)
    said = f"status {done.returncode} in {seconds:.1f} s: " + (
        f"{faults[0][0]}: {faults[0][1]}" if faults else " | ".join(done.stderr.strip().splitlines()[-2:]))
    if options.verbose:
        print(f"{name}: {said}")
    if done.returncode != status:
        return f"{name}: expected status {status}, got {said}"
    if where and (not faults or faults[0][0] != where or says not in faults[0][1]):
        return f"{name}: expected {where}: ...{says}..., got {said}"
    if faults and len(faults[0][1]) > LONGEST_REFUSAL:
        return f"{name}: the refusal quotes {len(faults[0][1])} characters: {said[:300]}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", required=True, type=Path)
    parser.add_argument("--jobs", type=int, default=4)
    # As in the data soak: far above what the game needs, far below what a flood takes. 0 sets no limit, for a build
    # with sanitizers, which reserve more address space than that.
    parser.add_argument("--memory-limit-mb", type=int, default=1024)
    parser.add_argument("--only", help="run only the case of that name")
    parser.add_argument("--verbose", action="store_true", help="say what the game did in each case")
    options = parser.parse_args()
    shipped = options.playtest.resolve().parent / "assets"
    cases = [case for case in CASES if not options.only or case[0] == options.only]
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        failures = [failure for failure in pool.map(lambda case: run_case(options, shipped, case), cases) if failure]
    for failure in failures:
        print(failure)
    print(f"{len(cases) - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
