"""Synthesises every clip of assets/sound into OUTPUT/<name>.wav and lists them in OUTPUT/index.json."""

import functools
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import pipeline

SOUND = pipeline.ASSETS / "sound"
SHARED = [SOUND / "synth.py", SOUND / "instruments.py"]
sys.path.insert(0, str(SOUND))

import synth  # noqa: E402


@functools.cache
def clips_of(script):
    return {clip.name: clip for clip in pipeline.load_module(script).sounds()}


def render(script, name, cached):
    pipeline.write_atomically(cached, synth.to_wav(clips_of(script)[name]))


def main(output):
    scripts = [path for path in sorted(SOUND.glob("*.py")) if path not in SHARED]
    found = [(script, clip) for script in scripts for clip in clips_of(script).values()]
    clips = pipeline.by_unique_name(found)

    cache = pipeline.cache_folder("sounds")
    shared = [path.read_bytes() for path in SHARED]
    cached = {clip.name: cache / f"{pipeline.digest(clip.name, script.read_bytes(), *shared)}.wav"
              for script, clip in found}
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(render, script, clip.name, cached[clip.name])
                for script, clip in found if not cached[clip.name].exists()]
        for job in jobs:
            job.result()

    index = {name: {"folder": clip.folder} for name, clip in clips.items()}
    pipeline.publish(output, {f"{name}.wav": path for name, path in cached.items()}, index)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
