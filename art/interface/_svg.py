"""A few SVG elements, the palette, and saving a drawing as a texture."""
import io
import math
import subprocess
from pathlib import Path

import numpy
from PIL import Image
from scipy import ndimage

ASSETS = Path(__file__).resolve().parents[2] / "assets"

WHITE = "#FFFFFF"
CREAM = "#FFF4DE"
TOMATO = "#E2483D"
MUSTARD = "#F6B93B"
TEAL = "#2A9D8F"
LETTUCE = "#6AB04C"
STEEL = "#B8C2CC"
INK = "#2B2D42"


def element(tag, content="", **attributes):
    """Underscores in attribute names become dashes: stroke_width is stroke-width."""
    pairs = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag} {pairs}>{content}</{tag}>"


def group(*children, **style):
    return element("g", "".join(children), **style)


def rect(x, y, width, height, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **style)


def circle(x, y, radius, **style):
    return element("circle", cx=x, cy=y, r=radius, **style)


def path(data, **style):
    return element("path", d=data, **style)


def line(data, width=7, color=WHITE, **style):
    return path(data, fill="none", stroke=color, stroke_width=width, **style)


def text(words, x, y, size, **style):
    return element("text", words, x=x, y=y, font_size=size, font_family="Quicksand", font_weight="bold",
                   text_anchor="middle", **style)


def star(x, y, outer, inner, points=5, **style):
    corners = []
    for i in range(points * 2):
        radius, angle = inner if i % 2 else outer, math.pi * i / points
        corners.append(f"{x + radius * math.sin(angle):.2f} {y - radius * math.cos(angle):.2f}")
    return path("M" + " L".join(corners) + "Z", **style)


def around(x, y, count, shape):
    """`count` copies of a shape, turned evenly about a point."""
    return "".join(group(shape, transform=f"rotate({360 * i / count} {x} {y})") for i in range(count))


def inked(*children, width=4):
    return group(*children, stroke=INK, stroke_width=width)


def blurred(shape, amount):
    blur = element("feGaussianBlur", stdDeviation=amount)
    return (element("filter", blur, id=f"blur{amount}", x=-1, y=-1, width=3, height=3)
            + group(shape, filter=f"url(#blur{amount})"))


def cut(shape, *holes):
    """The shape with holes in it, which are filled (or stroked) black. One cut to a drawing."""
    mask = element("mask", rect(-999, -999, 1998, 1998, fill=WHITE) + group(*holes, fill="black"), id="cut",
                   maskUnits="userSpaceOnUse", x=-999, y=-999, width=1998, height=1998)
    return mask + group(shape, mask="url(#cut)")


def _bleed(pixels):
    """Gives clear pixels their nearest neighbour's colour, so that filtering draws no dark fringe."""
    clear = pixels[..., 3] < 8
    rows, columns = ndimage.distance_transform_edt(clear, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    return pixels


def save(name, width, height, *shapes, zoom=1):
    """Draws the shapes (white unless they say otherwise) into assets/textures/NAME.png."""
    drawing = element("svg", group(*shapes, fill=WHITE, stroke_linecap="round", stroke_linejoin="round"),
                      xmlns="http://www.w3.org/2000/svg", width=width, height=height)
    png = subprocess.run(["rsvg-convert", "--zoom", str(zoom)], input=drawing.encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    target = ASSETS / "textures" / f"{name}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(_bleed(numpy.array(Image.open(io.BytesIO(png)).convert("RGBA")))).save(target, optimize=True)
