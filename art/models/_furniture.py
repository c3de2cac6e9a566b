"""What the stations share: cupboards, signs, slots and anchors. The player stands at +Z, so +X is on their left."""
import numpy as np

from kit import GLOW, Material, Mesh, Node, circle, flat, occlude, rounded_rectangle, save, transform
from kit.palette import CHROME, CREAM, INK, MUSTARD, STEEL, mix

TOP = 0.9
DEPTH = 0.65
WORKTOP = "#D3DBE2"
IRON = "#3E4157"
FACE_UP = (-90, 0, 0)  # turns what faces +Z upwards
LIE_ALONG_Z = (90, 0, 0)  # turns what stands along +Y towards +Z
EMPTY_MARKER = Material("HologramYellow", color=MUSTARD, alpha=0.55, unlit=True)
PREVIEW = Material("HologramPreview", color="#8CF07A", alpha=0.45, unlit=True)


def panel(mesh, size, at, radius=0.015, **options):
    return flat(mesh, rounded_rectangle(*size, radius), at, **options)


def disc(mesh, radius, at, sides=10, **options):
    return flat(mesh, circle(radius, sides), at, **options)


def boss(mesh, outline, height, at, slope=0.008, **options):
    """A convex outline raised towards +Z, with sloping sides and no back."""
    outline = np.array(outline)
    shrunk = outline * (1 - slope / np.abs(outline).max(axis=0))
    rings = [[(x, y, height) for x, y in shrunk], [(x, y, 0) for x, y in outline]]
    return mesh.loft(rings, at, caps=(True, False), **{"smooth": 30, **options})


def pad(mesh, size, height, at, radius=0.02, steps=1, **options):
    return boss(mesh, rounded_rectangle(*size, radius, steps), height, at, **options)


def ring(width, depth, y, radius=0.03, steps=2, z=0):
    """A level rounded rectangle, for lofts."""
    return [(x, y, z + offset) for x, offset in rounded_rectangle(width, depth, radius, steps)]


def side_profile(mesh, outline, width, at=(0, 0, 0), **options):
    """A (z, y) outline drawn out along X."""
    return mesh.extrude(outline, width, at, rot=(0, -90, 0), **{"smooth": 35, **options})


def dial(mesh, at, radius=0.028, color=CREAM, turn=0):
    knob = boss(Mesh(), circle(radius, 8), radius * 0.8, (0, 0, 0), slope=radius * 0.2, color=color, gloss=0.6)
    knob.quad((radius * 0.25, radius * 0.7), (0, radius * 0.35, radius * 0.8 + 0.001), color=INK)
    return mesh.add(knob, at, (0, 0, turn))


def brand(mesh, height, at, color=CREAM):
    return mesh.text("Griddle & Till", height, at, detail=1, bold=0.012, rot=(0, 180, 0), color=color)


def _shadow_catcher(mesh, width, depth, y, **options):
    """A level face with enough vertices to carry contact shadows."""
    xs, zs = (np.linspace(-side / 2, side / 2, round(side / 0.16) + 1) for side in (width, depth))
    return mesh.loft([[(x, y, z) for x in xs] for z in zs], caps=(False, False), closed=False, **options)


def facing(mesh, size, at, **options):
    """A large upright face, divided so that the shadows of its edges stay at its edges."""
    xs, ys = ((-side / 2, 0.09 - side / 2, side / 2 - 0.09, side / 2) for side in size)
    return mesh.loft([[(x, y, 0) for x in xs[::-1]] for y in ys], at, caps=(False, False), closed=False, **options)


