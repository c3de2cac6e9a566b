"""What keeps the restaurant going: computer, shelf, broom rack, trash can, big bin and radio."""
from _furniture import (FACE_UP, IRON, boss, canvas, dial, disc, facing_camera, finish, interactive, pad, panel, ring,
                        slot)
from kit import GLOW, Clip, Mesh, Node, circle, flat, rounded_rectangle
from kit.palette import CHROME, CREAM, INK, LETTUCE, MUSTARD, STEEL, TEAL, TOMATO, WHITE, WOOD, mix, shade

DESK = 0.78
MONITOR = (0.64, 0.36)
SHELF_LEVELS = (1.02, 0.46)
BIN_GREEN = "#3F9463"


def desk(root):
    body = root.meshes[0].box((1.3, 0.055, 0.65), (0, DESK - 0.0275, 0), bevel=0.016, color=WOOD, gloss=0.3, drop="-y")
    body.box((0.4, DESK - 0.05, 0.58), (-0.42, DESK / 2 - 0.025, 0), bevel=0.018, color=TEAL, drop="-y +y")
    body.box((0.05, DESK - 0.05, 0.58), (0.59, DESK / 2 - 0.025, 0), bevel=0.014, color=TEAL, drop="-y +y")
    body.quad((0.8, 0.45), (0.18, 0.5, -0.25), color=shade(TEAL, 0.8))
    for y in (0.16, 0.38, 0.6):
        pad(body, (0.34, 0.19), 0.014, (-0.42, y, 0.29), color=CREAM)
        boss(body, circle(0.02, 6), 0.018, (-0.42, y, 0.304), slope=0.004, color=MUSTARD, gloss=1)
    root.collider((1.3, DESK, 0.65), (0, DESK / 2, 0), name="Worktop", tag="Surface")


def desk_things(body):
    keyboard = Mesh().box((0.46, 0.16, 0.024), bevel=0.008, color=CREAM, gloss=0.4, drop="-z")
    for row in range(3):
        for column in range(11):
            color = {(0, 0): TOMATO, (1, 10): MUSTARD}.get((row, column), TEAL)
            keyboard.quad((0.03, 0.026), ((5 - column) * 0.038, 0.05 - row * 0.034, 0.0128), color=color)
    keyboard.quad((0.22, 0.024), (0, -0.052, 0.0128), color=TEAL)
    body.add(keyboard, (0.02, DESK + 0.016, 0.19), (-83, 0, 0))
    panel(body, (0.17, 0.19), (-0.35, DESK + 0.001, 0.18), rot=FACE_UP, color=TOMATO)
    body.sphere(0.03, (-0.35, DESK + 0.004, 0.18), 8, 4, scale=(1, 0.9, 1.5), color=CREAM, gloss=0.6)
    body.lathe([(0.036, 0), (0.043, 0.095), (0.035, 0.095), (0.034, 0.075), (0, 0.075)], (0.46, DESK, 0.14), 10,
               face_color=lambda p: "#5A3220" if abs(p[1] - 0.075) < 0.002 else MUSTARD, gloss=0.8)
    body.tube([(0.038, 0.078, 0), (0.066, 0.072, 0), (0.066, 0.035, 0), (0.036, 0.022, 0)], 0.008, (0.46, DESK, 0.14),
              4, (False, False), color=MUSTARD)
    for number, color in enumerate((TOMATO, MUSTARD, TEAL)):
        x = -0.47 - number * 0.058
        body.box((0.052, 0.26, 0.22), (x, DESK + 0.13, -0.19), color=color, drop="-y")
        body.quad((0.032, 0.1), (x, DESK + 0.17, -0.079), color=CREAM)


def idle_picture():
    """A burger on a teal desktop."""
    picture = Mesh(GLOW).quad(MONITOR, color=lambda p: shade(TEAL, 1 + p[1]))
    disc(picture, 0.135, (0, 0, 0.0005), 20, color=CREAM)
    crown = [(x, y * 0.75) for x, y in circle(0.085, 16)[:9]]
    flat(picture, crown, (0, 0.018, 0.001), color="#E9A04B")
    layers = ((0.18, 0.016, 0.008, LETTUCE), (0.16, 0.013, -0.008, TOMATO), (0.176, 0.026, -0.029, "#6B3B24"),
              (0.164, 0.028, -0.058, "#E9A04B"))
    for width, height, y, color in layers:
        panel(picture, (width, height), (0, y, 0.001), height * 0.45, color=color)
    return picture


