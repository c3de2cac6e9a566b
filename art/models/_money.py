"""The town's bills, coins and bank card. They stand in the XY plane and are read looking along +Z."""
from math import cos, pi, sin

from kit import Mesh, circle, rounded_rectangle
from kit.palette import CREAM, INK, LETTUCE, MUSTARD, TEAL, WHITE, mix, shade

# By value in cents.
BILLS = {5000: "#E2675D", 2000: "#9A74C9", 1000: "#EFA23A", 500: "#4F9FD8", 100: "#6AB04C"}
COINS = {50: (0.022, "#F6C445"), 25: (0.020, "#D5DDE5"), 10: (0.018, "#E9D48A"), 5: (0.0165, "#AEB9C6"),
         1: (0.015, "#DE8D57")}
BILL_SIZE = (0.15, 0.07)


def _numeral(number, height, z, color):
    return Mesh().text(str(number), height, (0, 0, z), bold=0.012, color=color)


def _oblong(width, height):
    """Sixteen points, which match those of a circle of sixteen."""
    return [(max(-1, min(1, x * 1.42)) * width / 2, max(-1, min(1, y * 1.42)) * height / 2) for x, y in circle(1, 16)]


# The side that a customer holds out, alike for every value: what was handed over is for the register to say.
BACK = mix(TEAL, LETTUCE, 0.45)


def _star(points, outer, inner, at, color):
    corners = [(at[0] + r * sin(i * pi / points), at[1] + r * cos(i * pi / points), at[2])
               for i, r in enumerate((outer, inner) * points)]
    return Mesh().polygons(corners, [range(2 * points)], color=color)


def _note(color, middle):
    """Its bands lie side by side and not on top of each other, so that stacked bills do not flicker."""
    (width, height), z = BILL_SIZE, -0.0006
    outlines = [_oblong(width, height), _oblong(width - 0.008, height - 0.008),
                *([(x * a, y * b) for x, y in circle(1, 16)] for a, b in ((0.038, 0.029), (0.034, 0.0255))), [(0, 0)]]
    paints = (mix(color, WHITE, 0.7), lambda p: mix(color, WHITE, 0.3 - abs(p[0]) * 4), shade(color, 0.65), CREAM)
    mesh = Mesh()
    for outer, inner, paint in zip(outlines, outlines[1:], paints):
        mesh.loft([[(x, y, z) for x, y in ring] for ring in (outer, inner)], caps=(False, False), color=paint)
    for side in (-1, 1):
        mesh.add(_star(4, 0.012, 0.0045, (side * 0.055, 0, z - 0.00008), CREAM))
    mesh.add(middle(z - 0.00008))
    return mesh.quad(BILL_SIZE, (0, 0, z + 0.00001), color=mix(color, WHITE, 0.3))


def bill(cents):
    color = BILLS[cents]
    return _note(color, lambda z: _numeral(cents // 100, 0.03, z, shade(color, 0.5)))


def bill_back():
    return _note(BACK, lambda z: _star(5, 0.017, 0.007, (0, -0.001, z), shade(BACK, 0.6)))


def coin(cents):
    radius, color = COINS[cents]
    profile = [(0, 0), (radius, 0), (radius, 0.003), (radius * 0.86, 0.003), (radius * 0.82, 0.0022), (0, 0.0022)]
    mesh = Mesh().lathe(profile, sides=14, rot=(-90, 0, 0), gloss=0.8, smooth=30,
                        color=lambda p: shade(color, 0.7 + p[1] * 110))
    return mesh.add(_numeral(cents, radius * 0.82, -0.0025, shade(color, 0.42)))


def card():
    mesh = Mesh().extrude(rounded_rectangle(0.11, 0.07, 0.008), 0.002, color=TEAL, gloss=0.7)
    mesh.extrude(rounded_rectangle(0.02, 0.016, 0.003, 1), 0.001, (-0.032, 0.008, -0.001), color=MUSTARD, gloss=1)
    mesh.extrude([(0.018, 0.008), (0.044, 0.008), (0.031, 0.028)], 0.001, (0, 0, -0.001), color=CREAM)
    for x in (-0.034, -0.011, 0.012, 0.035):
        mesh.quad((0.018, 0.005), (x, -0.016, -0.0014), rot=(0, 180, 0), color=CREAM)
    return mesh.quad((0.11, 0.014), (0, 0.016, 0.0014), color=INK)
