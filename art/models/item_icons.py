"""Pictures of ingredients, stock, menus and upgrades, taken of the item models."""
# Runs after the other models.
from math import cos, pi, sin

import _food as food
import _packaging as packaging
from _item import group
from kit import ASSETS, Mesh, Node, circle, contact_sheet, icon, load
from kit.palette import CREAM, INK, MUSTARD, STEEL, TEAL, TOMATO, WHITE, mix
from kit.paths import writable

BURGERS = {
    "BasicBurger": ("Beef_Patty", "SauceKetchup"),
    "Hamburger": ("Lettuce", "Beef_Patty", "Tomato", "Onion", "SauceMayo"),
    "Cheeseburger": ("Beef_Patty", "Cheese", "Pickle", "SauceMustard"),
    "BaconBurger": ("Beef_Patty", "Cheese", "SauceBarbecue", "Bacon"),
}
SKIN = "#F4BE96"


def model(name, state="done", show=(), color=None):
    """An item, cooked to `state`, with the nodes of `show` switched on and tinted `color`."""
    root = load(f"items/{name}")
    for node, _ in root.walk():
        if f"color_{state}" in node.extras:
            node.extras["color"] = node.extras[f"color_{state}"]
        if node.name in show:
            node.extras["hidden"] = False
            if color and "color" in node.extras:
                node.extras["color"] = color
    return root


def placed(node, at=(0, 0, 0), rot=(0, 0, 0), scale=1):
    return group("placed", node, at=at, rot=rot, scale=scale)


def burger(fillings):
    """Stacked more loosely than in the box, and the thin layers enlarged, so that each shows in a small picture."""
    buns = model("Buns", show=["Served_Obj"]).find("Served_Obj")
    stack, y = group("burger", buns), buns.extras["thickness"]
    for name in fillings:
        node = model(name, show=["Served_Obj"]).find("Served_Obj")
        wider, taller = (1.04, 1.2) if name == "Beef_Patty" else (1.1, 2.4 if name in (*food.SAUCES, "Bacon") else 1.5)
        stack.add(placed(node, (0, y, 0.018 * (name == "Bacon")), scale=(wider, taller, wider)))
        y += node.extras["thickness"] * taller
    buns.find("Top").at = (0, y + 0.002, 0)
    return stack


def slice_of(peel, flesh):
    mesh = Mesh().cylinder(0.032, 0.006, sides=16, color=peel).cylinder(0.028, 0.007, sides=16, color=CREAM)
    for turn in range(0, 360, 60):
        mesh.polygons([(0, 0.004, 0.004), (-0.0105, 0.004, 0.023), (0, 0.004, 0.026), (0.0105, 0.004, 0.023)],
                      [range(4)], rot=(0, turn, 0), color=flesh)
    return mesh


def garnish(kind):
    """What tells one drink from another without its colour."""
    if kind == "Lemonade":
        return slice_of("#F7C815", "#FFE34D")
    if kind == "Iced_Tea":
        leaf = [(0, -0.02), (0.017, 0), (0.015, 0.02), (0, 0.042), (-0.015, 0.02), (-0.017, 0)]
        return Mesh().extrude(leaf, 0.004, rot=(-90, 15, 0), color="#58B53C").extrude(
            leaf, 0.004, (-0.012, -0.004, 0.004), rot=(-90, 75, 0), color="#3E9634")
    return Mesh()


def drink(kind, straw=True):
    cup = model("Cup", show=["LiquidFill", "ParentIceCubes"][:1 + straw], color=food.DRINKS[kind])
    body = cup.find("Default_Obj")
    body.meshes = body.meshes[:1]  # the clear wall would only pale the drink
    cup.find("LiquidFill").scale = (1.025, 1.12, 1.025)
    cup.child("Garnish", garnish(kind), at=(-0.045, 0.14, 0.03), rot=(75, 0, 0))
    cup.find("ParentIceCubes").at = (0, 0.118, 0)
    if straw:
        cup.child("Straw", Mesh().tube([(0.005, 0.12, -0.01), (0.018, 0.175, -0.01), (0.05, 0.188, -0.01)], 0.006,
                                       color=TOMATO))
    if kind in ("Cola", "Sparkling_Water"):
        for x, y, size in ((-0.02, 0.07, 0.005), (0.016, 0.085, 0.007), (-0.008, 0.108, 0.006), (0.026, 0.115, 0.004)):
            z = (packaging.cup_radius(y) ** 2 - x * x) ** 0.5
            cup.child("Bubble", Mesh().sphere(size, (x, y, z), color=mix(food.DRINKS[kind], WHITE,
                                                                         0.3 if kind == "Cola" else 1)))
    return placed(cup, scale=(1.15, 1, 1.15))


def frozen_nuggets():
    nuggets = Mesh().add(food.nuggets_heap(0.085, 0.11), scale=0.66, tint=food.COOKING["nuggets"][1])
    return Node("bag", packaging.freezer_bag(TEAL, nuggets))


