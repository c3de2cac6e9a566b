"""Fries, nuggets, drinks and ice cream, with what they are cooked and served in."""
from random import Random

import _food as food
import _packaging as packaging
import numpy as np
from _item import contents, cooked, cooking_colors, group, item, with_colliders
from _packaging import ring
from kit import GLOW, Clip, Mesh, Node, occlude, save
from kit.palette import CREAM, DARK_STEEL, MUSTARD, STEEL, TEAL, TOMATO, WHITE, mix, shade

FILL_SECONDS = 5


def wire_basket():
    foot, rim = ring(0.17, 0.23, 0.003, 0.02), ring(0.20, 0.26, 0.11, 0.02)
    wire = {"sides": 3, "caps": (False, False), "color": STEEL, "gloss": 1, "smooth": 180}
    mesh = Mesh().tube(rim, 0.005, sides=5, loop=True, color="#DDE4EA", gloss=1)
    for share in (0, 0.33, 0.66):
        mesh.tube(np.array(foot) * (1 - share) + np.array(rim) * share, 0.0024, loop=True, **wire)
    for along, count in ((0, 5), (2, 7)):
        for share in np.linspace(-0.76, 0.76, count):
            corners = np.array([(-0.1, 0.11, -0.13), (-0.085, 0.003, -0.115), (0.085, 0.003, 0.115), (0.1, 0.11, 0.13)])
            corners[:, along] = np.abs(corners[:, along]) * share
            mesh.tube(corners, 0.0024, **wire)
    for x in (-1, 1):
        mesh.tube([(x * 0.035, 0.11, -0.13), (x * 0.018, 0.15, -0.16), (x * 0.006, 0.158, -0.20)], 0.004, sides=4,
                  color=DARK_STEEL, gloss=1)
    return mesh.box((0.034, 0.024, 0.12), (0, 0.165, -0.25), 0.009, rot=(8, 0, 0), color=TOMATO, gloss=0.6)


def basket():
    root = with_colliders(group("FriesBasket", layer="Item", **cooking_colors("fries")), (-0.1, 0, -0.13),
                          (0.1, 0.115, 0.13))
    root.extras["trigger"] = [0, 0.1, -0.08, 0.24, 0.21, 0.47]
    body = root.child("Default_Obj", wire_basket())
    fries = food.fries_heap(0.165, 0.225, 64, 0.075)
    nuggets = food.nuggets_heap(0.15, 0.23).add(food.nuggets_heap(0.15, 0.2), (0, 0.03, 0), (0, 180, 0))
    body.add(contents(cooked("FriesInsideFriesBasket", fries, "fries", at=(0, 0.006, 0))))
    body.add(contents(cooked("ChickenNuggetsInsideFriesBasket", nuggets, "nuggets", at=(0, 0.008, 0), scale=1.1)))
    return root


def standing_fries():
    mesh, random = Mesh(), Random(8)
    for row, (z, count, height) in enumerate(((0.016, 6, 0.064), (0.005, 7, 0.080), (-0.006, 7, 0.092),
                                              (-0.016, 6, 0.104))):
        for share in np.linspace(-1, 1, count):
            length = height + random.uniform(-0.012, 0.014) - 0.008 * share ** 2
            chip = Mesh().add(food.fry(length), rot=(0, random.uniform(-30, 30), 0))
            mesh.add(chip, (share * (0.021 + count * 0.0012), 0.045, z * 0.9),
                     (7 - row * 4 + random.uniform(-2, 2), 0, -share * 11 + random.uniform(-3, 3)),
                     tint=mix("#F6E3C0", WHITE, random.random()))
    return mesh


def carton(name, mesh, filling_name, filling, kind):
    root = item(name, Node("Default_Obj", mesh))
    node = root.children[0].add(contents(cooked(filling_name, filling, kind), mesh, 0.012))
    node.extras["color"] = node.extras["color_done"]
    root.extras.update(cooking_colors(kind))
    return root


