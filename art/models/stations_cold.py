"""The soda dispenser and the ice-cream machine, with their moving parts."""
from math import cos, pi, sin

import _food as food
from _bins import counter_bin, share_worktop
from _furniture import (DEPTH, FACE_UP, IRON, TOP, brand, cupboard, disc, facing, finish, highlight, interactive, label,
                        pad, side_profile, slot)
from kit import GLOW, Clip, Mesh, Node, flat, save
from kit.palette import CHROME, CREAM, INK, MUSTARD, TEAL, TOMATO, WHITE, mix, shade

BACK = -DEPTH / 2
PINK = "#F490AC"
TRAY = TOP + 0.03
SPOUT_Z = 0.09
LABEL = (0.19, 0.08)
VALVES = {"Ice": "#CDEEFA", "Cola": "#8A3B28", "Lemonade": "#F9DC4A", "Iced_Tea": "#E58A35",
          "Sparkling_Water": "#4C8FE0"}
NOZZLE_HEIGHT = 0.225
TAP_HEIGHT = 0.27


def soda_button():
    root = Node("soda_button")
    cap = Mesh().lathe([(0.043, 0), (0.043, 0.018), (0.032, 0.03), (0, 0.034)], rot=(90, 0, 0), sides=10, color=CREAM,
                       gloss=0.8)
    drop = [(0, -0.018), (0.011, -0.012), (0.013, 0), (0, 0.022), (-0.013, 0), (-0.011, -0.012)]
    node = root.child("Cap", flat(cap, drop, (0, 0, 0.0345), color=TEAL))
    down = (0, 0, -0.017)
    press = Clip("Press").move(node, {0: (0, 0, 0), 0.08: down, 0.7: down, 0.9: (0, 0, 0)})
    save(root, "stations/soda_button", [press])


def soda_ice():
    """Cubes wait inside the nozzle, too small to see, and tumble out one after another."""
    root, roll = Node("soda_ice"), Clip("Roll")
    cube = Mesh().box((0.024, 0.024, 0.024), color="#DDF4FF", gloss=1)
    for number in range(5):
        node, start = root.child(f"Cube{number + 1}", cube, at=(0, 0.02, 0), scale=0.01), 0.02 + number * 0.15
        x, z = 0.01 * cos(number * 2.4), 0.01 * sin(number * 2.4)
        fall = {start + 0.075 * step: (x * step / 4, 0.02 - 0.21 * (step / 4) ** 2, z * step / 4) for step in range(5)}
        roll.move(node, {0: (0, 0.02, 0), **fall, start + 0.36: fall[start + 0.075 * 4], 1: (0, 0.02, 0)})
        roll.rotate(node, {0: (0, 0, 0), start: (0, 0, 0), start + 0.3: (110, number * 30, 60), 1: (0, 0, 0)})
        roll.resize(node, {0: 0.01, start: 0.01, start + 0.02: 1, start + 0.3: 1, start + 0.35: 0.01, 1: 0.01})
    save(root, "stations/soda_ice", [roll])


def ice_cream_lever():
    root = Node("ice_cream_lever")
    arm = Mesh().cylinder(0.01, 0.1, (0, 0.05, 0), 6, color=CHROME, gloss=1, drop="+y -y")
    arm.sphere(0.032, (0, 0.115, 0), 8, 5, color=TOMATO, gloss=1)
    node = root.child("Arm", arm, rot=(20, 0, 0))

    def swing(name, angles):
        return Clip(name).rotate(node, {time: (angle, 0, 0) for time, angle in angles.items()})

    save(root, "stations/ice_cream_lever", [
        swing("Down", {0: 20, 0.12: 45, 0.28: 92, 0.36: 86}), swing("Up", {0: 86, 0.18: 12, 0.28: 20}),
        swing("Locked", {0: 20, 0.08: 36, 0.16: 20, 0.24: 31, 0.32: 17, 0.4: 20})])