def flame():
    mesh = Mesh()
    outline = [(0.05 * cos(a * pi / 8), 0.05 * sin(a * pi / 8)) for a in range(8, 17)]
    outline += [(0.046, 0.03), (0.032, 0.062), (0.022, 0.044), (0.012, 0.078), (-0.012, 0.108), (-0.014, 0.072),
                (-0.036, 0.044)]
    for size, z, color in ((1, 0, "#F4502E"), (0.7, 0.006, "#FF9A22"), (0.4, 0.012, "#FFE45C")):
        mesh.extrude(outline, 0.01, (0, 0.04 * (size - 1), z), scale=size, color=color)
    return mesh


def cook_faster():
    watch = Mesh().cylinder(0.04, 0.014, sides=20, rot=(90, 0, 0), color=TEAL)
    watch.cylinder(0.032, 0.016, sides=20, rot=(90, 0, 0), color=WHITE).box((0.02, 0.016, 0.01), (0, 0.046, 0),
                                                                           color=STEEL)
    watch.tube([(0, 0.026, 0.01), (0, 0, 0.01), (-0.018, -0.008, 0.01)], 0.004, color=INK)
    return group("upgrade", Node("Flame", flame(), at=(0.01, 0.05, -0.06), scale=1.25),
                 placed(model("Beef_Patty"), (0.01, 0, 0), (22, 0, 0), 1.1), Node("Watch", watch, at=(-0.055, 0, 0.09)))


def big_head():
    mesh = Mesh().sphere(0.1, sides=24, rings=14, scale=(1.08, 0.95, 0.9), color=SKIN)
    for x, y in circle(0.085, 14)[1:7]:
        mesh.sphere(0.04, (x, y * 0.88, 0.03), color="#7A4326")
    for side in (-1, 1):
        mesh.sphere(0.022, (side * 0.108, -0.01, 0), color=SKIN)
        mesh.sphere(0.024, (side * 0.038, 0.004, 0.08), 14, 8, scale=(1, 1.1, 0.5))
        mesh.sphere(0.012, (side * 0.035, 0.002, 0.091), scale=(1, 1.1, 0.5), color=INK)
        mesh.tube([(side * 0.02, -0.105, 0), (side * 0.052, -0.125, 0)], 0.008, color=SKIN)
        mesh.box((0.018, 0.03, 0.02), (side * 0.013, -0.152, 0), 0.005, color=MUSTARD)
    mesh.tube([(0.042 * sin(a), -0.018 - 0.034 * cos(a), 0.079) for a in (-1, -0.5, 0, 0.5, 1)], 0.006, color="#9C2F2A")
    mesh.sphere(0.013, (0, -0.02, 0.09), color="#EBA07A")
    return Node("upgrade", mesh.box((0.052, 0.056, 0.03), (0, -0.114, 0), 0.012, color=TOMATO))


def subjects():
    """Yields each picture's name, its model, and the camera's yaw and pitch."""
    for name, pitch in (("Beef_Patty", 42), ("Bacon", 60), ("Buns", 22)):
        yield name, model(name), 25, pitch
        yield f"{name}_Burnt", model(name, "burnt"), 25, pitch
    for name in ("Lettuce", "Cheese", "Tomato", "Pickle", "Onion"):
        yield name, model(name), 25, 48
    for name in food.SAUCES:
        yield name, placed(model(f"Bottle_{name}"), rot=(0, 0, 24), scale=(1.35, 1, 1.35)), 0, 10
    for name, menu, box, filling, pitch in (("Fries", "Fries", "FriesBox", "FriesInFriesBox", 14), (
            "Chicken_Nuggets", "Nuggets", "ChickenNuggets_Box", "ChickenNuggetsInBox", 38)):
        for picture, state in ((name, "done"), (f"menu_{menu}", "done"), (f"{name}_Burnt", "burnt")):
            yield picture, model(box, state, [filling]), 12, pitch
    for name, color in food.FLAVOURS.items():
        cone = placed(model("Ice_Cream_Cone", show=["Hologram_IceCreamSwirl"], color=color), rot=(0, 0, 12),
                      scale=(1.3, 1, 1.3))
        yield name, cone, 0, 10
        yield name.replace("Ice_Cream", "menu_IceCream"), cone, 0, 10
    for name in food.DRINKS:
        menu = name.replace("_", "")
        yield name, drink(name, straw=False), 0, 16
        yield f"menu_{menu}", drink(name), 0, 16
        yield f"menu_{menu}_hud", drink(name), 0, 16
    for name, fillings in BURGERS.items():
        yield f"menu_{name}", burger(fillings), 20, 14
    yield "Ice", Node("Ice", food.ice_cubes()), 20, 25
    yield "FrozenFries", model("FriesPackFrozen"), 15, 62
    yield "FrozenChickenNuggets", frozen_nuggets(), 15, 62
    for name in ("Packaging_Burger_Box", "FriesBox", "Ice_Cream_Cone"):
        yield name, model(name), 18, 22
    solid, clear = packaging.cup()
    yield "Cup", Node("Cup", solid.add(clear)), 0, 22
    yield "upgrade_Cook_Faster_A", cook_faster(), 0, 8
    yield "upgrade_Big_Head_Mode", big_head(), 0, 0


icons = {name: icon(subject, brightness=1.2 - pitch / 300, yaw=yaw, pitch=pitch)
         for name, subject, yaw, pitch in subjects()}
for name, picture in icons.items():
    picture.save(writable(ASSETS / "textures" / "icons" / f"{name}.png"), optimize=True)
contact_sheet(icons, "icons", 10)
