"""What every carried thing has: a root with colliders, variants that the game switches between, and tints."""
import numpy as np
from _food import COOKING
from kit import Mesh, Node, occlude

LEAST_SOLID_HEIGHT = 0.02
LEAST_TRIGGER = np.array((0.12, 0.07, 0.12))


def item(name, *variants, reach=0.02):
    """The first variant starts shown and sizes the colliders. Each is shaded as if the others were not there."""
    root = Node(name, layer="Item")
    for variant in variants:
        occlude(root.add(variant), reach, 0.45)
    for variant in variants[1:]:
        variant.extras["hidden"] = True
    return with_colliders(root, *variants[0].bounds())


def with_colliders(root, low, high):
    """A solid box that stands on y = 0, inside a trigger that a thumb can aim at."""
    centre, size = (np.array(low) + high) / 2, np.subtract(high, low)
    height = max(high[1], LEAST_SOLID_HEIGHT)
    aim = np.maximum((size[0] + 0.03, height + 0.03, size[2] + 0.03), LEAST_TRIGGER)
    root.extras.update(solid=[centre[0], height / 2, centre[2], size[0], height, size[2]],
                       trigger=[centre[0], aim[1] / 2 - 0.005, centre[2], *aim])
    return root


def cooking_colors(kind):
    raw, done, burnt = COOKING[kind]
    return {"color_raw": raw, "color_done": done, "color_burnt": burnt}


def cooked(name, mesh, kind, **options):
    """A node that the game tints by how far it is cooked."""
    return Node(name, mesh, color=COOKING[kind][0], **cooking_colors(kind), **options)


def group(name, *children, **options):
    node = Node(name, **options)
    node.children = list(children)
    return node


def contents(node, container=None, reach=0.02, strength=0.25):
    """Shades a node that starts hidden, against itself and the mesh it lies in."""
    occlude(group("shading", node, Node("container", Mesh().add(container or Mesh()))), reach, strength)
    node.extras["hidden"] = True
    return node
