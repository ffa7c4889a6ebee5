#!/usr/bin/env python3
"""The journey of one session of scripts/hold-soak, for tindral-drive, drawn from the session's seed alone, so that the
seed that a session prints replays it step for step; or the plan of the real-time form's player.

Usage: soak-journey.py SEED ACCOUNT [OPTION]...

  --rounds N     rounds of the session (8)
  --actions N    random actions in a stretch (60)
  --kinds LIST   the kinds of round, in turn ("dialogs places tabs match home")
  --fps N        frames a second of game time (60)
  --routes DIR   the folder of the routes, one PLACE.route a place that a player can reach (none: no place is visited)
  --places N     how many of the routed places a round of places visits, drawn by the seed; 0 for all (0)
  --share J/N    the share of the places that job J of N soaks at once visits first: every N-th routed place by name,
                 from the J-th, so that between them the jobs have been to every place early on (0/1: all)
  --real-time    the player's plan: each place that a route leads to by taps, drags, waits, ways home and the
                 stand-in's commands alone, two or three times in a row, as `visit PLACE`, `scroll N` (drags over it)
                 and `random N` (actions)"""

import argparse
import pathlib
import random
import re
import sys

# The dialogs that hide the screens, as open-dialog opens them, and the tabs of home.
DIALOGS = ["trade-case", "free-case", "shop-case", "league", "league-status", "rank-up"]
TABS = ["NavShop", "NavCues", "NavTrade", "NavClub", "NavHome"]
KINDS = {"places", "dialogs", "tabs", "match", "home", "tab", "dialog"}
# The gestures over the lists of a place between its showings: more than three drags of each, since a fault may hide
# behind the fourth.
LIST_GESTURES = 4


# What a player on the game's own clock can do of a route: tap and drag what is on screen, wait for it to come or go,
# go home, and have the stand-in do what a server would.
PLAYABLE = {"tap", "tap-if", "drag", "wait", "gone", "go-home", "server", "seconds"}


def routed(folder, playable_only=False):
    if not folder or not folder.is_dir():
        return []
    return sorted(path.stem for path in folder.glob("*.route") if not playable_only or playable(path))


# A route may say how it is visited, in a line of its own: `# visit: last` for one that plays a match out or starts
# the game again, whose minutes go after the quick places; `# visit: once` for one that a game can take only once
# (a tutorial, an offer that comes once), shown once, at the end.
VISIT = re.compile(r"^# visit: (last|once)\b", re.M)


def share_of(text):
    """J and N of J/N, with 0 <= J < N"""
    found = re.fullmatch(r"(\d+)/(\d+)", text)
    if not found or not 0 <= int(found[1]) < int(found[2]):
        sys.exit(f"soak-journey: --share takes J/N with J below N, not '{text}'")
    return int(found[1]), int(found[2])


def first_share(options, places, playable_only=False):
    """The places of the job's share: every N-th of the routed places by name, from the J-th."""
    job, jobs = share_of(options.share)
    return set(routed(options.routes, playable_only)[job::jobs]) & set(places)


def pace(folder, place):
    """quick, last or once, as the route says"""
    found = VISIT.search((folder / f"{place}.route").read_text(errors="replace"))
    return found[1] if found else "quick"


PACES = ("quick", "last", "once")


def playable(route):
    """Whether every step of the route is one that the real-time player can take: of its commands, by names alone."""
    for line in route.read_text(errors="replace").splitlines():
        words = line.split()
        while words[:1] == ["endure"]:
            words = words[1:]
        if words and not words[0].startswith("#") and (words[0] not in PLAYABLE or '"' in line or "*" in line):
            return False
    return True


