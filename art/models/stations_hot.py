"""The hot side of the kitchen: raw bins, grill, dressing table, fryer and fries station."""
import random

import _food as food
from _bins import counter_bin, share_worktop, topping_bin, tub
from _furniture import (DEPTH, FACE_UP, IRON, LIE_ALONG_Z, PREVIEW, TOP, boss, cupboard, dial, disc, facing, finish,
                        ghost, interactive, pad, panel, ring, side_profile, slot, upstand)
from _packs import fries
from kit import GLOW, Mesh, circle, flat, occlude
from kit.palette import CHROME, CREAM, DARK_STEEL, INK, LETTUCE, MUSTARD, TEAL, TOMATO, WOOD, mix, shade

BACK = -DEPTH / 2
FRONT = DEPTH / 2 - 0.02
FROST = "#5FB4DC"
FLAME = [(0, -1), (0.5, -0.85), (0.75, -0.35), (0.65, 0.15), (0.45, 0.5), (0.33, 0.15), (0.15, 0.6), (-0.12, 1.1),
         (-0.25, 0.55), (-0.62, 0.1), (-0.75, -0.35), (-0.5, -0.85)]
TOPPINGS = {"Lettuce": LETTUCE, "Tomato": TOMATO, "Cheese": MUSTARD, "Onion": "#9B5FA8", "Pickle": "#3F8455"}


def raw_bins():
    root, body = cupboard("raw_bins", 1.1, TEAL)
    upstand(body, 1.1)
    counter_bin(root, "Buns", 0.355, 0.335, MUSTARD, "Arrow_Container_Buns")
    counter_bin(root, "Beef_Patty", 0, 0.335, TEAL, "Arrow_Container_BeefPatty")
    counter_bin(root, "Bacon", -0.355, 0.335, TOMATO)
    share_worktop(root, body)
    return root


def flame_badge(body, at, radius):
    x, y, z = at
    boss(body, circle(radius, 14), 0.012, at, color=CREAM)
    for size, drop, lift, color in ((0.68, 0, 0.014, TOMATO), (0.36, 0.26, 0.016, MUSTARD)):
        flat(body, FLAME, (x, y - drop * radius, z + lift), scale=size * radius, color=color)


def hood(root, body):
    rings = [ring(1.0, 0.5, 1.88, z=BACK + 0.25), ring(1.0, 0.5, 1.98, z=BACK + 0.25),
             ring(0.44, 0.3, 2.16, z=BACK + 0.15), ring(0.44, 0.3, 2.3, z=BACK + 0.15)]
    body.loft(rings, caps=(False, True), color=TOMATO, gloss=0.6, smooth=35)
    lip = [ring(0.86, 0.36, 1.9, z=BACK + 0.25), ring(0.94, 0.44, 1.85, z=BACK + 0.25),
           ring(1.0, 0.5, 1.85, z=BACK + 0.25), rings[0]]
    body.loft(lip, caps=(True, False), face_color=lambda p: IRON if p[1] > 1.87 else CHROME, gloss=0.8, smooth=35)
    body.quad((0.94, 0.022), (0, 1.93, BACK + 0.502), color=CREAM)
    root.meshes.append(Mesh(GLOW))
    for x in (-0.26, 0.26):
        disc(root.meshes[-1], 0.05, (x, 1.895, BACK + 0.28), rot=LIE_ALONG_Z, color="#FFF1B8")
    root.collider((1.0, 0.45, 0.5), (0, 2.075, BACK + 0.25))


def utensils(body):
    z = BACK + 0.04
    body.box((0.7, 0.018, 0.018), (0, 1.66, z), color=DARK_STEEL, gloss=1, drop="-z")
    for x, color, blade in ((0.27, TEAL, (0.085, 0.11)), (-0.27, MUSTARD, (0.05, 0.15))):
        pad(body, (0.03, 0.13), 0.016, (x, 1.61, z + 0.01), 0.008, slope=0.004, color=color)
        body.quad((0.012, 0.08), (x, 1.51, z + 0.012), color=DARK_STEEL)
        panel(body, blade, (x, 1.48 - blade[1] / 2, z + 0.013), color=DARK_STEEL, gloss=1)
        for slit in (-0.22, 0.22):
            body.quad((0.008, blade[1] * 0.6), (x + slit * blade[0], 1.48 - blade[1] / 2, z + 0.015), color=CHROME)


