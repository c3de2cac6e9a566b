"""What makes the place lived in. Things for walls have their back at z = 0 and are centred on their origin."""
from math import cos, pi, sin
from random import Random

from kit import Mesh, circle, flat, rounded_rectangle
from kit.palette import (CARDBOARD, CREAM, DARK_STEEL, INK, LETTUCE, MUSTARD, STEEL, TEAL, TOMATO, WHITE, WOOD, mix,
                         shade)

from .piece import Lamp, Piece, around, block

DEEP_TEAL, MINT, LAMINATE = "#23857B", "#A9DCCB", "#EBDAB8"
BUN, PATTY, PINK, BULB = "#E9A552", "#6B3F2A", "#F59BB0", "#FFF6D0"
LEAVES = ("#3F8F4A", "#58A84C", "#7CC254")


def board(width, height, face, rim, group, name, **extras):
    """A rimmed board with a canvas on it."""
    piece = Piece()
    piece.trim.extrude(rounded_rectangle(width, height, 0.06), 0.03, (0, 0, 0.015), color=rim, drop="-z")
    flat(piece.trim, rounded_rectangle(width - 0.05, height - 0.05, 0.04), (0, 0, 0.033), face)
    piece.anchor(group, name, (0, 0, 0.036), 180, canvas=[width - 0.1, height - 0.08], **extras)
    return piece


def sign(term, width, color, text_color, height=0.26):
    return board(width, height, color, text_color, "Signs", "Sign", term=term, color=text_color)


def menu_board(width, height):
    return board(width, height, INK, WOOD, "MenuBoards", "MenuBoard")


def lettering(mesh, height, at, color):
    mesh.text("Griddle & Till", height, at, bold=0.008, rot=(0, 180, 0), color=color)


def name_plate(width):
    """The diner's name in lights."""
    piece, height = Piece(), width * 0.27
    piece.trim.extrude(rounded_rectangle(width, height, height * 0.45, 4), width * 0.02, (0, 0, width * 0.01),
                       color=MUSTARD)
    flat(piece.glow, rounded_rectangle(width * 0.945, height * 0.8, height * 0.36, 4), (0, 0, width * 0.023), TOMATO)
    lettering(piece.glow, height * 0.36, (0, 0, width * 0.027), CREAM)
    for number in range(11):
        for y in (-0.45, 0.45):
            flat(piece.glow, circle(height * 0.03, 6), (width * (number - 5) * 0.075, height * y, width * 0.023), WHITE)
    return piece


def dome(width, height, steps=8):
    return [(width / 2 * cos(pi * i / steps), height * sin(pi * i / steps)) for i in range(steps + 1)]


def bar(width, height):
    return rounded_rectangle(width, height, height * 0.48)


def taper(bottom, top, height):
    return [(-bottom / 2, 0), (bottom / 2, 0), (top / 2, height), (-top / 2, height)]


# Flat pictures about a metre high, back to front: (outline, x, y, colour).
PICTURES = {
    "burger": [(bar(0.8, 0.17), 0, -0.27, BUN), (bar(0.88, 0.15), 0, -0.13, PATTY),
               ([(-0.4, 0), (0, -0.15), (0.4, 0)], 0, -0.05, MUSTARD), (bar(0.8, 0.08), 0, -0.02, TOMATO),
               (bar(0.92, 0.08), 0, 0.05, LETTUCE), (dome(0.84, 0.33), 0, 0.08, BUN),
               *((circle(0.022, 5), x, y, CREAM) for x, y in ((-0.2, 0.22), (0, 0.31), (0.05, 0.19), (0.22, 0.25)))],
    "fries": [*((taper(0.085, 0.085, 0.42 + 0.09 * (i * 2 % 3)), (i - 2) * 0.105, -0.1, MUSTARD) for i in range(5)),
              (taper(0.44, 0.62, 0.5), 0, -0.45, TOMATO), (circle(0.1, 10), 0, -0.2, CREAM)],
    "soda": [([(0, 0), (0.05, 0), (0.14, 0.3), (0.09, 0.3)], 0, 0.2, TOMATO), (taper(0.36, 0.5, 0.66), 0, -0.47, TEAL),
             (taper(0.41, 0.45, 0.18), 0, -0.24, WHITE), (bar(0.58, 0.08), 0, 0.21, INK)],
    "cone": [([(0, 0), (0.2, 0.5), (-0.2, 0.5)], 0, -0.52, BUN), (bar(0.52, 0.18), 0, 0.04, PINK),
             (bar(0.4, 0.16), 0, 0.18, shade(PINK, 0.92)), (dome(0.27, 0.16), 0, 0.24, PINK),
             (circle(0.055, 8), 0, 0.44, TOMATO)],
}


