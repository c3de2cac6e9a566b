"""Things out of doors. Each stands on its origin and faces +Z."""
from math import cos, pi, sin
from random import Random

from kit import circle, flat, rounded_rectangle
from kit.palette import CREAM, INK, LETTUCE, MUSTARD, STEEL, TEAL, TOMATO, WHITE, WOOD, mix

from . import decor
from .decor import BULB, BUN, LEAVES, PATTY, PINK
from .piece import Piece, around, block

WINDOW_BLUE = "#8EC9E4"


def foliage(mesh, radius, at, color, squash=0.9):
    mesh.sphere(radius, at, sides=8, rings=5, scale=(1, squash, 1),
                color=lambda point: mix(color, "#C0E26A", 0.25 + point[1] / radius * 0.3))


def tree(seed):
    piece, random = Piece(), Random(seed)
    piece.trim.lathe([(0.2, 0), (0.13, 0.4), (0.11, 2.0)], sides=5, color="#96643F", smooth=80)
    for radius, at in ((1.15, (0, 2.9, 0)), (0.8, (0.75, 2.3, 0.25)), (0.75, (-0.7, 2.4, -0.2))):
        foliage(piece.trim, radius, at, random.choice(LEAVES))
    return piece


def bush(seed):
    piece, random = Piece(), Random(seed)
    foliage(piece.trim, 0.45, (0, 0.25, 0), random.choice(LEAVES))
    for x, z in circle(0.33, 5):
        piece.trim.sphere(0.055, (x, 0.5 + random.uniform(-0.04, 0.04), z), sides=4, rings=2,
                          color=(PINK, WHITE, MUSTARD)[seed % 3])
    return piece


def car(color):
    """Its length lies along X."""
    piece = Piece()
    piece.trim.box((3.5, 0.62, 1.55), (0, 0.58, 0), bevel=0.2, color=color, drop="-y")
    cabin = [(-1.25, 0.85), (0.85, 0.85), (0.45, 1.42), (-0.95, 1.42)]
    piece.trim.extrude(cabin, 1.3, color=WINDOW_BLUE, drop="-y +y", smooth=20)
    piece.trim.box((1.6, 0.13, 1.4), (-0.25, 1.45, 0), bevel=0.06, color=CREAM)
    for side in (-1, 1):
        for (x, y), lean in (((-1.1, 1.13), -28), ((-0.22, 1.13), 0), ((0.65, 1.13), 35)):
            piece.trim.box((0.1, 0.68, 0.06), (x, y, side * 0.64), rot=(0, 0, lean), color=CREAM, drop="-y +y")
        for x in (-1.1, 1.1):
            piece.trim.lathe([(0.33, -0.12), (0.33, 0.1), (0.2, 0.13), (0, 0.16)], (x, 0.33, side * 0.7), sides=10,
                             rot=(90 * side, 0, 0), face_color=lambda centre: CREAM if centre[1] > 0.13 else INK)
        piece.trim.box((0.16, 0.13, 1.5), (side * 1.76, 0.4, 0), color=STEEL)
        piece.glow.sphere(0.11, (1.7, 0.66, side * 0.48), sides=6, rings=3, color=BULB)
    return piece


def house(width, storeys, color, accent):
    """A shop with flats above; its front is at z = 0."""
    piece, height = Piece(), 0.8 + 2.5 * storeys
    block(piece.paint, around(width / 2), (0, height), (-5, 0), color, drop="-y +y -z")
    flat(piece.paint, [(-width / 2, 0), (width / 2, 0), (0, 1.4)], (0, height, 0), color)
    eaves = width / 2 + 0.3
    roof = [(-eaves, -0.1), (0, 1.35), (eaves, -0.1), (eaves, 0.15), (0, 1.65), (-eaves, 0.15)]
    piece.trim.extrude(roof, 5.4, (0, height, -2.3), smooth=10, color=accent)
    flat(piece.trim, circle(0.28, 10), (0, height + 0.55, 0.03), WHITE)
    panes = [(x * width * 0.3, 1.6 + 2.5 * storey, 0.85, 1.25) for storey in range(1, storeys) for x in (-1, 0, 1)]
    for x, y, across, tall in panes + [(-width * 0.14, 1.45, width * 0.5, 1.5)]:
        piece.trim.quad((across + 0.2, tall + 0.2), (x, y, 0.02), color=WHITE)
        for side in (-1, 1):
            piece.trim.quad((across / 2 - 0.03, tall), (x + side * (across / 4 + 0.015), y, 0.05),
                            color=lambda point: mix("#5E9CC4", "#A8DAEE", point[1] + 0.5))
    piece.trim.quad((1.1, 2.2), (width * 0.3, 1.1, 0.02), color=WHITE)
    piece.trim.quad((0.9, 2.1), (width * 0.3, 1.05, 0.05), color=accent)
    piece.put(decor.awning(width * 0.3, 0.35, 0.2, accent), (-width * 0.14, 2.8, 0), scale=2)
    return piece


