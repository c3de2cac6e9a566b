"""The arcade cabinet. Each control sits under a mount, so that its rest pose is its local origin."""
from _cabinet_screens import CRUST, screens
from _furniture import FACE_UP, IRON, canvas, disc, facing_camera, finish, interactive, pad, panel, side_profile
from kit import GLOW, Mesh, Node
from kit.palette import CHROME, CREAM, INK, LETTUCE, MUSTARD, TEAL, TOMATO

SCREEN = (0.62, 0.5)
SCREEN_AT, SCREEN_TILT = (0, 1.34, 0.03), 16
DECK_AT, DECK_TILT = (0, 1.01, 0.25), 10
SIDE = [(-0.4, 0), (0.27, 0), (0.27, 0.8), (0.4, 0.9), (0.4, 1.0), (0.16, 1.09), (0.05, 1.56), (0.24, 1.67),
        (0.26, 1.92), (0.18, 1.96), (-0.4, 1.86)]
SHELL = [(-0.39, 0), (0.24, 0), (0.24, 0.82), (0.38, 0.91), (0.38, 0.986), (0.115, 1.032), (-0.056, 1.63), (0.2, 1.68),
         (0.2, 1.92), (-0.39, 1.84)]
# A skyline of blocks, from the top row down.
BLOCKS = ("m....l...tt.r", "mm.rrll.mtt.r", "tmrr.lmmm.llr")
BLOCK_COLORS = {"m": MUSTARD, "t": "#4FD1C0", "r": TOMATO, "l": LETTUCE}


def blocks(mesh, size, at):
    for row, line in enumerate(BLOCKS):
        for column, key in enumerate(line):
            if key in BLOCK_COLORS:
                place = (at[0] + (6 - column) * size, at[1] + (1 - row) * size, at[2])
                mesh.quad((size * 0.88, size * 0.88), place, color=BLOCK_COLORS[key])
    return mesh


def shell():
    body = side_profile(Mesh(), SHELL, 0.72, color=IRON, drop="-y -x +x", smooth=10)
    for side in (-1, 1):
        side_profile(body, SIDE, 0.045, (side * 0.3775, 0, 0), bevel=0.012, color=TOMATO, gloss=0.6, drop="-y")
        art = Mesh()
        for y, color in ((0.42, TEAL), (0.52, CREAM), (0.62, MUSTARD)):
            art.polygons([(-0.25, y, 0), (0.385, y + 0.3, 0), (0.385, y + 0.38, 0), (-0.25, y + 0.08, 0)], [range(4)],
                         color=color)
        disc(art, 0.17, (0.17, 1.42, 0), 16, color=CREAM)
        for row, width in enumerate((0.24, 0.2, 0.2, 0.2, 0.06)):
            color = TEAL if row == 0 else MUSTARD if row == 4 else CRUST
            art.quad((width, 0.034), (0.17, 1.345 + row * 0.042, 0.002), color=color)
        body.add(art, (side * 0.4015, 0, 0), (0, side * 90, 0), (side, 1, 1))
    body.quad((0.71, 0.72), (0, 0.45, 0.242), color=TEAL)
    pad(body, (0.3, 0.34), 0.015, (0, 0.52, 0.242), color=INK)
    pad(body, (0.12, 0.06), 0.008, (0, 0.43, 0.257), 0.01, color=CHROME, gloss=1)
    blocks(body, 0.052, (0, 0.175, 0.244))
    body.quad((0.71, 0.05), (0, 0.948, 0.382), color=TOMATO)
    bezel = panel(Mesh(), (SCREEN[0] + 0.06, SCREEN[1] + 0.06), (0, 0, -0.002), 0.03, color=TEAL)
    panel(bezel, (SCREEN[0] + 0.012, SCREEN[1] + 0.012), (0, 0, 0), 0.008, color="#14152A")
    return body.add(bezel, SCREEN_AT, (-SCREEN_TILT, 0, 0))


def lights():
    glow = Mesh(GLOW).quad((0.71, 0.235), (0, 1.8, 0.202), color=TOMATO)
    glow.quad((0.62, 0.14), (0, 1.8, 0.204), color=CREAM)
    for x in (-0.06, 0.06):
        glow.quad((0.05, 0.08), (x, 0.6, 0.259), color="#FF9A4D").quad((0.008, 0.05), (x, 0.6, 0.261), color=INK)
    return glow


def marquee(root):
    """The game's title, ringed by three strings of bulbs that light in turn."""
    canvas(root, "Words", (0.6, 0.14), (0, 1.8, 0.204), term="Interface_ARCADE_TITLE", ink=TOMATO)
    top = [(-0.33 + 0.066 * i, 0.093) for i in range(11)] + [(0.33, 0.031), (0.33, -0.031)]
    ring = top + [(-x, -y) for x, y in top]
    for string in range(3):
        bulbs = Mesh(GLOW)
        for x, y in ring[string::3]:
            disc(bulbs, 0.015, (x, 1.8 + y, 0.204), 6, color="#FFF0A0")
        root.child("Bulbs", bulbs, phase=string / 3)


def controls(root):
    plate = panel(Mesh(), (0.69, 0.24), (0, 0.001, 0), 0.02, rot=FACE_UP, color=MUSTARD, gloss=0.5)
    deck = root.child("Deck", plate, at=DECK_AT, rot=(DECK_TILT, 0, 0))
    stick = Mesh().cylinder(0.008, 0.07, (0, 0.03, 0), 6, color=CHROME, gloss=1, drop="+y -y")
    stick.sphere(0.03, (0, 0.08, 0), 10, 6, color=TOMATO, gloss=1)
    parts = [("Joystick", 0.21, 0.02, 0.05, stick)]
    for name, x, z, color in (("ContinueButton", 0.04, -0.05, CREAM), ("AButton", -0.12, 0.055, TOMATO),
                              ("BButton", -0.22, 0.04, TEAL), ("XButton", -0.135, -0.035, LETTUCE),
                              ("YButton", -0.235, -0.05, CREAM)):
        cap = Mesh().lathe([(0.026, 0), (0.026, 0.015), (0.018, 0.021), (0, 0.022)], sides=8, color=color, gloss=1)
        parts.append((name, x, z, 0.035, cap))
    for name, x, z, collar, mesh in parts:
        disc(plate, collar, (x, 0.002, z), rot=FACE_UP, color=INK)
        deck.child(f"Mount_{name}", at=(x, 0, z)).child(name, mesh)


def cabinet():
    root = Node("cabinet", lights())
    interactive(root, "ArcadeMachine", (0, 0, 0), (0.84, 1.98, 0.84)).child("Body", shell())
    root.collider((0.8, 1.0, 0.8), (0, 0.5, 0))
    root.collider((0.8, 0.92, 0.5), (0, 1.46, -0.15))
    controls(root)
    marquee(root)
    screen = canvas(root, "Screen", SCREEN, SCREEN_AT, SCREEN_TILT)
    screens(screen)
    facing_camera(root, "Camera_ArcadeMachine", screen, 40, 1.09)
    return root


finish(cabinet())
