"""Drawing helpers for the sprite generators.

Shapes are functions that return SVG text, joined with `+` or `group`. Keywords become attributes
(`stroke_width=2` is stroke-width="2"). Gradients, filters and clips are values that go straight into an attribute;
`sprite` gathers their definitions.
"""

import hashlib
import math
import re
from typing import NamedTuple, Optional

GOLD = ("#fff3b8", "#ffc940", "#d9820b")
SILVER = ("#ffffff", "#c3cfe6", "#6b7a9c")
NIGHT = "#070b18"

_definitions = {}


class Sprite(NamedTuple):
    name: str
    width: int
    height: int
    svg: str
    atlas: Optional[str] = None


def sprite(name, width, height, *body, atlas=None, view=None):
    """A finished picture. `view` is (x, y, width, height) when the drawing has coordinates of its own."""
    content = _join(body)
    used, unread = {}, [content]
    while unread:
        for key in re.findall(r"url\(#(d[0-9a-f]{10})\)", unread.pop()):
            if key not in used:
                used[key] = _definitions[key]
                unread.append(used[key])
    box = " ".join(map(_text, view or (0, 0, width, height)))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}">'
           f'<defs>{"".join(used.values())}</defs>{content}</svg>')
    return Sprite(name, width, height, svg, atlas)


def _text(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def _join(parts):
    return parts if isinstance(parts, str) else "".join(_join(part) for part in parts)


def element(tag, *children, **attributes):
    listed = "".join(f' {key.rstrip("_").replace("_", "-")}="{_text(value)}"'
                     for key, value in attributes.items() if value is not None)
    return f"<{tag}{listed}>{_join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a definition and returns the reference to it."""
    content = _join(children)
    key = "d" + hashlib.sha256(element(tag, content, **attributes).encode()).hexdigest()[:10]
    _definitions[key] = element(tag, content, id=key, **attributes)
    return f"url(#{key})"


# Colours are "#rrggbb"; gradients also take "#rrggbbaa".

def mix(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighten(colour, share=0.3):
    return mix(colour, "#ffffff", share)


def darken(colour, share=0.3):
    """Shades lean towards midnight blue, which keeps them from going muddy."""
    return mix(colour, "#0a0820", share)


def alpha(colour, opacity):
    return f"{colour[:7]}{round(opacity * 255):02x}"


def _stops(stops):
    for i, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop)
        opacity = int(colour[7:], 16) / 255 if len(colour) > 7 else None
        yield element("stop", offset=offset, stop_color=colour[:7], stop_opacity=opacity)


def linear(*stops, to=(0, 1), between=None):
    """A gradient of colours or (offset, colour) pairs, downwards over the shape, or `between` (x1, y1, x2, y2)."""
    x1, y1, x2, y2 = between or (0, 0, *to)
    return define("linearGradient", _stops(stops), x1=x1, y1=y1, x2=x2, y2=y2,
                  gradientUnits="userSpaceOnUse" if between else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def shaded(colour, depth=0.3):
    """The colour as lit from above."""
    return linear(lighten(colour, depth), colour, darken(colour, depth))


def metal(tones):
    """A polished finish from (highlight, body, shade)."""
    light, body, shade = tones
    return linear(light, (0.35, body), (0.62, shade), (0.8, body), mix(body, shade, 0.7), to=(0.45, 1))


def _filter(*steps):
    return define("filter", steps, x="-50%", y="-50%", width="200%", height="200%", color_interpolation_filters="sRGB")


def blur(radius):
    return _filter(element("feGaussianBlur", stdDeviation=radius))


def shadow(radius=4, down=4, opacity=0.5, colour="#000000"):
    """A drop shadow, or with `down=0` and a colour a halo. (rsvg drops elements that use feDropShadow.)"""
    return _filter(element("feGaussianBlur", in_="SourceAlpha", stdDeviation=radius),
                   element("feOffset", dy=down, result="shape"),
                   element("feFlood", flood_color=colour, flood_opacity=opacity),
                   element("feComposite", in2="shape", operator="in"),
                   element("feMerge", element("feMergeNode"), element("feMergeNode", in_="SourceGraphic")))


def group(*children, **attributes):
    return element("g", children, **attributes)


def place(x, y, *children, scale=1, turn=0, flip=False, **attributes):
    """Moves the children's origin to (x, y); `turn` is in degrees, clockwise."""
    transform = (f"translate({_text(x)} {_text(y)}) rotate({_text(turn)}) "
                 f"scale({_text(-scale if flip else scale)} {_text(scale)})")
    return group(children, transform=transform, **attributes)


def mirrored(*children, about=0):
    """The children and their reflection in the vertical line x = about."""
    content = _join(children)
    return content + group(content, transform=f"translate({2 * about} 0) scale(-1 1)")


def around(count, *children, start=0):
    """Copies of the children, turned evenly about the origin."""
    content = _join(children)
    return _join(place(0, 0, content, turn=start + 360 * i / count) for i in range(count))


def clipped(outline, *children):
    return group(children, clip_path=define("clipPath", outline))


def rect(x, y, width, height, fill="none", radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(outline, fill="none", **attributes):
    return element("path", d=outline, fill=fill, **{"stroke_linejoin": "round", **attributes})


def line(outline, colour, width, **attributes):
    """A stroked path with round ends."""
    return path(outline, stroke=colour, stroke_width=width, **{"stroke_linecap": "round", **attributes})


def polygon(points, fill="none", **attributes):
    return path("M" + "L".join(f"{_text(x)} {_text(y)}" for x, y in points) + "Z", fill, **attributes)


def text(x, y, content, size, fill="#ffffff", family="Bebas Neue", **attributes):
    """Text centred on x, with its baseline at y."""
    return element("text", str(content), x=x, y=y, font_size=size, font_family=family, fill=fill,
                   font_weight="bold", text_anchor="middle", **attributes)


def polar(radius, degrees, x=0, y=0):
    """The point at that distance from (x, y); 0 degrees is up, and angles run clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, fill, inner=None, points=5, **attributes):
    radii = (outer, inner or outer * 0.48)
    return polygon([polar(radii[i % 2], 180 * i / points, x, y) for i in range(2 * points)], fill, **attributes)


def sparkle(x, y, size, fill="#ffffff", **attributes):
    return place(x, y, path("M0 -1Q.1 -.1 1 0Q.1 .1 0 1Q-.1 .1 -1 0Q-.1 -.1 0 -1Z", fill), scale=size, **attributes)


def glow(x, y, radius, colour, opacity=1.0):
    return circle(x, y, radius, radial(alpha(colour, opacity), (0.4, alpha(colour, opacity * 0.42)),
                                       (0.75, alpha(colour, opacity * 0.08)), alpha(colour, 0)))


def rays(x, y, radius, colour, count=14, opacity=0.5):
    """Beams that fade away from (x, y)."""
    half = 90 / count
    beam = polygon([(0, 0), polar(radius, -half), polar(radius, half)], linear(alpha(colour, 0), (0.35, alpha(colour, opacity * 0.15)), alpha(colour, opacity)))
    return place(x, y, around(count, beam))
