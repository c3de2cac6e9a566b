"""What fills the bins and the change drawer. PACKS gives a kind's four packs; the last is the smallest and nearest."""
from random import Random

import numpy as np

from _money import BILLS, COINS
from _packaging import emblem
from _units import unit
from kit import Mesh, circle
from kit.palette import CREAM, WHITE, mix, shade


def _without_top(mesh):
    """Leaves out the level faces that the next unit of a pile covers."""
    copy = Mesh().add(mesh)
    a, b, c = (copy.points[copy.triangles[:, corner]] for corner in range(3))
    areas = np.cross(b - a, c - a)
    copy.triangles = copy.triangles[areas[:, 1] < 0.999 * np.linalg.norm(areas, axis=1)]
    return copy


def _piles(mesh, width, depth, step, counts=(3, 3, 3, 2), twist=180, scale=1, covered=True):
    """Four piles on the corners of a rectangle."""
    chance, packs = Random(1), []
    lower = _without_top(mesh) if covered else mesh
    for (x, z), count in zip(((-1, -1), (1, -1), (-1, 1), (1, 1)), counts):
        packs.append(Mesh())
        for level in range(count):
            packs[-1].add(mesh if level == count - 1 else lower, (x * width / 2, level * step, z * depth / 2),
                          (0, chance.uniform(-twist, twist), 0), scale, shade(WHITE, 1 - 0.09 * (count - 1 - level)))
    return packs


def _rows(mesh, depth, places, rot=(0, 0, 0), scale=1):
    """Four rows from back to front, each with a unit at every (x, y, z) of `places`; the nearest has two at most."""
    packs = [Mesh() for _ in range(4)]
    for row, pack in enumerate(packs):
        for x, y, z in places[:2] if row == 3 else places:
            pack.add(mesh, (x, y + (3 - row) * 0.008, z + (row - 1.5) * depth), rot, scale)
    return packs


def _shingled(mesh, count, scale=1):
    """Slices leaning on each other in two lines."""
    packs = [Mesh() for _ in range(4)]
    for number, pack in enumerate(packs):
        for slice_ in range(count):
            along = (number // 2 * count + slice_) / (2 * count - 1)
            pack.add(mesh, ((number % 2 - 0.5) * 0.122, 0.05 - 0.028 * along, along * 0.1 - 0.05), (8, 0, 0), scale)
    return packs


def _seeded_bun():
    bun = unit("Buns")
    for x, z in circle(0.02, 5):
        bun.quad((0.005, 0.009), (x, 0.0585, z), rot=(-90, x * 9000, 0), color="#FFFFFF")
    return bun


def _branded_box():
    return unit("Packaging_Burger_Box").add(emblem(0.048), (0, 0.143, 0), (-90, 0, 0))


def fries(width, depth, count, seed=0):
    """Near white, thick-cut and loosely combed along Z, on a bed that fills the gaps between them."""
    chance = Random(seed)
    mesh = Mesh().lathe([(0.44, 0), (0.3, 0.022), (0, 0.03)], sides=6, scale=(width, 1, depth), color="#E6CFA3")
    for number in range(count):
        reach, angle = ((number + 0.5) / count) ** 0.5, number * 2.4
        chip = Mesh().box((0.016, 0.015, chance.uniform(0.085, 0.115)), drop="-y -z", gloss=0.25,
                          color=mix("#F7E6C4", WHITE, chance.random()))
        x, z = reach * np.cos(angle) * (width / 2 - 0.02), reach * np.sin(angle) * (depth / 2 - 0.04)
        mesh.add(chip, (x, 0.052 - 0.036 * reach ** 2 + chance.uniform(-0.003, 0.006), z),
                 (z / depth * 35 + chance.uniform(-8, 8), chance.uniform(-38, 38), chance.uniform(-20, 20)))
    return mesh


def _frozen_fries():
    corners = ((-1, -1), (1, -1), (-1, 1), (1, 1))
    return [Mesh().add(fries(0.17, 0.2, 13, seed), (x * 0.078, 0, z * 0.098), tint="#FFEDB0")
            for seed, (x, z) in enumerate(corners)]


def _lettuce():
    return _piles(unit("Lettuce"), 0.12, 0.1, 0.024, (3, 3, 2, 1), scale=(0.8, 2.2, 0.8), covered=False)


def _nuggets():
    few = Mesh()
    for x, z in circle(0.042, 3):
        few.add(unit("FrozenChickenNuggets"), (x, 0, z), scale=1.5)
    return _piles(few, 0.16, 0.2, 0, (1, 1, 1, 1))


PACKS = {
    "Buns": lambda: _piles(_seeded_bun(), 0.144, 0.19, 0.05, (2, 2, 1, 1), scale=1.12),
    "Beef_Patty": lambda: _piles(unit("Beef_Patty"), 0.144, 0.19, 0.021, (3, 3, 2, 1), scale=(1.05, 1.2, 1.05)),
    "Bacon": lambda: _rows(unit("Bacon"), 0.095, [(0, 0.012, 0)], scale=(1.6, 2, 0.9)),
    "Lettuce": _lettuce,
    "Tomato": lambda: _shingled(unit("Tomato"), 2, 0.95),
    "Cheese": lambda: _piles(unit("Cheese"), 0.12, 0.1, 0.012, (3, 3, 2, 1), 14, (0.76, 2.5, 0.72), covered=False),
    "Onion": lambda: _shingled(unit("Onion"), 1, (0.95, 2, 0.95)),
    "Pickle": lambda: _shingled(unit("Pickle"), 1, (1.1, 2, 1.1)),
    "FrozenFries": _frozen_fries,
    "FrozenChickenNuggets": _nuggets,
    "Packaging_Burger_Box": lambda: _piles(_branded_box(), 0.175, 0.2, 0, (1, 1, 1, 1), 3),
    "FriesBox": lambda: _rows(unit("FriesBox"), 0.09, [(-0.066, 0, 0), (0.066, 0, 0)], (-10, 0, 0), 1.1),
    "Cup": lambda: _piles(unit("Cup"), 0.128, 0.18, 0.032, (3, 3, 2, 1), 0, 1.15),
    "Ice_Cream_Cone": lambda: _piles(unit("Ice_Cream_Cone"), 0.115, 0.17, 0.045, (3, 3, 2, 1), 0, 1.45),
}


def money_stack(cents):
    mesh = Mesh()
    if cents in BILLS:
        color = BILLS[cents]
        mesh.box((0.072, 0.016, 0.132), (0, 0.008, 0), color=mix(color, WHITE, 0.6), drop="-y -z")
        mesh.quad((0.06, 0.12), (0, 0.0164, 0), rot=(-90, 0, 0), color=mix(color, CREAM, 0.15))
        return mesh.lathe([(0.02, 0.0168), (0, 0.0168)], sides=8, color=CREAM)
    radius, color = COINS[cents]
    for x, z, count in ((-0.019, -0.042, 4), (0.02, -0.006, 3), (-0.014, 0.036, 1)):
        top = count * 0.0055
        for number in range(count):
            mesh.lathe([(radius, 0), (radius, 0.0055)], (x, number * 0.0055, z), 12, gloss=0.5,
                       color=lambda p: shade(color, 0.55 + 70 * p[1]))
        for outer, inner, lightness in ((1, 0.8, 0.96), (0.8, 0.68, 0.66), (0.68, 0, 0.86)):
            mesh.lathe([(radius * outer, top), (radius * inner, top)], (x, 0, z), 12, gloss=0.3,
                       color=shade(color, lightness))
    return mesh
