"""The small repeating pictures on floors and walls. Vertex colours tint them."""
from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np
from PIL import Image

from kit import OUT
from kit.palette import rgb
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
KITCHEN_FLOOR = Finish("KitchenFloor", 0.6, lambda: checker("#F3E7CE", "#84C6B8"))
TILES = Finish("Tiles", 0.6, lambda: courses(2, 4, 0.5, 2.5, 0.83, 0.045))
BRICKS = Finish("Bricks", 1.2, lambda: courses(4, 8, 0.5, 2.5, 0.82, 0.11))
PLANKS = Finish("Planks", 1.6, lambda: courses(1, 8, 0.375, 2, 0.7, 0.13))
SLABS = Finish("Slabs", 2.4, lambda: courses(4, 4, 0, 2, 0.82, 0.07))
