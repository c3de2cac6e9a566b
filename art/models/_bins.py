"""Stock bins: a tub, four packs that vanish as it empties, and a label."""
import numpy as np

from _furniture import EMPTY_MARKER, TOP, ghost, interactive, label, ring
from _packs import PACKS
from kit import Mesh, transform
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


def share_worktop(root, body, height=TOP):
    """Gives each bin that stands at `height` its stretch of what it stands on, drawn in the body: out to halfway to
    the bin beside it, or to the end when that is a few centimetres off, over the whole depth. A look at the worktop
    round a bin is a look at that bin."""
    bins = sorted((node for node in root.children if node.name.startswith("Bin_") and node.at[1] == height),
                  key=lambda node: node.at[0])
    low = height - 0.065
    shown = body.points[body.points[:, 1] > low]
    first, last = shown[:, 0].min(), shown[:, 0].max()
    spans = []
    for node in bins:
        tub = node.find("Tub").meshes[0].points[:, 0] + node.at[0]
        spans.append([tub.min(), tub.max()])

    def end(edge, neighbour, limit, outwards):
        """Where a stretch ends on one side of a tub: halfway to the next tub, at the end of the worktop when that is
        near, or else at the tub's own edge."""
        if neighbour is not None and abs(neighbour - edge) < 0.1:
            return (edge + neighbour) / 2
        return outwards * np.inf if neighbour is None and abs(limit - edge) < 0.05 else edge

    bounds = [(end(left, spans[number - 1][1] if number else None, first, -1),
               end(right, spans[number + 1][0] if number + 1 < len(spans) else None, last, 1))
              for number, (left, right) in enumerate(spans)]
    # Only what is shared is cut, lest the cupboard below gain triangles.
    shared = body.take(lambda centre: centre[1] > low)
    for x in sorted({x for span in bounds for x in span if np.isfinite(x)}):
        shared.cut(0, x)
    for node, (left, right) in zip(bins, bounds):
        piece = shared.take(lambda centre: left < centre[0] < right)
        node.child("Counter", piece.apply(transform([-v for v in node.at])))
    body.add(shared)
