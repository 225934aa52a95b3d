#!/usr/bin/env python3
"""Hard use of the game through the playtest: long monkey play, kills at random moments, and damaged data.

    soak.py monkey    --playtest P [--count N] [--jobs J]   N attempts by the monkey over many seeds and frame rates
    soak.py kills     --playtest P [--count N]              N SIGKILLs at random moments, each followed by a restart
    soak.py mutations --playtest P [--count N] [--jobs J] [--memory-limit-mb M]
                                                            N random changes to the data files (some emptied whole) or
                                                            to played saves

Each prints one line per failure and closes with "N passed, N failed"; its status is 1 when anything failed.
"""

import argparse
import json
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Game seconds pass far faster than real ones here, so a stuck attempt ends long before this.
ATTEMPT_TIMEOUT_SECONDS = 600
FRAME_RATES = [60, 60, 60, 20, 144]


def run_playtest(playtest, saves, seed, attempts, extra=(), timeout=ATTEMPT_TIMEOUT_SECONDS, memory=None):
    command = [str(playtest), "--saves", str(saves), "--seed", str(seed), "--attempts", str(attempts), *extra]
    limit = (lambda: resource.setrlimit(resource.RLIMIT_AS, (memory, memory))) if memory else None
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=timeout, preexec_fn=limit)
    except subprocess.TimeoutExpired:
        return None, "", "hung"
    return done.returncode, done.stdout, done.stderr


def describe_status(status):
    if status is None:
        return "hung"
    if status < 0:
        return f"died of {signal.Signals(-status).name}"
    return f"status {status}"


def last_lines(text, count=3):
    return " | ".join(text.strip().splitlines()[-count:])


# --- monkey -------------------------------------------------------------------------------------------------------

