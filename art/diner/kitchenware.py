"""The tools of the trade that are only for show. They stand on their origin, or hang with their back at z = 0."""
from random import Random

from kit import Mesh, circle, flat
from kit.palette import CREAM, DARK_STEEL, INK, LETTUCE, MUSTARD, STEEL, TEAL, TOMATO, WHITE, WOOD

from .decor import BUN, MINT, PINK, taper
from .piece import Piece, around, block


def cake_stand():
    piece = Piece()
    piece.trim.lathe([(0.08, 0), (0.02, 0.03), (0.02, 0.08), (0.17, 0.095), (0.17, 0.105), (0, 0.105)], color=WHITE)
    layers = [(0.135, 0.105), (0.135, 0.135), (0.135, 0.148), (0.135, 0.175), (0.14, 0.18), (0.125, 0.205), (0, 0.205)]
    piece.trim.lathe(layers, sides=14, face_color=lambda centre: (
        PINK if centre[1] > 0.175 else CREAM if 0.135 < centre[1] < 0.148 else BUN))
    for x, z in circle(0.09, 6):
        piece.trim.sphere(0.017, (x, 0.216, z), sides=6, rings=3, color=TOMATO)
    return piece


def jar_shelf(width, seed):
    piece, random = Piece(), Random(seed)
    block(piece.paint, around(width / 2), (-0.035, 0), (0, 0.2), WOOD, drop="-z")
    count = int(width / 0.17)
    for number in range(count):
        at, height = ((number + 0.5) * width / count - width / 2, 0, 0.1), random.uniform(0.13, 0.23)
        color = (TOMATO, MUSTARD, LETTUCE, BUN, TEAL)[(number * 2 + seed) % 5]
        profile = [(0.06, 0), (0.06, height * 0.25), (0.06, height * 0.65), (0.06, height * 0.82), (0.048, height),
                   (0, height)]
        piece.trim.lathe(profile, at, sides=7, smooth=60, face_color=lambda centre: (
            STEEL if centre[1] > height * 0.82 else CREAM if 0.25 < centre[1] / height < 0.65 else color))
    return piece


def utensil_rail():
    piece = Piece()
    block(piece.trim, around(0.45), around(0.01), (0, 0.035), DARK_STEEL, drop="-z")
    heads = ((circle(0.11, 12), INK), (taper(0.09, 0.07, 0.12), STEEL), (circle(0.045, 8), STEEL),
             (circle(0.09, 12), "#D9824B"))
    for x, (outline, color) in zip((-0.3, -0.09, 0.06, 0.28), heads):
        piece.trim.box((0.022, 0.2, 0.012), (x, -0.1, 0.03), color=TOMATO, drop="-z")
        piece.trim.extrude(outline, 0.03, (x, -0.18 - max(y for _, y in outline), 0.03), color=color, drop="-z")
    return piece


def ticket_rail(width, seed):
    """Old order slips and postcards on a steel rail."""
    piece, random = Piece(), Random(seed)
    block(piece.trim, around(width / 2), around(0.018), (0, 0.025), STEEL, drop="-z")
    count = int(width / 0.24)
    for number in range(count):
        slip, height = Mesh(), random.uniform(0.17, 0.24)
        slip.quad((0.15, height), (0, -height / 2, 0), color=random.choice((WHITE, WHITE, MINT, PINK)))
        for line in range(3):
            slip.quad((random.uniform(0.06, 0.11), 0.009), (0, -0.06 - line * 0.035, 0.002), color=DARK_STEEL)
        piece.trim.add(slip, ((number + 0.5) * width / count - width / 2, 0, 0.012), (0, 0, random.uniform(-6, 6)))
    return piece


def crockery():
    """A pile of plates and two mugs, along X."""
    piece = Piece()
    for number, color in enumerate((WHITE, MUSTARD, WHITE, TOMATO)):
        inside = [(0.09, 0.024)] if color == TOMATO else []
        piece.trim.lathe([(0.09, 0), (0.125, 0.026), *inside], (0, number * 0.022, 0), sides=10, color=color)
    flat(piece.trim, circle(0.09, 10), (0, 0.09, 0), WHITE, rot=(-90, 0, 0))
    for x, z, color in ((0.19, 0.06, MUSTARD), (0.22, -0.06, TEAL)):
        piece.trim.lathe([(0.034, 0), (0.042, 0.09), (0, 0.05)], (x, 0, z), sides=8, color=color)
    return piece


def straws():
    piece = Piece()
    piece.trim.lathe([(0.036, 0), (0.044, 0.11), (0, 0.09)], sides=8, color=TEAL)
    for (x, z), color in zip(circle(0.02, 6), (TOMATO, WHITE, MUSTARD) * 2):
        piece.trim.tube([(x, 0.09, z), (x * 2.2, 0.21 + x * 0.6, z * 2.2)], 0.006, sides=3, caps=(False, False),
                        color=color, smooth=130)
    return piece


def bell():
    piece = Piece()
    profile = [(0.052, 0), (0.05, 0.012), (0.044, 0.013), (0.036, 0.04), (0.007, 0.055), (0.011, 0.072), (0, 0.074)]
    piece.trim.lathe(profile, sides=8, face_color=lambda centre: INK if centre[1] < 0.013 else MUSTARD)
    return piece


def aprons(colors):
    """They hang from a rail at the origin."""
    piece, pitch = Piece(), 0.5
    outline = [(-0.2, -0.8), (0.2, -0.8), (0.18, -0.38), (0.11, -0.3), (0.09, -0.16), (-0.09, -0.16), (-0.11, -0.3),
               (-0.18, -0.38)]
    block(piece.trim, around(len(colors) * pitch / 2 - 0.1), around(0.03), (0, 0.02), WOOD, drop="-z")
    for number, color in enumerate(colors):
        x = (number + 0.5 - len(colors) / 2) * pitch
        flat(piece.trim, outline, (x, 0, 0.026), color)
        piece.trim.quad((0.2, 0.13), (x, -0.56, 0.029), color=CREAM)
        piece.trim.quad((0.36, 0.025), (x, -0.4, 0.029), color=CREAM)
        for lean in (-26, 26):
            piece.trim.quad((0.018, 0.19), (x + lean * 0.0015, -0.08, 0.023), rot=(0, 0, lean), color=color)
    return piece