def poster(picture, color, width=0.62):
    piece, height = Piece(), width * 1.3
    block(piece.trim, around(width / 2), around(height / 2), (0, 0.025), WOOD, drop="-z")
    piece.trim.quad((width - 0.06, height - 0.06), (0, 0, 0.027), color=color)
    flat(piece.trim, circle(width * 0.41, 18), (0, 0, 0.029), CREAM)
    art = Mesh()
    for layer, (outline, x, y, paint) in enumerate(PICTURES[picture]):
        flat(art, outline, (x, y, layer * 0.001), paint)
    piece.trim.add(art, (0, 0, 0.031), scale=width * 0.7)
    return piece


def clock(radius=0.24):
    piece = Piece()
    piece.trim.cylinder(radius, 0.05, (0, 0, 0.025), sides=18, rot=(90, 0, 0), color=TOMATO, drop="-z")
    flat(piece.trim, circle(radius * 0.83, 18), (0, 0, 0.052), WHITE)
    for x, y in circle(radius * 0.7, 12):
        flat(piece.trim, circle(radius * 0.05, 4), (x, y, 0.054), TEAL)
    for length, turn in ((0.42, -35), (0.62, 62)):
        flat(piece.trim, taper(radius * 0.1, radius * 0.05, radius * length), (0, 0, 0.056), INK, rot=(0, 0, turn))
    return piece


def pendant(color, drop=0.85, watts=7.0):
    """It hangs from its origin."""
    piece = Piece()
    piece.trim.tube([(0, 0.2 - drop, 0), (0, 0, 0)], 0.008, sides=3, caps=(False, False), color=INK)
    piece.trim.lathe([(0.23, 0), (0.2, 0.09), (0.11, 0.17), (0.035, 0.2), (0, 0.27)], (0, -drop, 0), sides=10,
                     color=color)
    piece.glow.lathe([(0, -0.07), (0.07, -0.045), (0.08, 0.0), (0.23, 0)], (0, -drop, 0), sides=10,
                     face_color=lambda centre: BULB if centre[1] < -0.01 else "#FFDE94")
    piece.lamps.append(Lamp((0, -drop - 0.12, 0), watts))
    return piece


def ceiling_light():
    piece = Piece()
    block(piece.trim, around(0.55), (-0.05, 0), around(0.14), STEEL, drop="+y")
    block(piece.glow, around(0.51), (-0.08, -0.05), around(0.1), BULB, drop="+y")
    piece.lamps.append(Lamp((0, -1.15, 0), 5.5))
    return piece


def leaves(mesh, count, length, at, seed, spread=62):
    random = Random(seed)
    blade = [(0, 0, 0), (0.17, 0.5, 0.02), (0, 0.5, 0.08), (-0.17, 0.5, 0.02), (0.13, 0.8, 0.17), (0, 0.8, 0.22),
             (-0.13, 0.8, 0.17), (0, 0.98, 0.42)]
    faces = [(0, 1, 2), (0, 2, 3), (1, 4, 5, 2), (2, 5, 6, 3), (4, 7, 5), (5, 7, 6)]
    for number in range(count):
        lean = spread * (number + 0.5) / count
        mesh.polygons(blade, faces, at, (lean - 8, number * 137.5, 0), length * (1.1 - lean / 150), two_sided=True,
                      color=random.choice(LEAVES))


def plant(color, size=1.0, count=9):
    piece = Piece()
    piece.trim.lathe([(0.14, 0), (0.2, 0.32), (0.22, 0.33), (0.22, 0.4), (0.18, 0.4), (0, 0.36)], sides=9, scale=size,
                     face_color=lambda centre: PATTY if centre[0] ** 2 + centre[2] ** 2 < 0.02 else color)
    leaves(piece.trim, count, 0.95 * size, (0, 0.36 * size, 0), count, 48)
    return piece


