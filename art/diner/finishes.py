"""The small repeating pictures on floors and walls. Vertex colours tint them."""
from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np
from PIL import Image

from kit import OUT
from kit.palette import WHITE, rgb
from kit.paths import writable

SIZE = 256
U, V = np.meshgrid((np.arange(SIZE) + 0.5) / SIZE, (np.arange(SIZE) + 0.5) / SIZE)


def courses(columns, rows, stagger, joint, joint_shade, variety):
    """Blocks in rows, each a slightly different grey, with soft joints `joint` texels wide."""
    row = np.floor(V * rows)
    along = U * columns + row * stagger
    shades = 1 - variety * np.random.RandomState(rows).rand(rows, columns)
    shade = shades[row.astype(int), np.floor(along).astype(int) % columns]
    inside = np.minimum((0.5 - abs(along % 1 - 0.5)) / columns, (0.5 - abs(V * rows % 1 - 0.5)) / rows) * SIZE
    return (joint_shade + (shade - joint_shade) * np.clip(inside - joint / 2 + 0.5, 0, 1))[..., None] * np.ones(3)


def checker(light, dark):
    odd = (np.floor(U * 2) + np.floor(V * 2)) % 2
    return np.where(odd[..., None] > 0, rgb(dark), rgb(light)) * courses(2, 2, 0, 1.5, 0.88, 0.02)


def blend(under, over, cover):
    return under + (rgb(over) - under) * np.clip(cover, 0, 1).reshape(SIZE, SIZE, -1)


def glazed_tiles():
    """Their grout is mint, as grey would look unwashed."""
    return blend(rgb("#BFDDD8"), WHITE, courses(3, 6, 0.5, 2.2, 0, 0.1))


def diamonds(light, dark):
    distance = (abs(U - 0.5) + abs(V - 0.5) - 0.5) * SIZE / 1.5
    return blend(rgb(dark), light, distance + 0.5)


def flecked(ground, colors, count=260):
    """Laminate strewn with small chips."""
    picture, random = rgb(ground), np.random.RandomState(3)
    for number, (u, v, size, turn) in enumerate(random.rand(count, 4)):
        chip = ((U - u + 0.5) % 1 - 0.5 + 1j * ((V - v + 0.5) % 1 - 0.5)) * SIZE * np.exp(1j * np.pi * turn)
        cover = 1.2 + 2.6 * size ** 2 - np.hypot(chip.real * 0.6, chip.imag)
        picture = blend(picture, colors[number % len(colors)], cover)
    return picture


@dataclass(frozen=True)
class Finish:
    name: str
    metres: float = 1.0
    paint: Optional[Callable] = None

    def mean(self):
        return self.paint().mean(axis=(0, 1)) if self.paint else np.ones(3)

    def write(self):
        """The path of this finish's picture; None for plain paint."""
        if not self.paint:
            return None
        path = writable(OUT / "finishes" / f"{self.name}.png")
        Image.fromarray((self.paint() * 255).round().astype(np.uint8)).save(path, optimize=True)
        return path


PAINT = Finish("Paint")
CHECKER = Finish("Checker", 1.0, lambda: checker("#E8D8BC", "#555C7C"))
KITCHEN_FLOOR = Finish("KitchenFloor", 0.6, lambda: checker("#FCF6E6", "#86D2C2"))
STOCK_FLOOR = Finish("StockFloor", 0.6, lambda: diamonds("#FCF6E6", "#F6D68A"))
COUNTER_TOP = Finish("CounterTop", 0.5, lambda: flecked("#F3EAD4", ("#F29C8A", "#F5CC72", "#88CFBE", "#FFFCF4")))
GLAZED = Finish("Glazed", 0.6, glazed_tiles)
BORDER = Finish("Border", 0.1, lambda: checker("#FFFCF4", "#EC5648"))
TILES = Finish("Tiles", 0.6, lambda: courses(2, 4, 0.5, 2.5, 0.83, 0.045))
BRICKS = Finish("Bricks", 1.2, lambda: courses(4, 8, 0.5, 2.5, 0.86, 0.06))
PLANKS = Finish("Planks", 1.6, lambda: courses(1, 8, 0.375, 2, 0.7, 0.13))
SLABS = Finish("Slabs", 2.4, lambda: courses(4, 4, 0, 2, 0.82, 0.07))
