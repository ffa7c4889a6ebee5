"""The rows of the broken-file table that watch or stop the game at its system calls: `h` is the table's script, whose
helpers they play the game with."""

import json
import os
import subprocess

# Stops the game with SIGKILL at the moment it would rename a draft onto the file named in TINDRAL_KILL_AT_RENAME, as a
# kill or a power cut between a save's draft and its rename would.
KILL_AT_RENAME = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int rename(const char* from, const char* to) {
    const char* target = getenv("TINDRAL_KILL_AT_RENAME");
    if (target != NULL && strcmp(to, target) == 0)
        kill(getpid(), SIGKILL);
    int (*next)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    return next(from, to);
}
"""


def quiet_leaks():
    """The leak checker of a sanitized build cannot work under a tracer, nor in a game that is killed."""
    return ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0", "verify_asan_link_order=0"]))


def token_synced(h, name):
    """The token file is on the disk before it takes the old one's place, and its new name after."""
    folder = h.work / name
    trace = h.work / f"{name}.trace"
    tracer = ["strace", "-f", "-y", "-o", str(trace), "-e", "trace=fsync,fdatasync,rename,renameat,renameat2"]
    code, output, _ = h.drive(folder, h.HOME, ["env", "ASAN_OPTIONS=" + quiet_leaks(), *tracer], limit=120)
    if code != 0:
        raise h.RowFailure(f"the game did not get home (exit {code}):\n{output[-3000:]}")
    calls = [line.split(None, 1)[1] for line in trace.read_text().splitlines() if " = 0" in line]
    target = str(folder / "secrets.json")
    renames = [index for index, call in enumerate(calls) if call.startswith("rename") and f'"{target}"' in call]
    if not renames:
        raise h.RowFailure("the token file was never saved")
    for index in renames:
        draft = calls[index].split('"')[1]
        synced_draft = any(call.startswith("fsync(") and f"<{draft}>" in call for call in calls[:index])
        later = [call for call in calls[index + 1:] if call.startswith("fsync(")]
        synced_folder = bool(later) and f"<{folder}>" in later[0]
        if not (synced_draft and synced_folder):
            raise h.RowFailure(f"a save of the token file was not synced: draft {synced_draft}, folder {synced_folder}")
    return "(no line)", code, "new account", f"{len(renames)} saves of secrets.json, each synced, then its folder"


def killed_at_rename(h, name):
    """A save of the preferences, then one of the token file, each killed as it would rename its draft over the file:
    the next whole start is home as the same player, and no draft is left."""
    folder = h.logged_in_folder(name)
    player = h.token(folder)
    shim = h.work / "kill-at-rename.so"
    if not shim.exists():
        source = h.work / "kill-at-rename.c"
        source.write_text(KILL_AT_RENAME)
        subprocess.run(["cc", "-shared", "-fPIC", "-O1", "-o", str(shim), str(source), "-ldl"], check=True)
    for file in ("preferences.json", "secrets.json"):
        if file == "secrets.json":
            # The token file is written when a token changes, or at the quit when it was changed meanwhile: laid out
            # anew by hand, as here, with the same tokens.
            path = folder / file
            path.write_text(json.dumps(json.loads(path.read_text()), indent=2))
        before = (folder / file).read_bytes()
        stop = ["env", f"LD_PRELOAD={shim}", f"TINDRAL_KILL_AT_RENAME={folder / file}", "ASAN_OPTIONS=" + quiet_leaks()]
        code, output, _ = h.drive(folder, h.HOME + ["seconds 1"], stop, limit=60)
        if code != -9:
            raise h.RowFailure(f"the game was not killed at the rename of {file} (exit {code}):\n{output[-2000:]}")
        if not (folder / (file + ".new")).exists():
            raise h.RowFailure(f"the kill left no draft of {file}, so it did not come at the rename")
        if (folder / file).read_bytes() != before:
            raise h.RowFailure(f"{file} changed though its save was killed")
    code, output, seconds = h.drive(folder, h.HOME + ["seconds 1"], limit=60)
    h.expect_home(folder, player, code, output, seconds)
    left = sorted(path.name for path in folder.iterdir() if path.name.startswith(("preferences.json.", "secrets.json.")))
    if left:
        raise h.RowFailure(f"the start after the kills left {left}")
    return "(no line)", code, "same player, after two killed saves", "the drafts that the kills left are gone"
