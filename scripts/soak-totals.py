#!/usr/bin/env python3
"""The totals of a run of scripts/hold-soak, from what every session's folder holds: sessions, minutes, random
actions, where the drawn frames went, the places met against the places known and those that have a route, matches,
hangs, cores and sanitizer reports.

Exits 1 when the sessions made no random action at all, since a soak that did nothing has found nothing, and when a
session that played its whole journey did not reach a place that its journey visits. A session that ended before its
journey's end, by its time or a fault, is not held to its places: the totals say so.

Usage: soak-totals.py LOGS SECONDS SOURCES [ROUTES]"""

import collections
import pathlib
import re
import sys

# As the game's beacon knows a place: by the name of its root, which a template takes from its file.
PLACE = re.compile(r"[A-Z][A-Za-z0-9]*(Screen|Tab|Dialog[A-Za-z0-9]*|Popup[A-Za-z0-9]*|Overlay|Page)")
NOT_PLACES = {"NavigationTab", "TabPage"}
SANITIZER = re.compile(r"ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:")
STAMP = re.compile(r"^info: client 1 at ([0-9.]+) s> (.*)$")
UNDRAWN = re.compile(r"^go-home: (?:a match played out|an arcade round ran out) undrawn in ([0-9.]+) s of game time$")

# What the lines of a journey spend their frames on, by their command.
SHARES = {
    "explore": "random actions",
    "monkey": "random actions",
    "visit": "visits and their lists",
    "scroll-lists": "visits and their lists",
    "open-dialog": "dialogs opened",
    "computer-match": "matches",
    "go-home": "ways home",
}


def known_places(sources):
    return {path.stem for path in sources.rglob("*.qml") if PLACE.fullmatch(path.stem) and path.stem not in NOT_PLACES}


def routed_places(routes):
    return {path.stem for path in routes.glob("*.route")} if routes and routes.is_dir() else set()


def unreachable_places(routes):
    """`Name: why` a line, as the routes' folder lists the places that no player can reach."""
    listed = {}
    file = routes / "unreachable.txt" if routes else None
    if file and file.is_file():
        for line in file.read_text(errors="replace").splitlines():
            name, colon, why = line.strip().partition(":")
            if colon and not name.startswith("#"):
                listed[name.strip()] = why.strip()
    return listed


def showings(lines, places):
    """Counts each place once for every time it came on screen, by the `places now:` lines that the driver's random
    actions, visits and scrolling and the real-time player print whenever what is on screen changes."""
    shown = set()
    for line in lines:
        if line.startswith("places now:"):
            now = set(line.split()[2:])
            places.update(now - shown)
            shown = now


def command_of(line):
    words = line.split()
    while words and words[0] == "endure":
        words = words[1:]
    return words[0] if words else ""


def frames(text, journey):
    """The drawn frames of a log by what its journey's lines spent them on: each stretch from the start of a line of
    the journey to that of the next, at the frame rate then, while the window is drawn. The commands that a line runs
    in turn are its own, and a match that a way home in it played out undrawn is left out."""
    spent = collections.Counter()
    undrawn = []
    lines = [line for line in journey if line.strip() and not line.startswith(("options", "#", "config"))]
    position, fps, drawing, last, share = 0, 60.0, False, None, None
    for line in text.splitlines():
        if hidden := UNDRAWN.match(line):
            undrawn.append(float(hidden[1]))
            if drawing:
                spent[share] -= undrawn[-1] * fps
            continue
        stamp = STAMP.match(line)
        if not stamp:
            continue
        time, command = float(stamp[1]), stamp[2].strip()
        name = command_of(command)
        # Only a journey's own line starts a stretch; those that its commands run inside it are part of it, but for
        # the drawing and the frame rate that they change.
        own = position < len(lines) and command == lines[position].strip()
        if not own and name not in ("draw", "fps"):
            continue
        if drawing and last is not None:
            spent[share] += (time - last) * fps
        last = time
        if name == "draw":
            drawing = command.split()[-1] == "on"
        elif name == "fps":
            fps = float(command.split()[-1])
        if own:
            position += 1
            share = SHARES.get(name, "other")
    return spent, undrawn


