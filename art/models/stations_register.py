"""The cash register: its screen, change drawer, card terminal and the three views of it."""
import numpy as np

from _furniture import (FACE_UP, IRON, brand, canvas, facing_camera, finish, interactive, pad, panel, ring,
                        side_profile)
from _money import BILLS, COINS
from _packs import money_stack
from kit import Clip, Mesh, Node, rounded_rectangle
from kit.palette import CREAM, INK, LETTUCE, MUSTARD, TEAL, TOMATO, mix, shade

SCREEN = (0.44, 0.2475)
SCREEN_AT, SCREEN_TILT = (0, 0.262, 0.115), 28
KEYPAD = (0.10, 0.15)
CELL = (0.096, 0.15)
DRAWER_TRAVEL = 0.315


def housing():
    mesh = Mesh().box((0.56, 0.125, 0.44), (0, 0.0625, 0.01), bevel=0.018, color=TEAL, gloss=0.5, drop="-y")
    mesh.quad((0.51, 0.085), (0, 0.056, 0.2305), color=INK)
    hump = [(-0.17, 0.12), (0.14, 0.12), (0.02, 0.36), (-0.07, 0.36), (-0.14, 0.31), (-0.17, 0.23)]
    side_profile(mesh, hump, 0.44, bevel=0.018, color=TOMATO, gloss=0.6, drop="-y")
    bezel = Mesh().extrude(rounded_rectangle(SCREEN[0] + 0.05, SCREEN[1] + 0.05, 0.03), 0.04, (0, 0, -0.021),
                           bevel=0.008, color=CREAM, gloss=0.5)
    bezel.quad((SCREEN[0] + 0.008, SCREEN[1] + 0.008), color=INK)
    mesh.add(bezel, SCREEN_AT, (-SCREEN_TILT, 0, 0))
    badge = pad(Mesh(), (0.36, 0.085), 0.008, (0, 0, 0), 0.035, 2, color=CREAM)
    return mesh.add(brand(badge, 0.036, (0, 0, 0.0095), TOMATO), (0, 0.18, -0.17), (0, 180, 0))


def drawer(root):
    """Bills lie in the far row and coins in the near one, falling in value from left to right."""
    width, depth, height = CELL[0] * 5, CELL[1] * 2, 0.065
    rings = [ring(width + wall, depth + wall, y, 0.005, 1)
             for wall, y in ((0.02, 0), (0.02, height), (0, height), (0, 0.03))]
    mesh = Mesh().loft(rings, caps=(False, True), color=IRON, smooth=20)
    for column in range(4):
        mesh.box((0.006, 0.03, depth), ((column - 1.5) * CELL[0], 0.045, 0), color=shade(IRON, 1.6), drop="-y -z +z")
    mesh.box((width, 0.03, 0.006), (0, 0.046, 0), color=shade(IRON, 1.6), drop="-y -x +x")
    mesh.box((0.52, 0.085, 0.022), (0, 0.037, depth / 2 + 0.016), bevel=0.008, color=CREAM, gloss=0.5)
    pad(mesh, (0.13, 0.028), 0.014, (0, 0.037, depth / 2 + 0.027), 0.012, color=MUSTARD, gloss=1, slope=0.004)
    node = root.child("Drawer", mesh, at=(0, 0.018, 0.075))
    stacks = Mesh()
    for row, values in enumerate((BILLS, COINS)):
        for column, cents in enumerate(values):
            at = ((2 - column) * CELL[0], 0.03, (row - 0.5) * CELL[1])
            interactive(node, f"Change_{cents}", np.add(at, (0, 0.025, 0)), (CELL[0], 0.01, CELL[1]))
            stacks.add(money_stack(cents), at)
    node.child("CashRegisterDrawer_Content", stacks, hidden=True)
    canvas(node, "Buttons", (width, depth), (0, height, 0), 90)

    def slide(name, shares):
        return Clip(name).move(node, {t: np.add(node.at, (0, 0, s * DRAWER_TRAVEL)) for t, s in shares.items()})

    return [slide("Open", {0: 0, 0.08: 0.5, 0.2: 1.03, 0.26: 0.98, 0.32: 1}), slide("Close", {0: 1, 0.1: 0.7, 0.22: 0})]