def machine(root, body, x, width, top, color):
    """A dispenser's shell: a back wall, a head that overhangs it and a drip tray."""
    shell = [(BACK, TOP), (-0.1, TOP), (-0.1, 1.17), (0.0, 1.21), (0.0, top - 0.07), (-0.02, top - 0.02),
             (-0.07, top), (BACK, top)]
    side_profile(body, shell, width, (x, 0, 0), bevel=0.018, color=color, gloss=0.6, drop="-y")
    body.quad((width - 0.07, 0.22), (x, 1.05, -0.098), color=mix(color, WHITE, 0.8), gloss=1)
    pad(body, (width, 0.33), TRAY - TOP - 0.002, (x, TOP, 0.06), 0.04, 2, rot=FACE_UP, color=CHROME, gloss=1)
    body.quad((width - 0.06, 0.25), (x, TRAY - 0.0014, 0.065), rot=FACE_UP, color=IRON)
    for bar in range(6):
        body.quad((width - 0.06, 0.014), (x, TRAY - 0.0007, -0.035 + bar * 0.04), rot=FACE_UP, color=shade(IRON, 1.45))
    root.collider((width, top - TOP, 0.225), (x, (top + TOP) / 2, BACK + 0.1125))
    root.collider((width, top - 1.21, 0.1), (x, (top + 1.21) / 2, -0.05))
    root.collider((width, TRAY - TOP, 0.33), (x, (TOP + TRAY) / 2 - 0.002, 0.06))


def stream(radius, length, sides):
    """Hangs from the origin, near white so that code can tint it."""
    profile = [(radius * 0.75, -length), (radius * 0.8, -length / 2), (radius, 0)]
    return Mesh().lathe(profile, sides=sides, color=lambda p: shade(WHITE, 0.93 + 0.07 * p[0] / radius), gloss=0.7)


def nozzle(root, body, kind, x):
    color, liquid = VALVES[kind], food.DRINKS.get(kind)
    node = root.child(f"Nozzle_{kind}", at=(x, TRAY, SPOUT_Z))
    valve = [(-0.1, 0.26), (0.05, 0.26), (0.05, 0.29), (-0.025, 0.42), (-0.1, 0.42)]
    mesh = side_profile(Mesh(), valve, 0.17, bevel=0.012, color=color, gloss=0.6, drop="-z")
    mesh.lathe([(0.016, NOZZLE_HEIGHT - 0.01), (0.032, 0.262)], sides=8, color=INK)
    disc(mesh, 0.056, (0, 0.0002, 0), 12, rot=FACE_UP, color=color)
    label(node, mesh, LABEL, (0, 0.49, -0.068), 10, color)
    body.add(mesh, node.at)
    slot(node, "Slot", (0, 0, 0), (0.218, 0.25, 0.3), (0, 0.115, 0), pose=(0, 0.001, 0))
    highlight(node, "PlacementHighlight", 0.075, (0, 0.002, 0))
    interactive(node, "Button", (0, 0.355, 0.0125), (0.21, 0.2, 0.08), (0, 0.02, 0.005), rot=(-30, 0, 0),
                model="stations/soda_button")
    if liquid:
        poured = Mesh().add(stream(0.008, NOZZLE_HEIGHT - 0.01, 6), rot=(-90, 0, 0))
        node.child("Liquid_PouringMesh", poured, at=(0, NOZZLE_HEIGHT, 0), rot=(90, 0, 0), color=liquid, hidden=True)
    else:
        node.child("IceCubesRolling", at=(0, NOZZLE_HEIGHT, 0), model="stations/soda_ice")


