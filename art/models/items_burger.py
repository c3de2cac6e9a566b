"""Everything that a burger is made of, its box and the sauce bottles."""
import _food as food
import _packaging as packaging
from _item import cooked, cooking_colors, group, item, with_colliders
from kit import Mesh, Node, occlude, save
from kit.palette import CREAM, TEAL
from kit.space import move_points

LAYER_VARIANTS = ("Dressed_Obj", "Served_Obj")
OPEN, HALF_OPEN = 112, 68


def layer(name, loose, stacked=None, **extras):
    """An ingredient whose variants are single meshes."""
    root = item(name, Node("Default_Obj", loose, **extras))
    mesh = loose if stacked is None else occlude(stacked, 0.02, 0.45)
    for variant in LAYER_VARIANTS:
        root.child(variant, mesh, hidden=True, thickness=food.THICKNESS[name], **extras)
    return root


def grilled(name, kind, parts):
    """`parts` gives the tinted nodes of one variant."""
    root = item(name, group("Default_Obj", *parts()),
                *(group(variant, *parts(), thickness=food.THICKNESS[name]) for variant in LAYER_VARIANTS))
    root.extras.update(cooking_colors(kind))
    return root


def patty():
    meat, marks = food.patty(), food.grill_marks()
    return grilled("Beef_Patty", "patty", lambda: [cooked("Meat", Mesh().add(meat), "patty"),
                                                   cooked("Marks", Mesh().add(marks), "marks")])


def bacon():
    return grilled("Bacon", "bacon", lambda: [cooked("Meat", food.bacon(), "bacon")])


def buns():
    meshes = {"Bottom": (food.bun_bottom(), food.crumb(True)), "Top": (food.bun_top(), food.crumb(False))}
    seeds = food.seeds()

    def half(name, **pose):
        crust, crumb = meshes[name]
        node = group(name, cooked("Crust", crust, "bun"), cooked("Crumb", crumb, "crumb"),
                     thickness=food.THICKNESS[name], **pose)
        if name == "Top":
            node.add(cooked("Seeds", seeds, "seeds"))
        return node

    base = food.THICKNESS["Bottom"]
    in_lid = move_points(packaging.lid_pose(OPEN), (0, packaging.BOX_HEIGHT - 0.012, -0.004))[0]
    stacked = {"hidden": True, "thickness": base}
    root = group("Buns",
                 group("Default_Obj", half("Bottom"), half("Top", at=(0, base + 0.001, 0))),
                 group("OnGrill_Obj", half("Bottom", at=(0.066, 0, 0)), half("Top", at=(-0.066, 0, 0)),
                       hidden=True, width=0.26),
                 group("Dressed_Obj", half("Bottom"), half("Top", at=in_lid, rot=(180 - OPEN, 0, 0)), **stacked),
                 group("Served_Obj", half("Bottom"), half("Top", at=(0, base, 0)), **stacked),
                 layer="Item", **cooking_colors("bun"))
    with_colliders(root, *root.bounds())
    root.extras["trigger"][3] = 0.22  # wide enough for the halves side by side on the grill
    return root


def burger_box():
    states = [Node(name, occlude(packaging.burger_box(degrees), 0.05, 0.3), hidden=degrees > 0)
              for name, degrees in (("Closed_Obj", 0), ("HalfOpen_Obj", HALF_OPEN), ("Open_Obj", OPEN))]
    root = group("Packaging_Burger_Box", group("Default_Obj", *states), layer="Item", floor=packaging.BOX_FLOOR)
    return with_colliders(root, *root.bounds())


def models():
    box = burger_box()
    yield from (box, patty(), bacon(), buns())
    yield group("BurgerToServe", Node("Default_Obj"), **box.extras)
    yield layer("Cheese", food.cheese(), food.cheese(melted=True))
    for name, shape in (("Lettuce", food.lettuce), ("Tomato", food.tomato), ("Pickle", food.pickle),
                        ("Onion", food.onion)):
        yield layer(name, shape())
    for number, (name, color) in enumerate(food.SAUCES.items()):
        yield layer(name, Mesh().add(food.sauce(number * 0.67), tint=color))
        label = TEAL if name == "SauceMayo" else CREAM
        yield item(f"Bottle_{name}", Node("Default_Obj", packaging.bottle(color, label)))


for model in models():
    save(model, f"items/{model.name}")