def frozen():
    fries = Mesh().add(food.fries_heap(0.10, 0.10, 16, 0.016), scale=0.8, tint=food.COOKING["fries"][1])
    yield item("FriesPackFrozen", Node("Default_Obj", packaging.freezer_bag("#4FA8E0", fries)))
    for name, kind, mesh in (("FrozenFries", "fries", food.fries_heap(0.13, 0.13, 24, 0.025)),
                             ("FrozenChickenNuggets", "nuggets", food.nuggets_heap(0.1, 0.13))):
        yield item(name, Node("Default_Obj", Mesh().add(mesh, tint=food.COOKING[kind][0])))


def cup():
    root = item("Cup", Node("Default_Obj", packaging.cup()), reach=0.01)
    body = root.children[0]
    liquid = body.child("LiquidFill", packaging.drink(), at=(0, 0.005, 0), hidden=True, color=food.DRINKS["Cola"])
    body.child("ParentIceCubes", food.ice_cubes(), at=(0, 0.102, 0), hidden=True)
    narrowest = packaging.cup_radius(0) / packaging.cup_radius(0.118)
    return root, [Clip("Fill").resize(liquid, {0: (narrowest, 0.01, narrowest), FILL_SECONDS: 1})]


def cone():
    root = item("Ice_Cream_Cone", Node("Default_Obj", packaging.cone()), reach=0.03)
    swirl = Node("Hologram_IceCreamSwirl", food.swirl(), at=(0, 0.100, 0), color=food.FLAVOURS["Ice_Cream_Vanilla"])
    root.children[0].add(contents(swirl, reach=0.01, strength=0.12))
    root.extras["trigger"] = [0, 0.095, 0, 0.12, 0.2, 0.12]
    growth = {0: (0.3, 0.02, 0.3), 0.8: (0.9, 0.2, 0.9), 2: (1, 0.42, 1), FILL_SECONDS: 1}
    return root, [Clip("Fill").resize(swirl, growth)]


def tray():
    width, depth, floor = 0.50, 0.36, 0.006
    rings = [ring(width - inset, depth - inset, y, 0.045 - inset / 3, 3)
             for inset, y in ((0.026, 0), (0, 0.018), (0.004, 0.023), (0.016, 0.022), (0.032, floor - 0.001))]
    mesh = occlude(Mesh().loft(rings, color=TEAL, gloss=0.6, smooth=60), 0.02, 0.4)
    for column in range(14):
        for row in range(10):
            if column in (0, 13) or row in (0, 9):
                mesh.quad((0.031, 0.030), ((column - 6.5) * 0.031, floor, (row - 4.5) * 0.030), rot=(-90, 0, 0),
                          color=TOMATO if (column + row) % 2 else CREAM)
    mesh.quad((12 * 0.031, 8 * 0.030), (0, floor, 0), rot=(-90, 0, 0), color=CREAM)
    mesh.add(packaging.emblem(0.05, shade(MUSTARD, 1.25)), (0, floor + 0.0004, 0), (-90, 180, 0))
    root = group("FoodTray", Node("Default_Obj", mesh), layer="Item", solid=[0, 0.003, 0, width, 0.006, depth],
                 trigger=[0, 0.01, 0, width, 0.02, depth])
    across, along = 0.115, 0.082
    for number, (x, z) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)), 1):
        # Each reaches over its own quarter of the tray and no further, so that no two overlap.
        slot = root.child(f"Slot{number}", at=(x * across, floor + 0.001, z * along), layer="Interactive",
                          trigger=[0, 0.03, 0, 2 * across, 0.06, 2 * along])
        halo = Mesh(GLOW).lathe([(0.062, 0.002), (0.052, 0.002)], sides=20, color=MUSTARD)
        slot.child("PlacementHighlight", halo, hidden=True)
    return root


fries_box = carton("FriesBox", packaging.fries_carton(), "FriesInFriesBox", standing_fries(), "fries")
fries_box.extras["trigger"] = [0, 0.08, 0, 0.14, 0.17, 0.12]
nuggets_box = carton("ChickenNuggets_Box", packaging.nuggets_carton(), "ChickenNuggetsInBox",
                     Mesh().add(food.nuggets_heap(0.092, 0.135), (0, 0.017, 0)), "nuggets")
for model in (basket(), fries_box, nuggets_box, tray(), *frozen()):
    save(model, f"items/{model.name}")
for model, clips in (cup(), cone()):
    save(model, f"items/{model.name}", clips)
