#!/usr/bin/python3
"""Lays built sprites out on one picture, to judge them side by side.

Usage: contact_sheet.py SPRITE_FOLDER OUTPUT.png PATTERN... (shell patterns such as 'avatar_*')
"""

import base64
import fnmatch
import json
import subprocess
import sys
from pathlib import Path

WIDTH, GAP, LABEL, TALLEST = 1920, 14, 20, 540


def main(folder, output, patterns):
    index = json.loads((folder / "index.json").read_text())
    names = [
        name for pattern in patterns
        for name in sorted(fnmatch.filter(index, pattern), key=lambda name: (len(name), name))]
    cells, x, y, row = [], GAP, GAP, 0
    for name in dict.fromkeys(names):
        scale = min(1, TALLEST / index[name]["height"], (WIDTH / 2 - 2 * GAP) / index[name]["width"])
        width, height = index[name]["width"] * scale, index[name]["height"] * scale
        if x + width > WIDTH:
            x, y, row = GAP, y + row + LABEL + GAP, 0
        data = base64.b64encode((folder / f"{name}.png").read_bytes()).decode()
        cells.append(
            f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="data:image/png;base64,{data}"/>'
            f'<text x="{x}" y="{y + height + 15}" font-family="Lato" font-size="14" fill="#9fb2dd">{name}</text>')
        x, row = x + max(width, 7 * len(name)) + GAP, max(row, height)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{y + row + LABEL + GAP}">{"".join(cells)}</svg>'
    subprocess.run(["rsvg-convert", "--unlimited", "-b", "#16234a", "-o", output], input=svg.encode(), check=True)


if __name__ == "__main__":
    main(Path(sys.argv[1]), sys.argv[2], sys.argv[3:])