def grill():
    root, body = cupboard("grill", 1.0, TOMATO, door_top=0.68)
    pad(body, (0.9, 0.12), 0.014, (0, 0.765, FRONT), color=INK)
    for x, turn in ((-0.33, 40), (-0.11, -70), (0.11, 20), (0.33, -35)):
        dial(body, (x, 0.765, FRONT + 0.014), 0.036, turn=turn)
    body.box((0.98, 0.96, 0.02), (0, 1.38, BACK + 0.01), color=CHROME, gloss=0.7, drop="-y +y +z")
    facing(body, (0.98, 0.8), (0, 1.48, BACK + 0.02), color=CHROME, gloss=0.7)
    guard = [(BACK, TOP), (0.27, TOP), (0.27, 0.96), (-0.12, 1.1), (BACK, 1.1)]
    for x in (-0.475, 0.475):
        side_profile(body, guard, 0.04, (x, 0, 0), bevel=0.01, color=TOMATO, gloss=0.6, drop="-y")
    body.box((0.92, 0.2, 0.05), (0, 1.0, BACK + 0.035), bevel=0.012, color=TOMATO, gloss=0.6, drop="-y -z -x +x")
    flame_badge(body, (0, 1.38, BACK + 0.02), 0.15)
    utensils(body)
    hood(root, body)
    # Light enough for a burnt patty to show.
    iron = Mesh().box((0.91, 0.06, 0.55), (0, -0.03, 0), bevel=0.008, color="#6B7085", gloss=0.35, drop="-y -z")
    for bar in range(12):
        panel(iron, (0.026, 0.46), ((bar - 5.5) * 0.072, 0.0006, 0), 0.012, rot=FACE_UP, color="#585C72")
    root.child("Plate", iron, at=(0, 0.94, 0.005), solid=[0, -0.02, 0, 0.96, 0.04, 0.58], tag="Surface")
    for x in (-0.3, 0, 0.3):
        root.meshes[-1].quad((0.22, 0.012), (x, 0.917, 0.282), color="#FF8A2B")
    root.collider((1.0, 0.96, 0.03), (0, 1.38, BACK + 0.015))
    root.child("Arrow_Grill_Left", at=(0.22, 1.02, 0))
    root.child("Arrow_Grill_Right", at=(-0.22, 1.02, 0))
    return root


def grill_slot():
    root, body = cupboard("grill_slot", 0.5, TOMATO, doors=1)
    pad(body, (0.4, 0.4), 0.03, (0, TOP, 0), 0.05, 2, rot=FACE_UP, color=IRON, gloss=0.4)
    for bar in range(5):
        panel(body, (0.026, 0.3), ((bar - 2) * 0.07, TOP + 0.031, 0), 0.012, rot=FACE_UP, color="#2C2D3E")
    slot(root, "Slot", (0, TOP + 0.032, 0), (0.4, 0.12, 0.4))
    return root


def nuggets_bin():
    root, body = cupboard("nuggets_bin", 0.5, TEAL, doors=1)
    counter_bin(root, "FrozenChickenNuggets", 0, 0.38, FROST)
    share_worktop(root, body)
    return root


def dressing_board(root, x, z):
    board = pad(Mesh(), (0.34, 0.31), 0.022, (0, -0.022, 0), 0.05, 2, rot=FACE_UP, color=mix(WOOD, CREAM, 0.15))
    for strip in (-0.1, 0, 0.1):
        board.quad((0.05, 0.294), (strip, 0.0004, 0), rot=FACE_UP, color=shade(WOOD, 0.95))
    panel(board, (0.22, 0.22), (0, 0.0009, 0.02), 0.02, rot=FACE_UP, color=CREAM)
    for row in range(5):
        for column in range(row % 2, 5, 2):
            board.quad((0.04, 0.04), ((column - 2) * 0.04, 0.0014, (row - 1.5) * 0.04), rot=FACE_UP,
                       color=mix(TOMATO, CREAM, 0.35))
    # As tall as a burger, and no taller: from the side it would hide the nearest bottle's place.
    zone = interactive(root, "Zone", (x, TOP + 0.022, z), (0.35, 0.14, 0.3), (0, 0.058, 0.035))
    zone.child("Board", board)
    zone.child("Parent_CurrentDressingBurger", at=(0, 0.002, 0.02))
    root.collider((0.28, 0.02, 0.27), (x, TOP + 0.01, z))
    root.child("Arrow_DressingZone", at=(x, TOP + 0.18, z))