def card_terminal(root, camera):
    """In use it floats up to fill the right third of the screen camera's view, below the heads-up display."""
    x = -0.375
    cradle = [(-0.04, 0), (0.17, 0), (0.17, 0.02), (0.0, 0.115), (-0.04, 0.115)]
    side_profile(root.meshes[0], cradle, 0.1, (x, 0, 0), bevel=0.008, color=IRON, drop="-y")
    mesh = Mesh().extrude(rounded_rectangle(KEYPAD[0] + 0.016, KEYPAD[1] + 0.02, 0.014), 0.026, (0, 0, -0.0135),
                          bevel=0.004, color=MUSTARD, gloss=0.6)
    panel(mesh, (KEYPAD[0] + 0.002, KEYPAD[1] + 0.002), (0, 0, 0), 0.006, color=INK)
    mesh.quad((0.088, 0.024), (0, 0.056, 0.0006), color=mix(LETTUCE, CREAM, 0.6))
    for key, color in enumerate([CREAM] * 9 + [TOMATO, CREAM, LETTUCE]):
        mesh.quad((0.024, 0.019), ((1 - key % 3) * 0.031, 0.024 - key // 3 * 0.027, 0.0006), color=color)
    node = root.child("CardTerminal", mesh, at=(x, 0.09, 0.1), rot=(-61, 0, 0))
    canvas(node, "Keypad", KEYPAD, (0, 0, 0))
    rest, raised = np.array(node.at), (camera.matrix() @ (0.099, -0.009, 0.255, 1))[:3]

    def lift(name, shares):
        places = {t: rest + (raised - rest) * (s ** 2, s, s) for t, s in shares.items()}
        turns = {t: (-61 + (61 - SCREEN_TILT) * s, 0, 0) for t, s in shares.items()}
        return Clip(name).move(node, places).rotate(node, turns)

    return [lift("Raise", {0: 0, 0.1: 0.45, 0.2: 0.78, 0.3: 0.95, 0.4: 1}),
            lift("Lower", {0: 1, 0.1: 0.9, 0.2: 0.6, 0.3: 0.2, 0.4: 0})]


def change_mat(root):
    x = 0.41
    pad(root.meshes[0], (0.19, 0.32), 0.006, (x, 0, 0.08), 0.03, 2, rot=FACE_UP, color=TOMATO, slope=0.004)
    panel(root.meshes[0], (0.165, 0.295), (x, 0.0065, 0.08), 0.02, rot=FACE_UP, color=CREAM)
    bills, coins = root.child("Targets_DollarBills"), root.child("Targets_Coins")
    for number, (across, z) in enumerate(((0.01, 0.02), (0.022, 0.045), (0.005, 0.07)), 1):
        bills.child(f"Target{number}", at=(x + across, 0.008 + number * 0.0005, z))
    for number in range(6):
        coins.child(f"Target{number + 1}", at=(x + (number % 3 - 1) * 0.05, 0.01, 0.155 + number // 3 * 0.046))


def register():
    root = Node("register", Mesh())
    interactive(root, "CashRegister", (0, 0, 0), (0.64, 0.48, 0.54)).child("Body", housing())
    root.collider((0.56, 0.125, 0.44), (0, 0.0625, 0.01))
    root.collider((0.48, 0.26, 0.28), (0, 0.255, -0.02))
    root.collider((0.12, 0.12, 0.22), (-0.375, 0.06, 0.065))
    screen = canvas(root, "Screen", SCREEN, SCREEN_AT, SCREEN_TILT)
    camera = facing_camera(root, "VirtualCamera_Screen", screen, 40, 1.05)
    root.child("VirtualCamera_Drawer", at=(0, 0.79, 0.86), rot=(46.5, 180, 0), fov=40)
    root.child("VirtualCamera_TakePayment", at=(0.42, 0.66, 0.55), rot=(13, 175, 0), fov=50)
    root.child("RepereLookAtForCustomer", at=(0.45, 0.68, 0.5))
    root.child("Arrow_CashRegister", at=(0, 0.47, 0.05))
    change_mat(root)
    finish(root, drawer(root) + card_terminal(root, camera), reach=0.08)


register()
