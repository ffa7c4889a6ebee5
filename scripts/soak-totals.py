#!/usr/bin/env python3
"""The totals of a run of scripts/hold-soak, from what every session's folder holds: sessions, minutes, random
actions, the places met against the places known, matches, frames drawn, hangs, cores and sanitizer reports. Exits 1
when the sessions made no random action at all, since a soak that did nothing has found nothing.

Usage: soak-totals.py LOGS SECONDS SOURCES"""

import collections
import pathlib
import re
import sys

# As the game's beacon knows a place: by the name of its root, which a template takes from its file.
PLACE = re.compile(r"[A-Z][A-Za-z0-9]*(Screen|Tab|Dialog[A-Za-z0-9]*|Popup[A-Za-z0-9]*|Overlay|Page)")
NOT_PLACES = {"NavigationTab", "TabPage"}
SANITIZER = re.compile(r"ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:")


def known_places(sources):
    return {path.stem for path in sources.rglob("*.qml") if PLACE.fullmatch(path.stem) and path.stem not in NOT_PLACES}


def walked(text, places):
    """The random actions in a log, each counted for the places on screen when it was made, also in a command that
    was cut short."""
    actions, shown = 0, []
    for line in text.splitlines():
        if line.startswith("places now:"):
            shown = line.split()[2:]
        elif re.match(r"monkey \d+: ", line):
            actions += 1
            places.update(shown)
    return actions


STAMP = re.compile(r"^info: client 1 at ([0-9.]+) s> (\S+)", re.M)


def shares(text):
    """The game seconds of a log from its `draw on` on, and those of them spent in random actions: each stretch from
    one command's start to the next's is the first one's. Drawing is what a second costs, so it is the share of the
    time that went into random actions."""
    drawn = randomly = 0.0
    drawing, last, command = False, None, ""
    for match in STAMP.finditer(text):
        time = float(match[1])
        if drawing and last is not None:
            drawn += time - last
            randomly += time - last if command in ("explore", "monkey") else 0
        drawing = drawing or match[2] == "draw"
        last, command = time, match[2]
    return drawn, randomly


def main():
    logs, seconds, sources = pathlib.Path(sys.argv[1]), int(sys.argv[2]), pathlib.Path(sys.argv[3])
    sessions = actions = taps = matches = hangs = cores = reports = 0
    logic_frames = swaps = 0
    drawn_seconds = random_seconds = 0.0
    places = collections.Counter()
    endured = collections.Counter()
    for folder in sorted(logs.glob("job*-session*")):
        sessions += 1
        read = lambda name: (folder / name).read_text(errors="replace") if (folder / name).exists() else ""
        output = read("output.log")
        actions += walked(output, places)
        drawn, randomly = shares(output)
        drawn_seconds, random_seconds = drawn_seconds + drawn, random_seconds + randomly
        walk = re.search(r"^places after (\d+) actions:(.*)$", read("walk"), re.M)
        if walk:
            taps += int(walk[1])
            words = walk[2].split()
            places.update({name: int(count) for name, count in zip(words[::2], words[1::2])})
        drawing = re.search(r"^drawn: (\d+) of (\d+) frames", output, re.M)
        if drawing:
            swaps, logic_frames = swaps + int(drawing[1]), logic_frames + int(drawing[2])
        matches += len(re.findall(r"^computer-match: over$", output, re.M))
        endured.update(line.split()[1] for line in re.findall(r"^endured: .*$", output, re.M))
        hangs += (folder / "hang.txt").exists()
        cores += len(list(folder.glob("core*.txt")))
        reports += bool(SANITIZER.search(output))
    known = known_places(sources)
    met = set(places)
    print(f"sessions {sessions}, {seconds / 60:.1f} minutes, {actions} random actions of the driver, {taps} of "
          f"xdotool, {matches} matches of the match rounds played out")
    if drawn_seconds:
        print(f"drawn game time: {drawn_seconds:.0f} s, {random_seconds / drawn_seconds:.0%} of it in random actions")
    if logic_frames:
        print(f"drawn: {swaps} swaps of the window over {logic_frames} logic frames of the sessions that ended")
    print(f"places met ({len(met)}, {len(met & known)} of the {len(known)} known): "
          + ", ".join(f"{name} {count}" for name, count in sorted(places.items())))
    print("known places never met: " + (" ".join(sorted(known - met)) or "none"))
    print("commands that failed and were endured: "
          + (", ".join(f"{name} {count}" for name, count in sorted(endured.items())) or "none"))
    print(f"hangs {hangs}, signals (cores) {cores}, sanitizer reports {reports}")
    if actions + taps == 0:
        print("FAILED: no random action was made, so nothing was soaked")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