class Journey:
    def __init__(self, seed, options):
        self.dice = random.Random(seed)
        self.options = options
        self.lines = []

    def add(self, *lines):
        self.lines.extend(lines)

    def seed(self):
        return self.dice.randrange(1, 1 << 30)

    def explore(self, actions=None):
        count = self.options.actions if actions is None else actions
        if count > 0:
            self.add(f"endure explore {count} {self.seed()}")

    def shuffled(self, words):
        words = list(words)
        self.dice.shuffle(words)
        return words

    def ordered(self, chosen):
        """The chosen places in an order of the seed's: those of the job's share first, then the others; of each, the
        quick ones first, where most of the screens are, then those that cost minutes. Those that a game takes once
        come at the very end, since they start it again on another account."""
        order = self.shuffled(chosen)
        share = first_share(self.options, chosen)
        paces = {place: pace(self.options.routes, place) for place in order}
        # A stable sort, which keeps the seed's order within each group.
        return sorted(order, key=lambda place: (paces[place] == "once", place not in share, PACES.index(paces[place])))

    def places(self, chosen):
        """Each place opened two or three times in a row by its route from home (once, where a game takes it once), its
        lists dragged, flicked and scrolled after each showing and a few random actions between, for what goes wrong
        only on a later showing; a stretch of random actions follows the last."""
        between = max(1, min(3, self.options.actions))
        for place in chosen:
            showings = 1 if pace(self.options.routes, place) == "once" else self.dice.choice((2, 3))
            for showing in range(showings):
                self.add(f"endure visit {place}", f"endure scroll-lists {LIST_GESTURES} {self.seed()}")
                if showing + 1 < showings:
                    self.explore(between)
            self.explore()
            self.add("endure go-home")

    def tabs(self):
        # Random actions on the first showing of each; the later showings are the tabs' own, tapped in turn.
        for name in self.shuffled(TABS):
            self.add("endure go-home", f"endure tap {name}")
            self.explore()
        self.add("endure go-home")
        for _ in range(2):
            self.add(*(f"endure tap {name}" for name in self.shuffled(TABS)))

    def dialogs(self):
        # A rank-up first, on the cues that the account starts with. The free case is due once a login, so it opens by
        # one of its two ways, and only once.
        free = self.dice.choice(("trade-case", "free-case"))
        for name in ["rank-up"] + self.shuffled([free, "shop-case", "league", "league-status"]):
            self.add(f"endure open-dialog {name}")
            self.explore()
            self.add("endure go-home")
        # Each again, closed by its own way back, for what goes wrong only on a later showing.
        for name in self.shuffled(["shop-case", "league", "league-status", "rank-up"]):
            self.add(f"endure open-dialog {name}", "endure go-home")


def plan(seed, options):
    """The real-time player's plan: its places, each opened two or three times in a row, with drags over it after each
    showing, a few random actions between and a stretch after the last; random actions fill the session after it."""
    dice = random.Random(seed)
    places = routed(options.routes, playable_only=True)
    dice.shuffle(places)
    chosen = places[: options.places or None]
    share = first_share(options, chosen, playable_only=True)
    chosen.sort(key=lambda place: place not in share)
    lines = []
    for place in chosen:
        showings = 1 if pace(options.routes, place) == "once" else dice.choice((2, 3))
        for showing in range(showings):
            lines += [f"visit {place}", f"scroll {LIST_GESTURES}"]
            lines.append(f"random {options.actions if showing + 1 == showings else max(1, min(3, options.actions))}")
    return lines


def journey(seed, account, options):
    kinds = options.kinds.split()
    unknown = [kind for kind in kinds if kind not in KINDS]
    if not kinds or unknown:
        sys.exit(f"soak-journey: there is no kind of round '{' '.join(unknown)}'")
    session = Journey(seed, options)
    places = routed(options.routes)
    # The places of the session, in an order of the seed's; each round of places goes through them again.
    chosen = session.shuffled(places)[: options.places or None]
    session.add(f"options --account {account} --seed {seed}", "wait HomeScreen 60")
    # The first way home plays a new account's tutorial out undrawn, which drawn would take the session's whole time.
    session.add("endure go-home", "draw on", f"fps {options.fps}")
    for round_number in range(options.rounds):
        kind = kinds[round_number % len(kinds)]
        if kind == "places":
            session.places(session.ordered(chosen))
        elif kind == "dialogs":
            session.dialogs()
        elif kind == "tabs":
            session.tabs()
        elif kind == "home":
            session.explore()
        elif kind == "tab":
            session.add(f"endure tap {session.dice.choice(TABS)}", "seconds 1")
            session.explore()
        elif kind == "dialog":
            session.add(f"endure open-dialog {session.dice.choice(DIALOGS)}")
            session.explore()
        elif kind == "match":
            # At half the frame rate, since drawing is what a match costs most.
            session.add("fps 30", "endure computer-match", f"fps {options.fps}")
        session.add("endure go-home", "places")
    session.add("draw off", "server get eightBall/played", "server get nineBall/played")
    return session


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("seed", type=int)
    parser.add_argument("account")
    parser.add_argument("--rounds", type=int, default=8)
    parser.add_argument("--actions", type=int, default=60)
    parser.add_argument("--kinds", default="dialogs places tabs match home")
    parser.add_argument("--fps", type=int, default=60)
    parser.add_argument("--routes", type=pathlib.Path)
    parser.add_argument("--places", type=int, default=0)
    parser.add_argument("--share", default="0/1")
    parser.add_argument("--real-time", action="store_true")
    options = parser.parse_args()
    share_of(options.share)
    lines = plan(options.seed, options) if options.real_time else journey(options.seed, options.account, options).lines
    print("\n".join(lines))


if __name__ == "__main__":
    main()
