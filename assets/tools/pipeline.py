"""What the sprite and sound builds share: loading generators, the content cache and the output folder."""

import contextlib
import filecmp
import hashlib
import importlib.util
import json
import os
import shutil
import sys
import tempfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent


def digest(*parts):
    result = hashlib.sha256()
    for part in parts:
        result.update(hashlib.sha256(part.encode() if isinstance(part, str) else part).digest())
    return result.hexdigest()[:32]


def cache_folder(kind):
    """The cache that all checkouts share; without a writable home, one that lasts for this run."""
    home = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    folder = Path(home) / "tindral" / kind
    with contextlib.suppress(OSError):
        folder.mkdir(parents=True, exist_ok=True)
    return folder if os.access(folder, os.W_OK) else Path(tempfile.mkdtemp(prefix=f"tindral-{kind}-"))


def write_atomically(path, data):
    """Builds running side by side, and a running game, never see half a file."""
    with tempfile.NamedTemporaryFile(dir=path.parent, suffix=".part", delete=False) as part:
        part.write(data)
    os.chmod(part.name, 0o644)
    os.replace(part.name, path)


def load_module(path):
    """Runs a generator. It can import the modules beside it."""
    spec = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(spec)
    sys.path.insert(0, str(path.parent))
    try:
        spec.loader.exec_module(module)
    finally:
        sys.path.pop(0)
    return module


def by_unique_name(found):
    """Maps names to items, given (source file, item) pairs."""
    items, sources = {}, {}
    for source, item in found:
        if item.name in items:
            sys.exit(f"{source}: error: '{item.name}' is already made by {sources[item.name]}")
        items[item.name], sources[item.name] = item, source
    return items


def publish(output, files, index):
    """Makes the output folder hold exactly `files` (file name to cached path) and the index."""
    output.mkdir(parents=True, exist_ok=True)
    for path in output.iterdir():
        if path.name not in files and path.name != "index.json":
            path.unlink()
    for name, cached in files.items():
        target = output / name
        if not (target.exists() and filecmp.cmp(cached, target)):
            shutil.copy2(cached, target)
    write_atomically(output / "index.json", json.dumps(index, indent=1, sort_keys=True).encode())