def flowers():
    piece = Piece()
    piece.trim.lathe([(0.025, 0), (0.04, 0.04), (0.016, 0.12)], sides=6, color=TEAL, smooth=70)
    for (x, z), y, color in zip(circle(0.04, 3), (0.2, 0.23, 0.19), (TOMATO, MUSTARD, PINK)):
        piece.trim.tube([(0, 0.1, 0), (x, y, z)], 0.004, sides=3, caps=(False, False), color=LETTUCE)
        piece.trim.sphere(0.026, (x, y, z), sides=5, rings=3, color=color)
    return piece


def bunting(length, sag=0.22):
    """Along X from the origin's height at both ends."""
    piece, count = Piece(), round(length / 0.26)
    cord = [(length * (i / count - 0.5), -sag * sin(pi * i / count), 0) for i in range(count + 1)]
    for number, (start, end) in enumerate(zip(cord, cord[1:])):
        tip = ((start[0] + end[0]) / 2, start[1] - 0.2, 0)
        piece.trim.polygons([start, tip, end], [(0, 1, 2)], two_sided=True, color=(TOMATO, MUSTARD, TEAL)[number % 3])
    return piece


def awning(width, reach, fall, color):
    """Striped and scalloped, hanging from the origin."""
    piece, count = Piece(), round(width / 0.26) | 1
    half = width / count / 2
    hem = [(-half, 0), (-half, -0.07), (-half / 2, -0.12), (half / 2, -0.12), (half, -0.07), (half, 0)]
    for number in range(count):
        x, paint = (2 * number + 1) * half - width / 2, CREAM if number % 2 else color
        piece.trim.polygons([(-half, -fall, reach), (half, -fall, reach), (half, 0, 0), (-half, 0, 0)], [range(4)],
                            (x, 0, 0), color=paint, two_sided=True)
        flat(piece.trim, hem, (x, -fall, reach), paint, two_sided=True)
    return piece


def notice_board():
    piece = Piece()
    block(piece.trim, around(0.42), around(0.3), (0, 0.02), WOOD, drop="-z")
    piece.trim.quad((0.78, 0.54), (0, 0, 0.022), color=shade(CARDBOARD, 1.08))
    for x, y, turn, color in ((-0.24, 0.06, 6, WHITE), (0, -0.08, -5, MUSTARD), (0.24, 0.08, 4, MINT)):
        piece.trim.quad((0.18, 0.24), (x, y, 0.025), rot=(0, 0, turn), color=color)
        flat(piece.trim, circle(0.013, 5), (x, y + 0.095, 0.028), TOMATO)
        for line in range(3):
            piece.trim.quad((0.11, 0.008), (x, y + 0.03 - line * 0.045, 0.028), rot=(0, 0, turn), color=DARK_STEEL)
    return piece


def crate(size, produce):
    """A slatted box heaped with round things of one colour. It stands on its origin."""
    piece = Piece()
    for slat in range(3):
        y = size * slat * 0.22
        block(piece.trim, around(size / 2), (y, y + size * 0.18), around(size / 2), shade(WOOD, 0.95 + slat * 0.06),
              drop="-y")
    for x, z in circle(size * 0.3, 6) + [(0, 0)]:
        piece.trim.sphere(size * 0.17, (x, size * 0.68, z), sides=6, rings=4, color=mix(produce, CREAM, x * 0.6))
    piece.solid(around(size / 2), (0, size * 0.8), around(size / 2))
    return piece


def sack(color):
    piece = Piece()
    profile = [(0.19, 0), (0.25, 0.12), (0.245, 0.24), (0.235, 0.36), (0.17, 0.52), (0.06, 0.6), (0.11, 0.69),
               (0, 0.66)]
    piece.trim.lathe(profile, sides=8, smooth=70,
                     face_color=lambda centre: color if 0.24 < centre[1] < 0.36 else LAMINATE)
    piece.solid(around(0.25), (0, 0.6), around(0.25))
    return piece


def rag_rug(radius, colors):
    """Rings of colour, from the rim inwards."""
    piece = Piece()
    for number, color in enumerate(colors):
        flat(piece.paint, circle(radius * (1 - 0.17 * number), 18), (0, 0.003 + number * 0.001, 0), color,
             rot=(-90, 0, 0))
    return piece


def mat(width, depth, color, border):
    piece = Piece()
    piece.level(around(width / 2), 0.004, around(depth / 2), border)
    piece.level(around(width / 2 - 0.07), 0.007, around(depth / 2 - 0.07), color)
    return piece