def computer():
    root = Node("computer", Mesh())
    desk(root)
    desk_things(root.meshes[0])
    at, tilt = (0, 1.14, -0.03), 12
    case = Mesh().extrude(rounded_rectangle(0.72, 0.47, 0.04), 0.07, (0, -0.015, -0.036), bevel=0.012, color=CREAM,
                          gloss=0.5)
    case.box((0.54, 0.34, 0.15), (0, -0.02, -0.13), bevel=0.04, color=shade(CREAM, 0.9), drop="+z")
    panel(case, (MONITOR[0] + 0.016, MONITOR[1] + 0.016), (0, 0, 0), 0.008, color=INK)
    disc(case, 0.011, (-0.29, -0.214, 0), 8, color=LETTUCE)
    case.quad((0.05, 0.05), (0.27, -0.222, 0.001), rot=(0, 0, 9), color=MUSTARD)
    mesh = Mesh().add(case, at, (-tilt, 0, 0))
    mesh.lathe([(0.14, 0), (0.13, 0.02), (0.05, 0.04), (0.05, 0.2)], (0, DESK, -0.11), 10, color=shade(CREAM, 0.9))
    node = interactive(root, "Computer", (0, 0, 0), (0.84, 0.66, 0.6), (0, DESK + 0.33, 0))
    node.child("Monitor", mesh)
    root.collider((0.72, 0.58, 0.26), (0, DESK + 0.29, -0.13))
    screen = canvas(root, "Screen", MONITOR, at, tilt)
    root.child("ScreenComputerLogo", Mesh(GLOW).add(idle_picture(), (0, 0, 0.001)), at=at, rot=(-tilt, 0, 0))
    facing_camera(root, "VirtualCamera_Screen", screen, 40, 1.05)
    return root


def preserves(body, y):
    for x, radius, height, color in ((0.66, 0.075, 0.2, TOMATO), (0.49, 0.075, 0.2, TOMATO), (0.2, 0.09, 0.25, LETTUCE),
                                     (-0.6, 0.08, 0.17, MUSTARD)):
        profile = [(radius, height * share) for share in (0, 0.25, 0.7, 0.88)] + [(radius * 0.9, height), (0, height)]
        body.lathe(profile, (x, y, 0.1), 8, gloss=0.7, face_color=lambda p: (
            STEEL if p[1] > height * 0.88 else CREAM if 0.25 < p[1] / height < 0.7 else color))
    for lift, turn in ((0.05, 5), (0.145, -8)):
        body.box((0.4, 0.1, 0.3), (-0.2, y + lift, 0.06), bevel=0.04, rot=(0, turn, 0), color="#EBD9B4", drop="-y")


