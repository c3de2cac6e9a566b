"""Cheap, ready coloured stand-ins for filling bins. They stand on y = 0 and have no underside."""
import _food as food
import _packaging as packaging
from kit import Mesh
from kit.palette import CREAM, TOMATO


def _raw(mesh, kind):
    return Mesh().add(mesh, tint=food.COOKING[kind][0])


def _buns():
    return _raw(food.bun_bottom(False).add(food.bun_top(False), (0, 0.019, 0)), "bun")


def _burger_box():
    rings = [packaging.ring(size, size, y, 0.022) for size, y in ((0.14, 0), (0.167, 0.045), (0.146, 0.134),
                                                                  (0.132, 0.142))]
    return Mesh().loft(rings, caps=(False, True), smooth=30,
                       face_color=lambda p: CREAM if 0.045 < p[1] < 0.134 else TOMATO)


def _cup():
    profile = [(packaging.cup_radius(y), y) for y in (0, 0.044, 0.14)] + [(0.044, 0.14), (0, 0.08)]
    return Mesh().lathe(profile, sides=8, gloss=0.6, face_color=lambda p: TOMATO if p[1] < 0.044 else "#E4F4FA")


_BUILDERS = {
    "Buns": _buns,
    "Beef_Patty": lambda: _raw(food.patty(False), "patty"),
    "Bacon": lambda: _raw(food.bacon(False), "bacon"),
    "Cheese": lambda: food.cheese(False),
    "Lettuce": lambda: food.lettuce(False),
    "Tomato": lambda: food.tomato(False),
    "Pickle": lambda: food.pickle(False),
    "Onion": lambda: food.onion(False),
    "FrozenFries": lambda: _raw(food.fries_heap(0.15, 0.15, 16, 0.025), "fries"),
    "FrozenChickenNuggets": lambda: _raw(food.nugget(), "nuggets"),
    "Packaging_Burger_Box": _burger_box,
    "FriesBox": lambda: packaging.fries_carton(False),
    "Cup": _cup,
    "Ice_Cream_Cone": lambda: packaging.cone(False),
}


def unit(kind):
    """One unit of an item type, by its name."""
    return _BUILDERS[kind]()