def main():
    logs, seconds, sources = pathlib.Path(sys.argv[1]), int(sys.argv[2]), pathlib.Path(sys.argv[3])
    routes = pathlib.Path(sys.argv[4]) if len(sys.argv) > 4 else None
    sessions = actions = taps = matches = hangs = faults = cores = reports = 0
    logic_frames = swaps = 0
    spent = collections.Counter()
    undrawn = []
    places = collections.Counter()
    endured = collections.Counter()
    missed, unheld = [], []
    unplayed = collections.Counter()
    for folder in sorted(logs.glob("job*-session*")):
        sessions += 1
        read = lambda name: (folder / name).read_text(errors="replace") if (folder / name).exists() else ""
        output, steps = read("output.log"), read("actions.log")
        journey = read("soak.journey").splitlines()
        session_places = collections.Counter()
        showings(output.splitlines() + steps.splitlines(), session_places)
        places.update(session_places)
        actions += len(re.findall(r"^monkey \d+: ", output, re.M))
        session_spent, session_undrawn = frames(output, journey)
        spent.update(session_spent)
        undrawn += session_undrawn
        walk = re.search(r"^places after (\d+) actions:", read("walk"), re.M)
        if walk:
            taps += int(walk[1])
        for drawn_swaps, drawn_frames in re.findall(r"^drawn: (\d+) of (\d+) frames", output, re.M):
            swaps, logic_frames = swaps + int(drawn_swaps), logic_frames + int(drawn_frames)
        matches += len(re.findall(r"^computer-match: over$", output, re.M))
        endured.update(line.split()[1] for line in re.findall(r"^endured: .*$", output, re.M))
        hangs += (folder / "hang.txt").exists()
        faults += read("outcome").split()[:1] == ["FAULT"]
        cores += len(list(folder.glob("core*.txt")))
        reports += bool(SANITIZER.search(output))
        # A journey played to its end must have reached every place that it visits: the driver's ended well, and the
        # real-time player's plan was gone through before the session's time ran out or it failed.
        plan = read("soak.plan").splitlines()
        visited = {line.split()[-1] for line in journey + plan if command_of(line) == "visit"}
        outcome = read("outcome").split()
        whole = outcome == ["ok", "0"] or bool(plan) and outcome[:1] in (["ok"], ["stopped"]) and bool(
            re.search(r"^\d+ s: journey over$", steps, re.M))
        unplayed.update(re.findall(r"^\d+ s: route to (\S+) (?:fails at|not taken|ends without)", steps, re.M))
        if visited:
            if whole:
                missed += [(folder.name, place) for place in sorted(visited - set(session_places))]
            else:
                unheld.append(f"{folder.name} ({' '.join(read('outcome').split()) or 'no outcome'})")
    known, routed, unreachable = known_places(sources), routed_places(routes), unreachable_places(routes)
    met = set(places)
    print(f"sessions {sessions}, {seconds / 60:.1f} minutes, {actions} random actions of the driver, {taps} of "
          f"xdotool, {matches} matches of the match rounds played out")
    drawn = sum(spent.values())
    if drawn:
        print(f"drawn frames: {drawn:.0f}; "
              + ", ".join(f"{share} {count / drawn:.0%}" for share, count in spent.most_common() if count >= 0.5))
    if undrawn:
        print(f"matches and arcade rounds that random actions led into, played out undrawn on the way home: "
              f"{len(undrawn)}, {sum(undrawn):.0f} s of game time")
    if logic_frames:
        print(f"drawn: {swaps} swaps of the window over {logic_frames} logic frames of the sessions that ended")
    print(f"places met ({len(met)}, {len(met & known)} of the {len(known)} known), with how often each came on "
          "screen: " + ", ".join(f"{name} {count}" for name, count in sorted(places.items())))
    never = known - met
    if routed:
        print(f"routed places met: {len(routed & met)} of {len(routed)}")
        groups = [("with a route", never & routed), ("that no player can reach", never & set(unreachable)),
                  ("with neither a route nor a reason why none", never - routed - set(unreachable))]
        print(f"known places never met ({len(never)}): "
              + "; ".join(f"{name}: {' '.join(sorted(group))}" for name, group in groups if group))
    else:
        print("known places never met: " + (" ".join(sorted(never)) or "none"))
    print("commands that failed and were endured: "
          + (", ".join(f"{name} {count}" for name, count in sorted(endured.items())) or "none"))
    if unplayed:
        print("routes that the real-time player could not follow to their end: "
              + ", ".join(f"{place} {count}" for place, count in sorted(unplayed.items())))
    print(f"hangs {hangs}, faults logged {faults}, signals (cores) {cores}, sanitizer reports {reports}")
    if unheld:
        print("sessions that ended before their journey's end, whose places are not held against the run: "
              + ", ".join(unheld))
    status = 0
    if missed:
        print("FAILED: sessions that played their whole journey did not reach places that it visits: "
              + ", ".join(f"{place} ({session})" for session, place in missed))
        status = 1
    if actions + taps == 0:
        print("FAILED: no random action was made, so nothing was soaked")
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