def monkey(options):
    """Each job plays a few attempts from fresh saves, so the seeds reach every level and every kind of room."""
    attempts_per_job = 5
    jobs = [(seed, FRAME_RATES[seed % len(FRAME_RATES)]) for seed in range(1, options.count // attempts_per_job + 1)]

    def play(job):
        seed, fps = job
        with tempfile.TemporaryDirectory() as saves:
            status, out, err = run_playtest(options.playtest, saves, seed, attempts_per_job,
                                            ["--player", "monkey", "--fps", str(fps)])
        results = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
        if status != 0 or len(results) != attempts_per_job:
            return f"seed {seed} at {fps} fps: {describe_status(status)} after {len(results)} attempts: {last_lines(err)}"
        return None

    return report(map_jobs(play, jobs, options.jobs), len(jobs))


# --- kills --------------------------------------------------------------------------------------------------------

def read_save(path):
    """The typed values of one save file, by key; a file that is not whole is an error."""
    if not path.exists():
        return {}
    with open(path) as stream:
        return {key: entry["value"] for key, entry in json.load(stream).items()}


def progress(saves):
    """What must never go back: how far the levels got, and every talent's level."""
    cross = read_save(saves / "Saves/CrossLevel/Default.save")
    talents = read_save(saves / "Saves/Game/Talents.save")
    draws = read_save(saves / "Saves/CrossLevel/Talents.save")
    for name in ["Currencies.save", "SlotMachine.save", "DeathPlaces.save"]:
        read_save(saves / "Saves/CrossLevel" / name)
    facts = {"LevelIndex": cross.get("LevelIndex", 0), "DrawsCount": draws.get("DrawsCount", 0)}
    facts.update({f"talent {key}": value for key, value in talents.items() if isinstance(value, int)})
    return facts


def went_back(before, after):
    return [f"{key} {value} -> {after.get(key, 0)}" for key, value in before.items() if after.get(key, 0) < value]


def kills(options):
    failures = []
    chance = random.Random(options.seed)
    with tempfile.TemporaryDirectory() as folder:
        saves = Path(folder)
        known = progress(saves)
        for kill in range(1, options.count + 1):
            command = [str(options.playtest), "--saves", str(saves), "--seed", str(kill), "--attempts", "1000"]
            game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            try:
                game.wait(timeout=chance.uniform(0.05, 2.5))
                failures.append(f"kill {kill}: the game ended by itself with {describe_status(game.returncode)}: "
                                f"{last_lines(game.stderr.read())}")
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                game.wait()
            complaints = [line for line in game.stderr.read().splitlines() if "Save file" in line or "[Error]" in line]
            if complaints:
                failures.append(f"kill {kill}: at the restart before it: {complaints[0]}")
            try:
                now = progress(saves)
            except (ValueError, KeyError, TypeError) as error:
                failures.append(f"kill {kill}: a save file is not whole: {error}")
                break
            lost = went_back(known, now)
            if lost:
                failures.append(f"kill {kill}: progress went back: {', '.join(lost)}")
            known = now
        status, out, err = run_playtest(options.playtest, saves, 0, 1)
        if status != 0:
            failures.append(f"after the last kill the game played with {describe_status(status)}: {last_lines(err)}")
    for failure in failures:
        print(failure)
    print(f"kills: {options.count - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


# --- mutations ----------------------------------------------------------------------------------------------------

NUMBER = re.compile(r"(?<![\w.])-?\d+(\.\d+)?(?![\w.])")
DATA_FAULT = re.compile(r"^\S*assets/\S+\.\w+:\d+: ", re.MULTILINE)
SAVE_SHARE = 0.3
ODD_VALUES = ["0", "-1", "1e9", "-1e9", "0.0001", "nan", "x", "[]", "{}", "''", "none", "true"]
EMPTIED = "emptied the file"


def mutate(text, chance):
    """One small change of the kind a designer's slip makes."""
    lines = text.splitlines(keepends=True)
    if not lines:
        return "x: [", "filled an empty file"
    row = chance.randrange(len(lines))
    kind = chance.choice(["number", "number", "number", "value", "delete", "duplicate", "cut", "indent", "char", "empty"])
    if kind == "empty":
        return "{}\n", EMPTIED
    if kind == "number":
        found = list(NUMBER.finditer(text))
        if found:
            match = chance.choice(found)
            value = chance.choice(ODD_VALUES[:6] + [str(chance.randint(-3, 300))])
            return text[:match.start()] + value + text[match.end():], f"number {match.group()} -> {value}"
        kind = "value"
    if kind == "value" and ":" in lines[row]:
        head = lines[row].split(":", 1)[0]
        value = chance.choice(ODD_VALUES)
        lines[row] = f"{head}: {value}\n"
        return "".join(lines), f"line {row + 1} value -> {value}"
    if kind == "delete" or kind == "value":
        del lines[row]
        return "".join(lines), f"deleted line {row + 1}"
    if kind == "duplicate":
        lines.insert(row, lines[row])
        return "".join(lines), f"doubled line {row + 1}"
    if kind == "cut":
        at = chance.randrange(len(text))
        return text[:at], f"cut at byte {at}"
    if kind == "indent":
        lines[row] = "   " + lines[row]
        return "".join(lines), f"indented line {row + 1}"
    at = chance.randrange(len(text))
    return text[:at] + chance.choice(["{", "]", ":", "\"", "\t", "\x00", "é"]) + text[at:], f"a stray character at {at}"


# Each lies outside what any saved number can hold in play.
SAVE_ODD_VALUES = [10**9, -10**9, 2147483647, -2147483648, 3.4e38, -3.4e38]
SAVE_EXTRA_KEYS = 40000


def mutate_save(text, chance):
    """One damage of the kind a hand edit makes to a save file: an impossible value, a key given twice, or a file grown
    far larger than the game writes. Each is reported as damage and leaves the rest of the saves as they were."""
    contents = json.loads(text)
    numbers = [key for key, entry in contents.items()
               if isinstance(entry["value"], (int, float)) and not isinstance(entry["value"], bool)]
    kind = chance.choice(["value", "value", "twice", "large"] if numbers else ["twice", "large"])
    if kind == "value":
        key, value = chance.choice(numbers), chance.choice(SAVE_ODD_VALUES)
        contents[key]["value"] = value
        return json.dumps(contents), key, f"{key} -> {value}"
    if kind == "twice":
        key = chance.choice(sorted(contents))
        return text[:text.rindex("}")] + f", {json.dumps(key)}: {json.dumps(contents[key])}}}", key, f"{key} twice"
    contents.update({f"extra{n}": {"type": "int", "value": 0} for n in range(SAVE_EXTRA_KEYS)})
    return json.dumps(contents), None, "grown far too large"


def save_trial(options, played, number, chance):
    """Damages one save file of a played game, then plays on from there."""
    with tempfile.TemporaryDirectory() as folder:
        saves = Path(folder) / "saves"
        shutil.copytree(played, saves)
        chosen = chance.choice(sorted(path.relative_to(saves) for path in saves.rglob("*.save")))
        changed, key, how = mutate_save((saves / chosen).read_text(), chance)
        known = progress(saves)
        (saves / chosen).write_text(changed)
        status, out, err = run_playtest(options.playtest, saves, number, 1, timeout=300)
        lost = went_back({name: value for name, value in known.items() if name not in (key, f"talent {key}")},
                         progress(saves) if status is not None else known)
    where = f"saves {chosen} ({how})"
    if status != 0:
        return status, f"{where}: {describe_status(status)}: {last_lines(err)}"
    if lost:
        return status, f"{where}: progress went back: {', '.join(lost)}"
    # A level's own file is read only as that level is played.
    if chosen.name != "LevelDefault.save" and f"Save file {chosen}" not in err:
        return status, f"{where}: played on without a word about the damage"
    return status, None


# What a hostile hand or a bad tool can leave in the save folder. Each is named at start and set aside, never read as a
# file, never left to hang the game or take its memory; a maximum that the data has lowered since is no damage at all.
HOSTILE_SAVE_SHARE = 0.15
HOSTILE_SAVE_TIMEOUT_SECONDS = 120


def replace_with(path, make):
    """A new entry at the path: the old one may share its contents with the previous version on the disk."""
    if path.is_symlink() or path.exists():
        path.unlink()
    make(path)


def fifo(path):
    os.mkfifo(path)


def link_to_device(path):
    path.symlink_to("/dev/zero")


def sparse(path):
    with open(path, "wb") as stream:
        stream.truncate(2 << 30)


def garbage(path):
    path.write_text('{"cut')


NOT_A_SAVE = {"a FIFO": fifo, "a link to /dev/zero": link_to_device, "a sparse file of 2 GB": sparse,
              "garbage": garbage}


def damage_versions(saves, chance):
    """A file, its previous version or both made into something that is no save; returns how, and what is named."""
    chosen = chance.choice(sorted(path.relative_to(saves) for path in saves.rglob("*.save")
                                  if path.name != "LevelDefault.save"))
    versions = chance.choice([[""], [".previous"], ["", ".previous"]])
    how = chance.choice(sorted(NOT_A_SAVE))
    for ending in versions:
        replace_with(saves / f"{chosen}{ending}", NOT_A_SAVE[how])
    return f"{' and '.join(f'{chosen}{ending}' for ending in versions)} made {how}", chosen, \
        [f"Save file {chosen}{ending} is" for ending in versions], "" in versions


def unknown_level_id(saves, chance):
    chosen = Path("Saves/CrossLevel/Default.save")
    contents = json.loads((saves / chosen).read_text())
    contents["LastCompletedLevelId"] = {"type": "string", "value": chance.choice(["3", "level-99", "Level_01_01"])}
    replace_with(saves / chosen, lambda path: path.write_text(json.dumps(contents)))
    return "a last completed level that names no level", chosen, \
        [f'Save file {chosen} is damaged at "LastCompletedLevelId"'], False


def hostile_save_trial(options, played, number, chance):
    """Plays on from a played save folder that a hostile hand has changed, or with the talents' maximum lowered."""
    with tempfile.TemporaryDirectory() as folder:
        saves = Path(folder) / "saves"
        shutil.copytree(played, saves)
        extra = []
        if chance.random() < 0.3:
            # Lowering a maximum is a change of balance: the player keeps what was paid for, without a word.
            shipped = Path(options.playtest).resolve().parent / "assets"
            assets = Path(folder) / "assets"
            shutil.copytree(shipped, assets)
            settings = assets / "Settings/TalentsSettings.yaml"
            settings.write_text(re.sub(r"^maxTalentLevel: \d+", "maxTalentLevel: 1", settings.read_text(),
                                       flags=re.MULTILINE))
            talents = Path("Saves/Game/Talents.save")
            contents = json.loads((saves / talents).read_text()) if (saves / talents).exists() else {}
            levels = [key for key, entry in contents.items() if entry["type"] == "int"]
            key = chance.choice(levels) if levels else "echo"
            contents[key] = {"type": "int", "value": 3}
            replace_with(saves / talents, lambda path: path.write_text(json.dumps(contents)))
            how, chosen, named, current_damaged = f"talent {key} at 3 with maxTalentLevel 1", talents, [], False
            extra = ["--assets", str(assets)]
        else:
            how, chosen, named, current_damaged = chance.choice([damage_versions, unknown_level_id])(saves, chance)
        known = progress(saves) if not current_damaged else {}
        status, out, err = run_playtest(options.playtest, saves, number, 1, extra,
                                        timeout=HOSTILE_SAVE_TIMEOUT_SECONDS, memory=options.memory_limit_mb << 20)
        where = f"saves {how}"
        if status != 0:
            return status, f"{where}: {describe_status(status)}: {last_lines(err)}"
        left = [f"{chosen}{ending}" for ending in ["", ".previous"]
                if (saves / f"{chosen}{ending}").is_symlink() or
                (saves / f"{chosen}{ending}").exists() and not (saves / f"{chosen}{ending}").is_file()]
        if left:
            return status, f"{where}: left in place: {', '.join(left)}"
        lost = went_back(known, progress(saves))
    if lost:
        return status, f"{where}: progress went back: {', '.join(lost)}"
    unsaid = [line for line in named if line not in err]
    if unsaid:
        return status, f"{where}: played on without \"{unsaid[0]}\": {last_lines(err)}"
    if not named and "Save file" in err:
        return status, f"{where}: taken as damage: {last_lines(err)}"
    return status, None


# Changes that a slip cannot make but a bad tool or a hostile file can: each must be refused at start, at the file it
# was made in, before it takes the memory or the time of the machine.
def flood_aliases(text, chance):
    """Each level aliases the one before ten times: a few lines that stand for gigabytes."""
    levels = chance.randint(6, 8)
    lines = [f"laugh0: &laugh0 \"{'x' * 20000}\""]
    lines += [f"laugh{i}: &laugh{i} [{', '.join([f'*laugh{i - 1}'] * 10)}]" for i in range(1, levels + 1)]
    return text + "\n" + "\n".join(lines) + "\n", f"aliases that stand for 20 KB times 10^{levels}"


def nest_deeply(text, chance):
    depth = chance.randint(101, 50000)
    return f"{text}\nnested: {'[' * depth}{']' * depth}\n", f"lists nested {depth} deep"


def grow_past_limit(text, chance):
    return text + "\n" + "# filler\n" * (40000 + chance.randrange(100000)), "grown past 256 KB"


def misspell_type(text, chance):
    if not re.search(r"^type:", text, re.MULTILINE):
        return None
    slip = chance.choice(["tipe", "typ", "Type", "types"])
    return re.sub(r"^type:", f"{slip}:", text, count=1, flags=re.MULTILINE), f"type spelt {slip}"


def empty_scene(text, chance):
    return chance.choice(["{}", "name: Empty\n", "{}\n" + text]), "emptied"


def tune_beyond_play(text, chance):
    found = [match for match in NUMBER.finditer(text) if not text[:match.start()].rstrip().endswith("[")]
    if not found:
        return None
    match = chance.choice(found)
    value = chance.choice(["3e38", "1e-45", "2147483647", "-2147483648", "1e30"])
    return text[:match.start()] + value + text[match.end():], f"number {match.group()} -> {value}"


def nest_anchors(text, chance):
    """Anchors nested round each other, each keeping its own copy of all that stands inside it: around plain values,
    or around aliases that stand for megabytes."""
    if chance.random() < 0.5:
        depth = chance.randint(60, 98)
        level = ", ".join(["1"] * chance.randint(200, 400))
        nest = "".join(f"&nest{i} [{level}, " for i in range(depth)) + "1" + "]" * depth
        return f"{text}\nnest: {nest}\n", f"{depth} anchors nested round plain values"
    laughs = [f"laugh: &laugh \"{'x' * 1000}\"", f"laughs: &laughs [{', '.join(['*laugh'] * 15)}]",
              f"more: &more [{', '.join(['*laughs'] * 15)}]"]
    depth = chance.randint(90, 98)
    nest = "".join(f"&nest{i} [" for i in range(depth)) + f"[{', '.join(['*more'] * 60)}]" + "]" * depth
    return text + "\n" + "\n".join(laughs) + f"\nnest: {nest}\n", f"{depth} anchors nested round 13 MB of aliases"


CHAIN_FOLDER = "soak"


def chain_bases(text, chance):
    """A chain of bases, each of 180 KB with keys of its own and extending the next, under this config; or, under a
    template, templates five deep that each hold 40 of the next. Each must take neither the memory nor minutes."""
    if not re.search(r"^type:", text, re.MULTILINE):
        count = 40
        files = {f"templates/{CHAIN_FOLDER}/t{n}.yaml": f"name: T{n}\nchildren: [" + ", ".join(
            f"{{name: C{c}, template: templates/{CHAIN_FOLDER}/t{n + 1}}}" for c in range(count)) + "]\n"
            for n in range(4)}
        files[f"templates/{CHAIN_FOLDER}/t4.yaml"] = "name: T4\n"
        return text, f"beside it, templates five deep, each holding {count} of the next", files
    length = chance.randint(4, 16)
    files = {}
    last = re.search(r"^type:.*$", text, re.MULTILINE).group()
    for n in range(length):
        head = f"extends: configs/{CHAIN_FOLDER}/base{n + 1}\n" if n + 1 < length else last + "\n"
        files[f"configs/{CHAIN_FOLDER}/base{n}.yaml"] = "partial: true\n" + head + "".join(
            f"b{n}k{key}: 1\n" for key in range(16000))
    changed = re.sub(r"^(type:.*)$", rf"\1\nextends: configs/{CHAIN_FOLDER}/base0", text, count=1,
                     flags=re.MULTILINE)
    return changed, f"extends a chain of {length} bases of 180 KB", files


def give_id_twice(text, chance):
    """A level or talent takes the id of one before it, which play would mix up with that one."""
    ids = list(re.finditer(r"^(\s*)id: (\S+)$", text, re.MULTILINE))
    if len(ids) >= 2:
        taken, giver = chance.choice(ids[1:]), ids[0]
    elif ids and re.search(r"^type: LevelConfig$", text, re.MULTILINE) and ids[0].group(2) != "hall":
        # The first level of the shipped group.
        taken, giver = ids[0], None
    else:
        return None
    twin = giver.group(2) if giver else "hall"
    changed = text[:taken.start()] + f"{taken.group(1)}id: {twin}" + text[taken.end():]
    return changed, f"id {taken.group(2)} -> {twin}, given twice"


def place_far(text, chance):
    """Moves a part of a template out of any room, where nothing can reach it."""
    found = list(re.finditer(r"\bposition: \[[^\]]*\]", text))
    if not found or re.search(r"^partial: true$", text, re.MULTILINE):
        return None
    match = chance.choice(found)
    far = chance.choice(["[0, 1e6, 0]", "[1e20, 0, 0]", "[0, 0, 3e38]", "[-1e6, 0, 0]"])
    return text[:match.start()] + f"position: {far}" + text[match.end():], f"placed at {far}"


# What each hostile change applies to, and whether the change alone must be refused at start.
HOSTILE = [
    (flood_aliases, "", True),
    (nest_deeply, "", True),
    (grow_past_limit, "", True),
    (misspell_type, "configs/", True),
    (empty_scene, "scenes/", True),
    (tune_beyond_play, "configs/", False),
    (nest_anchors, "", True),
    # Its refusal may name the file or any that it adds.
    (chain_bases, "", True),
    (give_id_twice, "configs/levels/", True),
    (give_id_twice, "configs/talents/", True),
    (place_far, "templates/", True),
]


def hostile_change(path, chosen, chance):
    """A change from HOSTILE that fits the file, or a link to itself; None when none fits."""
    if chance.random() < 0.1:
        path.unlink()
        path.symlink_to(path.name)
        return "made a link to itself", True
    change, folder, refused = chance.choice(HOSTILE)
    if not str(chosen).startswith(folder):
        return None
    changed = change(path.read_text(), chance)
    if changed is None:
        return None
    path.write_text(changed[0])
    # A change may also add files of its own, named from the data's folder.
    assets = Path(str(path)[:-len(str(chosen))])
    for name, text in (changed[2] if len(changed) > 2 else {}).items():
        (assets / name).parent.mkdir(parents=True, exist_ok=True)
        (assets / name).write_text(text)
    return changed[1], refused


def mutations(options):
    shipped = Path(options.playtest).resolve().parent / "assets"
    files = sorted(path.relative_to(shipped) for path in shipped.rglob("*.yaml"))
    played = Path(tempfile.mkdtemp())
    if run_playtest(options.playtest, played, options.seed, 1)[0] != 0:
        print("the shipped game did not play an attempt for the saves to damage")
        return 1

    def trial(number):
        chance = random.Random(options.seed * 100003 + number)
        if chance.random() < HOSTILE_SAVE_SHARE:
            return hostile_save_trial(options, played, number, chance)
        if chance.random() < SAVE_SHARE:
            return save_trial(options, played, number, chance)
        chosen = chance.choice(files)
        with tempfile.TemporaryDirectory() as folder:
            assets = Path(folder) / "assets"
            shutil.copytree(shipped, assets, symlinks=False)
            hostile = hostile_change(assets / chosen, chosen, chance) if number % 3 == 0 else None
            if hostile:
                how, refused = hostile
            else:
                changed, how = mutate((assets / chosen).read_text(), chance)
                (assets / chosen).write_text(changed)
                refused = False
            status, out, err = run_playtest(options.playtest, Path(folder) / "saves", number, 1,
                                            ["--assets", str(assets)], timeout=300,
                                            memory=options.memory_limit_mb << 20)
        where = f"{chosen} ({how})"
        if status is None or status < 0:
            return status, f"{where}: {describe_status(status)}: {last_lines(err)}"
        named = re.search(rf"^\S*assets/{re.escape(str(chosen))}:\d+: ", err, re.MULTILINE)
        named = named or re.search(rf"^\S*assets/\w+/{CHAIN_FOLDER}/\S+:\d+: ", err, re.MULTILINE)
        if refused and (status != 2 or not named):
            return status, f"{where}: not refused at start at its own file: {describe_status(status)}: {last_lines(err, 1)}"
        # A change can leave its own file sound and break a file that uses it; that one is named then.
        if status == 2 and not DATA_FAULT.search(err):
            return status, f"{where}: status 2 without naming a file and line: {last_lines(err, 1)}"
        if status not in (0, 1, 2):
            return status, f"{where}: {describe_status(status)}: {last_lines(err)}"
        # Whatever an emptied file leaves out is either not needed or refused at start, never found missing in play.
        if status == 1 and how == EMPTIED:
            return status, f"{where}: played with an error: {last_lines(err, 2)}"
        if status == 1 and options.verbose:
            print(f"{where}: played with an error: {last_lines(err, 2)}")
        return status, None

    outcomes = map_jobs(trial, range(1, options.count + 1), options.jobs)
    shutil.rmtree(played)
    print("played: {}, played with an error logged: {}, refused at start: {}".format(
        *(sum(1 for outcome in outcomes if outcome[0] == status) for status in (0, 1, 2))))
    return report([failure for _, failure in outcomes], options.count)


# --- common -------------------------------------------------------------------------------------------------------

def map_jobs(work, jobs, parallel):
    with ThreadPoolExecutor(max_workers=parallel) as pool:
        return list(pool.map(work, jobs))


def report(outcomes, total):
    failures = [outcome for outcome in outcomes if outcome]
    for failure in failures:
        print(failure)
    print(f"{total - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["monkey", "kills", "mutations"])
    parser.add_argument("--playtest", required=True, type=Path)
    parser.add_argument("--count", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--verbose", action="store_true", help="also show what the game said when it played on")
    # Far above what the game needs, far below what a file that floods the memory takes. 0 sets no limit, for a
    # build with sanitizers, which reserve more address space than that.
    parser.add_argument("--memory-limit-mb", type=int, default=1024,
                        help="the address space a mutation's run may take (0: no limit)")
    options = parser.parse_args()
    sys.exit({"monkey": monkey, "kills": kills, "mutations": mutations}[options.mode](options))


if __name__ == "__main__":
    main()
