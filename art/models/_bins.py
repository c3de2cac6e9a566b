"""Stock bins: a tub, four packs that vanish as it empties, and a label."""
from _furniture import EMPTY_MARKER, TOP, ghost, interactive, label, ring
from _packs import PACKS
from kit import Mesh
from kit.palette import WHITE, mix, shade

LABEL = (0.24, 0.10)
WALL, FLOOR = 0.016, 0.012


def tub(width, depth, front, back, color, lining=None):
    """An open tub whose rim rises from `front` to `back` metres, so that the player looks into it."""
    def rim(inset, drop=0.0):
        outline = ring(width - 2 * inset, depth - 2 * inset, 0, 0.04 - inset)
        return [(x, (front + back) / 2 + (front - back) * z / depth - drop, z) for x, _, z in outline]

    mesh = Mesh().loft([ring(width - 0.02, depth - 0.02, 0), rim(0, 0.008), rim(0.006), rim(WALL)],
                       caps=(False, False), color=color, gloss=0.5, smooth=60)
    floor = ring(width - 3 * WALL, depth - 3 * WALL, FLOOR, 0.02)
    return mesh.loft([rim(WALL), floor], caps=(False, True), color=mix(color, WHITE, 0.8) if lining is None else lining,
                     gloss=0.3)


def _fill(node, kind):
    """Pack4 lies nearest to the player and is the last to go."""
    packs = [Mesh().add(pack, (0, FLOOR, 0)) for pack in PACKS[kind]()]
    for number, pack in enumerate(packs, 1):
        node.child(f"Pack{number}", pack)
    node.child("Pack_HologramYellow", ghost(packs[-1], EMPTY_MARKER), hidden=True)
    node.child("TargetForRefillingAnimation", at=(0, FLOOR + 0.02, 0))


def counter_bin(root, kind, x, width, color, arrow=None, height=0.2):
    """A bin the whole depth of a worktop, labelled at its front edge."""
    depth, z = 0.46, -0.055
    node = interactive(root, f"Bin_{kind}", (x, TOP, z), (width + 0.01, height, 0.62), (0, height / 2, 0.07))
    mesh = tub(width, depth, 0.06, 0.13, color)
    mesh.box((0.2, 0.04, 0.06), (0, 0.02, 0.27), color=shade(color, 0.7), drop="-y -z")
    label(node, mesh, LABEL, (0, 0.058, 0.305), 52, color)
    node.child("Tub", mesh)
    _fill(node, kind)
    root.collider((width - 0.02, 0.1, depth), (x, TOP + 0.05, z))
    if arrow:
        root.child(arrow, at=(x, TOP + height - 0.04, z + 0.05))


def topping_bin(root, kind, x, y, color):
    """A small bin at the back of a worktop, labelled above so that nothing in front can hide its count."""
    width, depth, z = 0.285, 0.25, -0.165
    node = interactive(root, f"Bin_{kind}", (x, y, z), (0.3, 0.27, 0.29), (0, 0.115, -0.005))
    mesh = tub(width, depth, 0.04, 0.11, color)
    label(node, mesh, LABEL, (0, 0.17, -0.122), 24, color)
    node.child("Tub", mesh)
    _fill(node, kind)