def picket_fence(length, height):
    """Along X, centred on the origin."""
    piece, count = Piece(), round(length / 0.26)
    picket = [(-0.06, 0), (0.06, 0), (0.06, height - 0.07), (0, height), (-0.06, height - 0.07)]
    for number in range(count):
        flat(piece.trim, picket, (length * ((number + 0.5) / count - 0.5), 0, 0.02), WHITE, two_sided=True)
    for y in (0.15, height - 0.25):
        block(piece.trim, around(length / 2), (y, y + 0.06), (-0.02, 0.015), CREAM, drop="-y")
    return piece


def street_lamp():
    piece = Piece()
    piece.trim.lathe([(0.13, 0), (0.11, 0.5), (0.05, 0.65), (0.04, 3.0), (0.13, 3.1)], sides=6, color=decor.DEEP_TEAL)
    piece.glow.sphere(0.22, (0, 3.28, 0), sides=8, rings=5,
                      color=lambda point: mix("#F3DDA8", WHITE, point[1] * 3 + 0.5))
    return piece


def giant_burger():
    """The roof's mascot, two metres across."""
    piece = Piece()
    layers = [([(0.75, 0), (0.97, 0.1), (0.97, 0.28), (0.7, 0.32)], BUN),
              ([(0.8, 0.3), (1.04, 0.36), (1.04, 0.52), (0.7, 0.58)], PATTY),
              ([(0.7, 0.6), (0.97, 0.62), (0.97, 0.73), (0.7, 0.74)], TOMATO),
              ([(0.7, 0.8), (1.0, 0.84), (0.98, 1.05), (0.78, 1.32), (0.42, 1.48), (0, 1.53)], BUN)]
    for profile, color in layers:
        piece.trim.lathe(profile, sides=14, color=color, smooth=80)
    piece.trim.lathe([(1.27, 0.44), (0.9, 0.61)], sides=5, color=MUSTARD, two_sided=True)
    frill = [[(radius * cos(i * pi / 12), y + wave * (-1) ** i, radius * sin(i * pi / 12)) for i in range(24)]
             for radius, y, wave in ((0.85, 0.72, 0), (1.14, 0.76, 0.045), (0.85, 0.86, 0))]
    piece.trim.loft(frill, caps=(False, False), color=LETTUCE, smooth=80)
    for radius, y, count in ((0.88, 1.19, 9), (0.6, 1.4, 6)):
        for x, z in circle(radius, count):
            piece.trim.sphere(0.055, (x, y, z), sides=4, rings=2, color=CREAM)
    return piece


def bicycle():
    """Its length lies along X."""
    piece = Piece()
    for x in (-0.52, 0.52):
        piece.trim.tube([(x + u, 0.33 + v, 0) for u, v in circle(0.3, 14)], 0.028, sides=4, loop=True, color=INK,
                        smooth=95)
    rear, crank, front = (-0.52, 0.33, 0), (-0.08, 0.3, 0), (0.52, 0.33, 0)
    saddle, head = (-0.22, 0.8, 0), (0.36, 0.8, 0)
    for ends in ((rear, crank), (rear, saddle), (crank, (-0.24, 0.9, 0)), (saddle, head), (crank, head),
                 (front, (0.31, 0.98, 0)), ((0.31, 0.98, -0.22), (0.31, 0.98, 0.22))):
        piece.trim.tube(ends, 0.022, sides=4, color=TOMATO, smooth=95)
    piece.trim.box((0.24, 0.06, 0.13), (-0.24, 0.92, 0), bevel=0.025, color=PATTY)
    piece.trim.box((0.24, 0.18, 0.3), (0.5, 0.86, 0), color=WOOD)
    piece.solid(around(0.85), (0, 0.95), (-0.25, 0.2))
    return piece


def rambler(places):
    """Clumps of a climbing rose, at (x, y) on a wall."""
    piece = Piece()
    for number, (x, y) in enumerate(places):
        piece.trim.sphere(0.17 + number % 2 * 0.04, (x, y, 0.1), sides=6, rings=3, scale=(1, 1.1, 0.6),
                          color=LEAVES[1 + number % 2])
        for bloom, (u, v) in enumerate(circle(0.085, 3)):
            at = (x + v * (-1) ** number, y + u, 0.21)
            flat(piece.glow, circle(0.042, 5), at, (PINK, CREAM, TOMATO)[bloom])
    return piece