def shelf():
    body = Mesh()
    root = Node("shelf", body)
    top = 1.58
    for x in (-0.825, 0.825):
        for z in (-0.225, 0.225):
            body.loft([ring(0.05, 0.05, y, 0.01, 1) for y in (0, top + 0.04)], (x, 0, z), (False, True), color=TEAL,
                      gloss=0.5)
        root.collider((0.04, top, 0.5), (x, top / 2, 0))
    for y in (*SHELF_LEVELS, top):
        body.box((1.66, 0.05, 0.47), (0, y - 0.025, 0), bevel=0.012, color=WOOD)
        body.quad((1.58, 0.024), (0, y - 0.025, 0.2365), color=MUSTARD)
        root.collider((1.66, 0.05, 0.47), (0, y - 0.025, 0))
    for turn in (-33, 33):
        body.quad((1.92, 0.035), (0, 1.0, -0.235 + turn * 1e-4), rot=(0, 0, turn), color=shade(TEAL, 0.8))
    root.collider((1.66, 0.41, 0.47), (0, 0.205, 0))
    body.box((1.6, 0.37, 0.42), (0, 0.225, 0), color=shade(TEAL, 0.9), drop="-y +y")
    for number in range(6):
        x, y = (1 - number % 3) * 0.53, SHELF_LEVELS[number // 3]
        slot(root, f"Place{number + 1}", (x, y, 0), (0.525, 0.5, 0.48), pose=(0, 0.002, 0.03))
        panel(body, (0.46, 0.38), (x, y + 0.001, 0.02), 0.03, rot=FACE_UP, color=mix(WOOD, CREAM, 0.45))
    for x in (-0.53, 0, 0.53):
        pad(body, (0.49, 0.28), 0.012, (x, 0.225, 0.21), color=mix(TEAL, CREAM, 0.2))
        body.quad((0.13, 0.026), (x, 0.3, 0.2235), color=INK)
    preserves(body, top)
    return root


def broom_rack():
    body = Mesh()
    root, wall = Node("broom_rack", body), -0.125
    pad(body, (0.4, 0.26), 0.025, (0, 1.1, wall), 0.05, 2, color=TEAL, gloss=0.4)
    panel(body, (0.33, 0.19), (0, 1.1, wall + 0.026), 0.03, color=CREAM)
    for side in (-1, 1):
        body.tube([(0, 0, 0), (0, 0, 0.12), (0, 0.025, 0.145)], 0.011, (side * 0.03, 1.08, wall + 0.02), 5,
                  color=TOMATO)
        star = [(x * scale, y * scale) for (x, y), scale in zip(circle(0.04, 8), (1, 0.3) * 4)]
        flat(body, star, (side * 0.105, 1.1 + side * 0.03, wall + 0.028), color=MUSTARD)
    body.loft([ring(0.38, 0.23, 0), ring(0.4, 0.25, 0.05), ring(0.37, 0.22, 0.05), ring(0.35, 0.2, 0.012)],
              caps=(False, True), color=MUSTARD, gloss=0.5)
    slot(root, "Slot", (0, 0, 0), (0.56, 1.6, 0.25), pose=(0, 0.014, 0))
    return root


def hollow(root, width, depth, height, wall, floor):
    root.collider((width, floor, depth), (0, floor / 2, 0))
    for side in (-1, 1):
        root.collider((wall, height, depth), (side * (width - wall) / 2, height / 2, 0))
        root.collider((width, height, wall), (0, height / 2, side * (depth - wall) / 2))


def garbage():
    mesh = Mesh().lathe([(0.19, 0.6), (0.1, 0.66), (0, 0.67)], sides=7, color="#8C7F6E", smooth=10)
    for x, z, color in ((0.08, 0.06, CREAM), (-0.1, -0.05, WHITE), (0.02, -0.11, MUSTARD), (-0.07, 0.1, LETTUCE)):
        mesh.sphere(0.055, (x, 0.68, z), 5, 3, rot=(x * 500, 0, z * 400), color=color, smooth=10)
    return mesh.cylinder(0.03, 0.13, (0.09, 0.72, -0.04), 7, top_radius=0.042, rot=(50, 70, 0), color=TOMATO)


def trash_can():
    root, height = Node("trash_can"), 0.78

    def rings(*pairs):
        return [ring(side, side, y, side * 0.25) for side, y in pairs]

    mesh = Mesh().loft(rings((0.42, 0), (0.42, 0.06), (0.4, 0.06), (0.46, 0.66), (0.5, 0.67), (0.5, 0.72),
                             (0.46, height), (0.42, height), (0.38, 0.3)), caps=(False, True), gloss=0.5,
                       face_color=lambda p: INK if p[1] < 0.061 else CREAM if p[1] > 0.66 else TOMATO)
    badge = disc(Mesh(), 0.1, (0, 0, 0), 14, color=CREAM)
    flat(badge, [(-0.032, -0.058), (0.032, -0.058), (0.042, 0.028), (-0.042, 0.028)], (0, 0, 0.002), color=INK)
    badge.quad((0.104, 0.014), (0, 0.043, 0.002), color=INK).quad((0.03, 0.012), (0, 0.055, 0.002), color=INK)
    for x in (-0.016, 0.016):
        badge.quad((0.008, 0.056), (x, -0.015, 0.004), color=CREAM)
    mesh.add(badge, (0, 0.44, 0.221), (2.9, 0, 0))
    can = interactive(root, "TrashCan", (0, 0, 0), (0.53, 1.1, 0.53))
    can.child("Can", mesh)
    bag = Mesh().loft(rings((0.49, 0.745), (0.465, height + 0.006), (0.41, height + 0.006), (0.36, 0.36)),
                      caps=(False, True), color=IRON, gloss=0.7)
    # The bag's lip covers the can's rim, and what is thrown in lies inside it: both are seen as the can.
    can.child("TrashBagOpenMesh", bag)
    can.child("Garbage", garbage(), hidden=True)
    hollow(root, 0.48, 0.48, height, 0.03, 0.3)
    root.collider((0.36, 0.36, 0.36), (0, 0.5, 0), "trigger", "Opening", layer="Zone")
    return root


def big_bin():
    body, height = Mesh(), 1.05
    root = Node("big_bin", body)
    shape = ((1.32, 0.78, 0.14), (1.42, 0.86, 0.95), (1.5, 0.94, 0.96), (1.5, 0.94, height - 0.015),
             (1.47, 0.91, height), (1.36, 0.8, height), (1.26, 0.72, 0.22))
    body.loft([ring(w, d, y, 0.06, z=0.03) for w, d, y in shape], color=BIN_GREEN, gloss=0.4, smooth=35)
    front = Mesh()
    for x in (-0.52, -0.34, 0.34, 0.52):
        pad(front, (0.08, 0.66), 0.025, (x, 0, 0), slope=0.015, color=shade(BIN_GREEN, 1.12))
    boss(front, circle(0.19, 14), 0.012, (0, 0.05, 0), color=CREAM)
    for turn in (0, 120, 240):
        arrow = [(-0.085, -0.09), (0.02, -0.09), (0.02, -0.118), (0.08, -0.07), (0.02, -0.022), (0.02, -0.05),
                 (-0.065, -0.05)]
        flat(front, arrow, (0, 0.05, 0.014), rot=(0, 0, turn), color=BIN_GREEN)
    body.add(front, (0, 0.55, 0.44), (2.8, 0, 0))
    for x in (-0.55, 0.55):
        for z in (-0.26, 0.32):
            body.cylinder(0.08, 0.06, (x, 0.08, z), 8, rot=(0, 0, 90), color=INK)
    lid = Mesh().box((1.5, 0.05, 0.94), (0, 0.025, 0.47), bevel=0.018, color=MUSTARD, gloss=0.4)
    for x in (-0.48, -0.16, 0.16, 0.48):
        for y, turn in ((0.05, -90), (0, 90)):
            pad(lid, (0.2, 0.72), 0.012, (x, y, 0.47), rot=(turn, 0, 0), color=shade(MUSTARD, 0.92))
    node = root.child("Lid", lid, at=(0, height, -0.44), rot=(-88, 0, 0), solid=[0, 0.025, 0.47, 1.5, 0.05, 0.94],
                      tag="BigTrashBinLid")
    hollow(root, 1.46, 0.94, height, 0.07, 0.22)
    root.collider((1.24, 0.4, 0.72), (0, 0.44, 0), "trigger", "Opening", layer="Zone")
    angles = {0: -88, 0.15: -80, 0.3: -52, 0.42: 0, 0.52: -9, 0.62: 0}
    finish(root, [Clip("CloseLid").rotate(node, {time: (angle, 0, 0) for time, angle in angles.items()})], reach=0.4)


def radio():
    mesh = Mesh().extrude(rounded_rectangle(0.36, 0.21, 0.05, 3), 0.14, (0, 0.112, 0), bevel=0.014, color=TOMATO,
                          gloss=0.8)
    panel(mesh, (0.315, 0.165), (0, 0.112, 0.071), 0.032, color=CREAM)
    boss(mesh, circle(0.07, 12), 0.006, (0.073, 0.112, 0.071), color=TEAL)
    for y, width in ((-0.036, 0.075), (-0.012, 0.105), (0.012, 0.105), (0.036, 0.075)):
        mesh.quad((width, 0.01), (0.073, 0.112 + y, 0.078), color=INK)
    panel(mesh, (0.125, 0.05), (-0.078, 0.15, 0.0725), 0.012, color=MUSTARD)
    for tick in range(6):
        mesh.quad((0.004, 0.04 if tick == 2 else 0.016), (-0.033 - tick * 0.018, 0.15, 0.074),
                  color=TOMATO if tick == 2 else INK)
    for x in (-0.045, -0.11):
        dial(mesh, (x, 0.078, 0.071), 0.023, STEEL, x * 900)
    mesh.tube([(-0.09, 0, 0), (-0.075, 0.045, 0), (0.075, 0.045, 0), (0.09, 0, 0)], 0.01, (0, 0.212, 0), 5,
              (False, False), color=CREAM)
    mesh.tube([(-0.12, 0.2, -0.04), (-0.18, 0.4, -0.04)], 0.004, sides=4, color=CHROME, gloss=1)
    mesh.sphere(0.011, (-0.18, 0.4, -0.04), 6, 3, color=MUSTARD)
    mesh.box((0.26, 0.01, 0.1), (0, 0.005, 0), color=INK, drop="-y +y")
    root = Node("radio")
    interactive(root, "Radio", (0, 0, 0), (0.44, 0.32, 0.24)).child("Body", mesh)
    root.collider((0.36, 0.22, 0.14), (0, 0.11, 0))
    return root


for station in (computer, shelf, broom_rack, trash_can):
    finish(station())
finish(radio(), reach=0.05)
big_bin()