def dressing():
    root, body = cupboard("dressing", 2.0, TEAL, doors=4)
    upstand(body, 2.0)
    counter_bin(root, "Packaging_Burger_Box", 0.78, 0.4, TOMATO, "Arrow_Container_PackagingBox")
    step = TOP + 0.07
    body.box((1.54, 0.08, 0.28), (-0.22, step - 0.04, -0.165), bevel=0.012, color=DARK_STEEL, gloss=0.7, drop="-y -z")
    root.collider((1.54, 0.12, 0.28), (-0.22, TOP + 0.06, -0.18))
    for number, (kind, color) in enumerate(TOPPINGS.items()):
        topping_bin(root, kind, 0.386 - number * 0.303, step, color)
    dressing_board(root, -0.05, 0.155)
    # Staggered, so that a thumb can put a bottle back between two others.
    for number, (kind, color) in enumerate(food.SAUCES.items()):
        x, z = -0.36 - number * 0.185, (0.225, 0.115)[number % 2]
        disc(body, 0.056, (x, TOP + 0.0006, z), 12, rot=FACE_UP, color=IRON)
        disc(body, 0.047, (x, TOP + 0.0012, z), 12, rot=FACE_UP, color=color)
        root.child(f"Bottle_{kind}", at=(x, TOP + 0.002, z))
    root.child("Arrow_Sauce_Bottle_Ketchup", at=(-0.36, TOP + 0.23, 0.225))
    share_worktop(root, body)
    share_worktop(root, body, step)
    return root


def vat(root, body):
    level, z = TOP + 0.05, 0.02
    rings = [ring(0.42, 0.48, TOP, 0.05), ring(0.42, 0.48, TOP + 0.07, 0.05), ring(0.4, 0.46, TOP + 0.082, 0.045),
             ring(0.36, 0.42, TOP + 0.082, 0.035), ring(0.345, 0.405, level, 0.03)]
    node = slot(root, "Slot_InFryer", (0, TOP, z), (0.43, 0.22, 0.56), pose=(0, 0.012, -0.02), yaw=180)
    node.child("Vat", Mesh().loft(rings, (0, -TOP, 0), caps=(False, False), color=CHROME, gloss=1))
    node.child("FX_Boiling", at=(0, level - TOP + 0.005, 0))
    body.loft([rings[-1], ring(0.24, 0.3, level, 0.08)], (0, 0, z), caps=(False, True), gloss=1,
              color=lambda p: "#D98A1C" if max(abs(p[0]) / 0.125, abs(p[2]) / 0.155) > 1 else "#F7BE3E")
    chance = random.Random(4)
    for _ in range(9):
        at = (chance.uniform(-0.14, 0.14), level + 0.001, z + chance.uniform(-0.17, 0.17))
        disc(body, chance.uniform(0.006, 0.014), at, 6, rot=FACE_UP, color="#FFE38F", gloss=1)
    root.collider((0.42, 0.05, 0.48), (0, TOP + 0.025, z))
    root.child("Arrow_DeepFrier", at=(0, TOP + 0.14, z))


def fryer_controls(root, body):
    x, z = -0.215, BACK + 0.09
    body.box((0.85, 0.44, 0.09), (x, TOP + 0.2, BACK + 0.045), bevel=0.025, color=MUSTARD, gloss=0.6, drop="-y")
    pad(body, (0.75, 0.2), 0.008, (x, 1.18, z), 0.04, 2, color=INK)
    boss(body, circle(0.078, 14), 0.012, (0, 1.18, z + 0.008), color=CREAM)
    for angle, color in ((65, TEAL), (22, LETTUCE), (-22, MUSTARD), (-65, TOMATO)):
        flat(body, [(-0.012, 0.036), (0.012, 0.036), (0.021, 0.06), (-0.021, 0.06)], (0, 1.17, z + 0.021),
             rot=(0, 0, -angle), color=color)
    flat(body, [(-0.008, -0.012), (0.008, -0.012), (0, 0.055)], (0, 1.17, z + 0.023), rot=(0, 0, -15), color=INK)
    lamps = Mesh(GLOW)
    for offset, color in ((-0.2, "#9BE36B"), (-0.33, "#FFC94D"), (-0.46, "#FF7A5C")):
        dial(body, (offset, 1.15, z + 0.008), 0.036, TOMATO, offset * 300)
        disc(lamps, 0.013, (offset, 1.23, z + 0.01), 8, color=color)
    root.meshes.append(lamps)
    root.collider((0.85, 0.42, 0.09), (x, TOP + 0.21, BACK + 0.045))