def soda():
    root, body = cupboard("soda", 1.5, TEAL, doors=3)
    counter_bin(root, "Cup", 0.58, 0.31, MUSTARD, height=0.26)
    x = -0.165
    machine(root, body, x, 1.15, 1.74, TEAL)
    for number, kind in enumerate(VALVES):
        nozzle(root, body, kind, x + (2 - number) * 0.22)
    facing(body, (1.11, 0.44), (x, 1.44, 0.0015), color=TEAL, gloss=0.6)
    sign = pad(Mesh(GLOW), (1.05, 0.16), 0.014, (x, 1.585, 0), 0.06, 3, color=CREAM)
    root.meshes.append(sign)
    brand(sign, 0.075, (x, 1.585, 0.016), TOMATO)
    for side in (-1, 1):
        for across, up, radius in ((0.39, -0.03, 0.022), (0.445, 0.022, 0.028), (0.385, 0.035, 0.012)):
            disc(sign, radius, (x + side * across, 1.585 + up * side, 0.016), 12, color=mix(TEAL, CREAM, 0.45))
    share_worktop(root, body)
    return root


def tap(root, body, kind, x):
    color = food.FLAVOURS[kind]
    node = root.child(f"Tap_{kind}", at=(x, TRAY, SPOUT_Z), color=color)
    mesh = Mesh().box((0.13, 0.1, 0.15), (0, 0.345, -0.025), bevel=0.022, color=color, gloss=0.6, drop="-z")
    mesh.lathe([(0.016, TAP_HEIGHT - 0.005), (0.036, 0.297)], sides=8, color=CHROME, gloss=1)
    mesh.lathe([(0.052, 0), (0.032, 0.012), (0.029, 0.035), (0.023, 0.035), (0.016, 0.006)], sides=8, color=color,
               gloss=0.6)
    label(node, mesh, LABEL, (0, 0.585, -0.07), 5, shade(color, 0.8))
    body.add(mesh, node.at)
    slot(node, "Slot", (0, 0, 0), (0.228, 0.28, 0.3), (0, 0.13, 0), pose=(0, 0.008, 0))
    highlight(node, "PlacementHighlight_Cone", 0.075, (0, 0.002, 0))
    interactive(node, "Lever", (0, 0.38, 0.01), (0.22, 0.26, 0.17), (0, 0.05, -0.01), model="stations/ice_cream_lever")
    node.child("IceCream_PouringMesh", stream(0.014, TAP_HEIGHT - 0.105, 6), at=(0, TAP_HEIGHT, 0), color=color,
               hidden=True)


def giant_cone(body, at):
    cone = Mesh().lathe([(0.025, 0), (0.075, 0.17), (0.088, 0.17), (0.088, 0.2), (0, 0.2)], sides=8, color="#E3A458")
    turns = [step / 17 for step in range(18)]
    path = [(0.058 * (1 - t) * cos(t * 6 * pi), 0.215 + 0.19 * t, 0.058 * (1 - t) * sin(t * 6 * pi)) for t in turns]
    cone.tube(path, [0.046 - 0.02 * t if t < 1 else 0 for t in turns], sides=5, color=CREAM, gloss=0.4)
    body.add(cone, at, (0, 0, -8))


def ice_cream():
    root, body = cupboard("ice_cream", 1.1, TEAL)
    counter_bin(root, "Ice_Cream_Cone", 0.385, 0.3, PINK, height=0.26)
    x, width, top = -0.16, 0.76, 1.72
    machine(root, body, x, width, top, PINK)
    for number, kind in enumerate(food.FLAVOURS):
        tap(root, body, kind, x + (1 - number) * 0.23)
    facing(body, (width - 0.04, 0.42), (x, 1.425, 0.0015), color=mix(PINK, CREAM, 0.25), gloss=0.6)
    icing = [(BACK, top - 0.06), (0.008, top - 0.09), (0.008, top - 0.03), (-0.04, top + 0.015), (BACK, top + 0.015)]
    side_profile(body, icing, width + 0.014, (x, 0, 0), bevel=0.012, color=CREAM, gloss=0.5)
    for number in range(9):
        disc(body, 0.042, (x + (number - 4) * 0.082, top - 0.078 - 0.012 * (number % 2), 0.0075), 10, color=CREAM)
    giant_cone(body, (x, top, -0.13))
    share_worktop(root, body)
    return root


soda_button()
soda_ice()
ice_cream_lever()
finish(soda())
finish(ice_cream())