def home_gate():
    """A green gate with a little house on it, under an arch with a rose up one post."""
    piece = Piece()
    for number in range(6):
        x = (number - 2.5) * 0.205
        top = 1.9 - x * x * 0.9
        plank = [(-0.094, 0.02), (0.094, 0.02), (0.094, top - 0.08), (0, top), (-0.094, top - 0.08)]
        piece.paint.extrude(plank, 0.04, (x, 0, 0.01), color=("#6DBA4E", "#84CC60")[number % 2], smooth=10,
                            drop="-y -z")
    piece.trim.quad((1.24, 1.55), (0, 0.8, 0), color="#3C7A3A")
    for y in (0.25, 0.85):
        block(piece.paint, around(0.6), (y - 0.05, y + 0.05), (0.03, 0.06), CREAM, drop="-z -x +x")
        flat(piece.trim, [(0, -0.03), (0.3, 0), (0, 0.03)], (-0.6, y, 0.063), INK)
    piece.paint.box((1.22, 0.09, 0.024), (0, 0.55, 0.042), rot=(0, 0, 27), color=CREAM, drop="-z")
    piece.put(rambler([(-0.8 + 0.04 * (-1) ** number, 0.15 + 0.31 * number) for number in range(7)]), (0, 0, 0))
    for x in (-0.68, 0.68):
        block(piece.paint, (x - 0.07, x + 0.07), (0, 2.5), (-0.04, 0.1), CREAM, bevel=0.02, drop="-y")
    flat(piece.trim, circle(0.27, 16), (0, 1.3, 0.054), CREAM)
    flat(piece.trim, decor.taper(0.24, 0.24, 0.18), (0, 1.15, 0.057), MUSTARD)
    flat(piece.trim, [(-0.19, 0), (0.19, 0), (0, 0.17)], (0, 1.32, 0.06), TOMATO)
    flat(piece.trim, decor.taper(0.07, 0.07, 0.11), (0, 1.15, 0.06), INK)
    piece.trim.sphere(0.04, (0.47, 1.02, 0.06), sides=6, rings=4, color=MUSTARD)
    piece.put(decor.sign("Sign_WAY_HOME", 1.6, TEAL, CREAM, 0.4), (0, 2.3, 0.1))
    piece.put(decor.mat(1.2, 0.6, LETTUCE, CREAM), (0, 0, 0.38))
    piece.anchor(None, "GoHomeTrigger", (0, 1, 0.75), trigger=[0, 0, 0, 1.6, 2, 1.5], layer="Zone")
    return piece


def delivery_spot():
    """A painted square; packages fall onto it."""
    piece = Piece()
    piece.put(decor.mat(1.5, 1.5, "#66709A", MUSTARD), (0, 0, 0))
    for outline, y, color in ((rounded_rectangle(0.6, 0.5, 0.04), 0.01, MUSTARD),
                              (rounded_rectangle(0.1, 0.5, 0.01), 0.013, CREAM)):
        flat(piece.paint, outline, (0, y, 0), color, rot=(-90, 0, 0))
    piece.anchor(None, "DeliverySpawnPosition", (0, 0.1, 0))
    return piece


def sky(radius):
    """A dome with clouds and far hills, all unlit."""
    piece, random = Piece(), Random(7)
    rows = [(radius * cos(angle), radius * sin(angle)) for angle in (-0.1, 0.06, 0.2, 0.45, 0.9)] + [(0, radius)]
    piece.glow.lathe(rows, sides=14,
                     color=lambda point: mix("#DDF2F4", "#55ABE8", max(point[1] / radius, 0) ** 0.6 * 1.3))
    piece.glow.flip()
    for number in range(14):
        turn, rise, size = number * 360 / 14 + random.uniform(-8, 8), random.uniform(9, 27), random.uniform(0.8, 1.4)
        cloud = Piece()
        for x, span in ((-2.8, 3.6), (0, 5.4), (2.9, 3.2)):
            flat(cloud.glow, decor.dome(span, span * 0.48), (x * size, rise, -radius * 0.76), WHITE, scale=size)
        piece.put(cloud, (0, 0, 0), turn)
        hill = Piece()
        flat(hill.glow, decor.dome(36, random.uniform(4, 8), 10), (0, -1, -radius * (0.8 + number % 2 * 0.06)),
             ("#93CC86", "#AED9A8")[number % 2])
        piece.put(hill, (0, 0, 0), turn)
    return piece