def fryer():
    root, body = cupboard("fryer", 1.3, MUSTARD, doors=3)
    counter_bin(root, "FrozenFries", 0.44, 0.38, FROST, "Arrow_Container_FrozenFries")
    vat(root, body)
    fryer_controls(root, body)
    rack = tub(0.36, 0.46, 0.025, 0.025, TOMATO, IRON)
    for bar in range(7):
        rack.quad((0.31, 0.014), (0, 0.02, (bar - 3) * 0.055), rot=FACE_UP, color=DARK_STEEL, gloss=1)
    rest = slot(root, "Slot_OutOfFryer", (-0.435, TOP, 0.02), (0.42, 0.22, 0.56), pose=(0, 0.022, -0.02), yaw=180)
    rest.child("Rack", rack)
    root.collider((0.36, 0.02, 0.46), (-0.435, TOP + 0.01, 0.02))
    root.child("Arrow_FriesBasket", at=(-0.435, TOP + 0.17, 0.02))
    share_worktop(root, body)
    return root


def heat_lamp(root, body, x):
    body.box((0.6, 0.56, 0.03), (x, TOP + 0.28, BACK + 0.02), color=TOMATO, drop="-y +y +z")
    bulbs = Mesh(GLOW)
    for stripe in range(9):
        color = CREAM if stripe % 2 else TOMATO
        bulbs.quad((0.6 / 9, 0.56), (x + (stripe - 4) * 0.6 / 9, TOP + 0.28, BACK + 0.035),
                   color=lambda p: mix(shade(color, 0.85), "#FFD980", 0.2 + p[1] * 0.7))
    canopy = [(BACK, 1.44), (0.0, 1.44), (0.0, 1.5), (-0.08, 1.57), (BACK, 1.57)]
    side_profile(body, canopy, 0.64, (x, 0, 0), bevel=0.014, color=TOMATO, gloss=0.6)
    body.quad((0.58, 0.02), (x, 1.472, 0.002), color=MUSTARD)
    for offset in (-0.19, 0, 0.19):
        body.lathe([(0.062, 1.36), (0.05, 1.41), (0.018, 1.445)], (x + offset, 0, -0.06), 8, color=MUSTARD, gloss=1)
        bulbs.lathe([(0, 1.315), (0.035, 1.328), (0.052, 1.364)], (x + offset, 0, -0.06), 8, color="#FFE9A6")
    root.meshes.append(bulbs)
    root.collider((0.64, 0.13, 0.32), (x, 1.505, BACK + 0.16))
    root.collider((0.6, 0.56, 0.03), (x, TOP + 0.28, BACK + 0.02))


def fries_station():
    root, body = cupboard("fries_station", 1.0, TOMATO)
    counter_bin(root, "FriesBox", -0.325, 0.32, MUSTARD, "Arrow_Container_FriesBox")
    x = 0.17
    heat_lamp(root, body, x)
    warmer = interactive(root, "FriesStation", (x, TOP, 0), (0.63, 0.24, 0.6))
    tray = tub(0.62, 0.56, 0.05, 0.14, CHROME, "#F3D9A4")
    for offset in (-0.095, 0.095):
        tray.box((0.008, 0.035, 0.5), (offset, 0.028, 0), color=CHROME, gloss=1, drop="-y -z")
    warmer.child("Tray", tray)
    for number in (1, 2, 3):
        portion, at = fries(0.16, 0.38, 30, number), ((2 - number) * 0.19, 0.013, 0.0)
        occlude(portion, reach=0.03, strength=0.22)
        warmer.child(f"Pack{number}_InsideFriesStation", portion, at=at, color=food.COOKING["fries"][1], hidden=True)
        warmer.child(f"Pack{number}_InsideFriesStation_Hologram", ghost(portion, PREVIEW), at=at, hidden=True)
    # Narrower than the tray, to leave room for the last sauce bottle of the table next door.
    root.collider((0.52, 0.05, 0.54), (x, TOP + 0.025, 0))
    root.child("Arrow_FryStation", at=(x, TOP + 0.16, 0.12))
    share_worktop(root, body)
    return root


for station in (raw_bins, grill, dressing, fryer, fries_station, grill_slot, nuggets_bin):
    finish(station())
