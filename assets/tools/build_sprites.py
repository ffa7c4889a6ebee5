"""Rasterises every drawing under assets/art into OUTPUT/<name>.png and lists them in OUTPUT/index.json."""

import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

import pipeline

ART = pipeline.ASSETS / "art"
sys.path.insert(0, str(ART))

from draw import Sprite  # noqa: E402


def read_svg(path):
    text = path.read_text(encoding="utf-8")
    root = ElementTree.fromstring(text)
    box = root.get("viewBox", "").replace(",", " ").split()
    width, height = (round(float((root.get(side) or box[i]).removesuffix("px")))
                     for side, i in (("width", 2), ("height", 3)))
    return Sprite(path.stem, width, height, text, root.get("data-atlas"))


def sprites_of(path):
    if path.suffix == ".svg":
        return [read_svg(path)]
    # A module without sprites() only serves its neighbours.
    return getattr(pipeline.load_module(path), "sprites", list)()


def find_sprites():
    for path in sorted([*ART.glob("*/**/*.svg"), *ART.glob("*/**/*.py")]):
        feature = path.relative_to(ART).parts[0]
        try:
            for sprite in sprites_of(path):
                yield path, sprite._replace(atlas=sprite.atlas or feature)
        except (ElementTree.ParseError, IndexError, ValueError) as error:
            if path.suffix == ".py":
                raise
            sys.exit(f"{path}: error: not an SVG with a size in pixels: {error}")


def rasterise(sprite, cache):
    cached = cache / f"{pipeline.digest(sprite.svg)}.png"
    if not cached.exists():
        command = ["rsvg-convert", "-w", str(sprite.width), "-h", str(sprite.height)]
        result = subprocess.run(command, input=sprite.svg.encode(), capture_output=True, check=False)
        if result.returncode != 0:
            sys.exit(f"error: sprite '{sprite.name}': {result.stderr.decode().strip()}")
        pipeline.write_atomically(cached, result.stdout)
    return cached


def main(output):
    sprites = pipeline.by_unique_name(find_sprites())
    cache = pipeline.cache_folder("sprites")
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        images = list(pool.map(lambda sprite: rasterise(sprite, cache), sprites.values()))
    index = {name: {"width": s.width, "height": s.height, "atlas": s.atlas} for name, s in sprites.items()}
    pipeline.publish(output, {f"{name}.png": image for name, image in zip(sprites, images)}, index)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