def cupboard(name, width, color, doors=2, door_top=0.79):
    """A kitchen unit with a free worktop. Returns its root and the mesh that takes all that never moves."""
    body = Mesh().box((width - 0.08, 0.1, DEPTH - 0.14), (0, 0.05, -0.02), color=INK, drop="+y -y")
    body.loft([ring(width - 0.02, DEPTH - 0.04, y, 0.025, 1) for y in (0.09, 0.7, 0.85)], caps=(False, False),
              color=color, gloss=0.3, smooth=30)
    body.box((width, 0.06, DEPTH), (0, TOP - 0.03, 0), bevel=0.014, color=WORKTOP, gloss=0.6, drop="+y -y")
    _shadow_catcher(body, width - 0.028, DEPTH - 0.028, TOP, color=WORKTOP, gloss=0.6)
    pitch, front = (width - 0.1) / doors, DEPTH / 2 - 0.02
    for door in range(doors):
        x = (door - (doors - 1) / 2) * pitch
        pad(body, (pitch - 0.03, door_top - 0.15), 0.012, (x, (door_top + 0.15) / 2, front),
            color=mix(color, CREAM, 0.2))
        body.quad((pitch - 0.046, 0.03), (x, 0.27, front + 0.0135), color=CREAM)
        body.box((0.15, 0.026, 0.024), (x, door_top - 0.08, front + 0.02), color=CHROME, gloss=1, drop="-z -y")
    root = Node(name, body)
    root.collider((width, TOP, DEPTH), (0, TOP / 2, 0), name="Worktop", tag="Surface")
    return root, body


def upstand(body, width, color=STEEL):
    body.box((width, 0.1, 0.03), (0, TOP + 0.04, 0.015 - DEPTH / 2), bevel=0.01, color=color, gloss=0.6, drop="-y")


def canvas(parent, name, size, at, tilt=0, **options):
    """An interface panel 2 mm proud of a backing at `at` that faces +Z and leans back by `tilt` degrees."""
    proud = transform(at, (-tilt, 0, 0)) @ (0, 0, 0.002, 1)
    return parent.child(name, at=proud[:3], rot=(tilt, 180, 0), canvas=list(size), **options)


def label(parent, mesh, size, at, tilt, color):
    """A cream plate in a coloured frame, with the canvas "Label" on it."""
    plate = Mesh().extrude(rounded_rectangle(size[0] + 0.02, size[1] + 0.02, 0.016, 1), 0.014, (0, 0, -0.008),
                           color=color, gloss=0.4, smooth=30)
    panel(plate, size, (0, 0, 0), 0.01, color=CREAM)
    mesh.add(plate, at, (-tilt, 0, 0))
    return canvas(parent, "Label", size, at, tilt)


def facing_camera(parent, name, screen, fov, margin):
    """A camera square to a canvas, whose view is `margin` times as high as it."""
    distance = screen.extras["canvas"][1] * margin / 2 / np.tan(np.radians(fov / 2))
    return parent.child(name, at=(screen.matrix() @ (0, 0, -distance, 1))[:3], rot=screen.rot, fov=fov)


def interactive(parent, name, at, size, centre=None, mesh=None, **options):
    """Something the player aims at. Its trigger stands on `at` unless `centre` says otherwise."""
    centre = (0, size[1] / 2, 0) if centre is None else centre
    return parent.child(name, mesh, at=at, trigger=[*centre, *size], layer="Interactive", **options)


def slot(parent, name, at, size, centre=None, pose=(0, 0, 0), yaw=0, **options):
    """A place for one item; "Pose" is where the item's bottom centre lands."""
    node = interactive(parent, name, at, size, centre, **options)
    node.child("Pose", at=pose, rot=(0, yaw, 0))
    return node


def highlight(parent, name, radius, at):
    glow = Mesh(GLOW).lathe([(radius, 0), (radius - 0.014, 0)], sides=14, color="#FFE066")
    return parent.child(name, glow, at=at, hidden=True)


def ghost(mesh, material):
    """A see-through copy."""
    copy = Mesh(material).add(mesh)
    copy.colors[:] = (1, 1, 1, 0)
    return copy


def finish(root, clips=(), reach=0.13, floor=0):
    """Shades and saves a station. Packs come and go, so they leave no shadow on it."""
    packs = [node for node, _ in root.walk() if node.name in ("Pack1", "Pack2", "Pack3", "Pack4")]
    for pack in packs:
        occlude(pack.meshes[0], reach=0.03, strength=0.22)
        pack.extras["hidden"] = True
    occlude(root, reach=reach, strength=0.38, floor=floor)
    for pack in packs:
        del pack.extras["hidden"]
    save(root, f"stations/{root.name}", clips)
