"""Heads: the face, and the hair, hats, beards and glasses that go on it."""
from math import cos, radians, sin

import numpy
from mathutils import Vector

from _customer_figure import Surface, arc, oval, ring
from _customer_rig import FACE_STOW, SIDES, at

CENTRE = Vector((0, 1.485, 0.005))
EYE_X, EYE_Y = 0.068, 1.492
INK, WHITE, MOUTH_RED, TONGUE = "#2B2230", "#FFFFFF", "#6E2530", "#EE7B78"


def shade(colour, other, t):
    a, b = (numpy.array([int(c[i:i + 2], 16) for i in (1, 3, 5)]) for c in (colour, other))
    return "#%02X%02X%02X" % tuple(round(v) for v in a + (b - a) * t)


def scalp(azimuth, polar, grow=0.0):
    """A point on (or `grow` above) the skull; degrees from the face towards the right, and down from the crown."""
    a, p = radians(azimuth), radians(polar)
    d = Vector((sin(p) * sin(a), cos(p), sin(p) * cos(a)))
    radius = (abs(d.x / 0.18) ** 2.3 + abs(d.y / 0.182) ** 2.3 + abs(d.z / 0.168) ** 2.3) ** (-1 / 2.3)
    return CENTRE + d * (radius + grow)


def by_azimuth(table, azimuth):
    """Reads {azimuth: value}; a table without negative keys is symmetrical."""
    signed = (azimuth + 180) % 360 - 180
    keys = sorted(table)
    return float(numpy.interp(signed if keys[0] < 0 else abs(signed), keys, [table[key] for key in keys]))


def add_skull(figure, look):
    def point(azimuth, polar):
        place = scalp(azimuth, polar)
        place.x *= 1 + look.jowls * max(0, sin(radians(2 * (polar - 90))))
        return place
    azimuths = (0, 17, 35, 53, 71, 90, 112, 143, 180, 217, 248, 270, 289, 307, 325, 343)
    rings = [[point(a, polar) for a in azimuths] for polar in (19, 38, 54, 70, 86, 101, 116, 130, 144, 160)]
    skull = figure.loft([[scalp(0, 0)], *rings, [scalp(0, 180)]], look.skin, "Head")
    for side in SIDES.values():
        figure.blob((side * 0.182, 1.47, 0), (0.026, 0.038, 0.018), look.skin, "Head", (0, side * 20, 0), 6, 5)
    return skull


def add_eye(face, look, side):
    x = side * EYE_X
    face.patch(oval(x, EYE_Y, 0.029, 0.034, 12), WHITE, 0)
    face.patch(oval(x - side * 0.003, EYE_Y + 0.001, 0.0225, 0.029, 12), shade(look.eyes, INK, 0.6), 1, gloss=0.6)
    face.patch(oval(x - side * 0.003 - 0.007, EYE_Y + 0.010, 0.007, 0.0075, 6), WHITE, 2)
    lash = [(x + side * 0.029 * cos(radians(a)), EYE_Y + 0.033 * sin(radians(a))) for a in (160, 125, 90, 55, 22)]
    face.stroke(lash + [(x + side * 0.041, EYE_Y + 0.017)] * look.lashes, 0.007 if look.lashes else 0.005, INK, 2)
    face.patch(oval(x + side * 0.002, EYE_Y, 0.042, 0.041, 8), look.skin, 3, "Eyelids", FACE_STOW)
    face.stroke(arc(x, EYE_Y - 0.008, 0.028, -0.016, count=4), 0.009, INK, 4, "Eyelids", FACE_STOW)
    brow = arc(x + side * 0.003, EYE_Y + 0.05, 0.028, -0.008, -side * 0.004, 4)
    face.stroke(brow, look.brows, shade(look.hair, INK, 0.42), 1, taper=0.6)
    face.patch(oval(side * 0.108, 1.437, 0.024, 0.015, 8), shade(look.skin, "#F0605A", 0.22), 0)
    if look.freckles:
        for dx, dy in ((0, 0), (0.016, 0.006), (0.014, -0.010)):
            face.patch(oval(side * (0.075 + dx), 1.443 + dy, 0.0035, 0.0035, 4), shade(look.skin, "#8A4520", 0.6), 1)


def add_mouth(face, look):
    if look.grin:
        lower_lip = [(0.045 * cos(radians(a)), 1.419 - 0.04 * sin(radians(a))) for a in range(0, 181, 20)]
        face.patch(lower_lip + [(0, 1.414)], look.lips or MOUTH_RED, 1)
        face.stroke(arc(0, 1.414, 0.037, 0.005, count=4), 0.008, WHITE, 2, taper=0.7)
        face.patch(oval(0, 1.389, 0.02, 0.007, 6), TONGUE, 2)
    else:
        face.stroke(arc(0, 1.416, 0.044, 0.021, count=8), 0.012 if look.lips else 0.008, look.lips or MOUTH_RED, 1)
    face.patch(oval(0, 1.40, 0.048, 0.031), MOUTH_RED, 3, "Mouth", FACE_STOW)
    face.patch(oval(0, 1.385, 0.024, 0.011, 6), TONGUE, 4, "Mouth", FACE_STOW)


def add_head(figure, look):
    lofts = [add_skull(figure, look)]
    if look.beard:
        lofts.append(add_beard(figure, look))
    face = Surface(figure, lofts, "Head", normal=lambda place: place - CENTRE)
    for side in SIDES.values():
        add_eye(face, look, side)
    add_mouth(face, look)
    nose = (0.023 * look.nose, 0.019 * look.nose, 0.022 * look.nose)
    figure.blob((0, 1.452, 0.174), nose, shade(look.skin, "#E0604A", 0.16), "Head", (90, 0, 0), 8, 5, gloss=0.15)
    for add in look.head:
        add(figure, look)


def add_beard(figure, look):
    top = {0: 106, 22: 107, 45: 113, 68: 104, 88: 84}
    azimuths = (-88, -68, -45, -22, 0, 22, 45, 68, 88)

    def point(azimuth, t, grow):
        start = by_azimuth(top, azimuth)
        hang = Vector((0, -look.beard, 0.3 * look.beard)) * t * t * cos(radians(azimuth)) * (grow > 0)
        return scalp(azimuth, start + (165 - start) * t, grow * (1 if abs(azimuth) < 80 else -0.2)) + hang
    steps = ((0, -0.004), (0.07, 0.014), (0.35, 0.018), (0.65, 0.02), (0.9, 0.015), (1.1, -0.004))
    return figure.loft([[point(a, *step) for a in azimuths] for step in steps], look.hair, "Head", closed=False)


def shell(figure, colour, edge, thickness, count=18, drop=None, ripple=0.0, gloss=0.12):
    """A cap over the skull down to the polar angles in `edge`; `drop` lets its rim hang that much lower."""
    def point(i, t, grow):
        azimuth = 360 * i / count
        end, hang = by_azimuth(edge, azimuth), by_azimuth(drop, azimuth) if drop else 0
        place = scalp(azimuth, end * min(t, 1), grow + ripple * (i % 2) * min(t, 1) * (grow > 0))
        place.y -= hang * max(0, t - 1)
        return place
    steps = [(t, thickness) for t in (0.2, 0.4, 0.6, 0.8)]
    steps += [(1, thickness), (1.8, thickness * 1.1), (2, -0.02)] if drop else [(0.96, thickness * 0.85), (1, -0.008)]
    rings = [[point(i, *step) for i in range(count)] for step in steps]
    figure.loft([[scalp(0, 0, thickness)], *rings], colour, "Head", gloss=gloss)


SHORT_EDGE = {0: 52, 40: 55, 60: 68, 80: 92, 100: 84, 120: 112, 180: 128}


def lock(figure, look, centre, radii, turn=(0, 0, 0), around=8, bands=5):
    figure.blob(centre, radii, look.hair, "Head", turn, around, bands, gloss=0.12)


def short_hair(figure, look):
    shell(figure, look.hair, SHORT_EDGE, 0.018)


def quiff(figure, look):
    short_hair(figure, look)
    lock(figure, look, (0.025, 1.64, 0.09), (0.058, 0.135, 0.095), (0, 0, 76), 8, 6)


def spikes(figure, look):
    short_hair(figure, look)
    for azimuth, polar in ((0, 40), (42, 44), (-42, 44), (20, 14), (-70, 24), (100, 36), (170, 30), (-130, 42)):
        frame = at(scalp(azimuth, polar), (polar * 0.9, azimuth, 0))
        figure.loft([ring(0, 0.055, 0.05, 5), ring(0.05, 0.038, 0.034, 5), [(0, 0.1, 0.01)]], look.hair, "Head", frame)


def bob(figure, look):
    edge = {0: 61, 36: 64, 54: 90, 180: 95}
    shell(figure, look.hair, edge, 0.026, 20, drop={0: 0.006, 36: 0.008, 54: 0.12, 180: 0.14})


def long_hair(figure, look):
    edge = {-180: 95, -54: 90, -36: 70, -18: 60, 0: 52, 18: 42, 36: 58, 54: 88, 180: 95}
    shell(figure, look.hair, edge, 0.028, 20, {0: 0.006, 36: 0.008, 54: 0.17, 90: 0.2, 180: 0.27}, ripple=0.008)


def parted(figure, look):
    shell(figure, look.hair, {0: 44, 20: 58, 40: 67, 60: 78, 80: 88, 100: 90, 120: 115, 180: 128}, 0.024)


def bun(figure, look):
    parted(figure, look)
    lock(figure, look, (0, 1.69, -0.07), (0.085, 0.07, 0.08), (-25, 0, 0), 10)


def pigtails(figure, look):
    parted(figure, look)
    for side in SIDES.values():
        lock(figure, look, (side * 0.245, 1.47, -0.05), (0.062, 0.115, 0.062), (0, 0, side * 16), 8, 6)
        figure.blob((side * 0.2, 1.575, -0.05), 0.036, look.accent, "Head", around=6, bands=4)


def curls(figure, look):
    shell(figure, look.hair, SHORT_EDGE, 0.03, 12)
    puffs = ((0, 0), (0, 32), (52, 44), (-52, 44), (95, 42), (-95, 42), (180, 45), (88, 74), (-88, 74),
             (140, 82), (-140, 82))
    for azimuth, polar in puffs:
        dome = [*[ring(y, r, r, 9) for y, r in ((-0.05, 0.075), (0.035, 0.096), (0.088, 0.062))], [(0, 0.108, 0)]]
        figure.loft(dome, look.hair, "Head", at(scalp(azimuth, polar), (polar, azimuth, 0)))


def fringe_of_hair(figure, look):
    """What is left around a bald crown, or shows under a hat."""
    steps = ((64, -0.012), (72, 0.016), (88, 0.026), (106, 0.016), (116, -0.012))
    rings = [[scalp(a, polar if 100 < a < 260 else 66 + (polar - 66) * 0.5, grow if 65 < a < 295 else -0.008)
              for a in (62, 76, 98, 118, 150, 180, 210, 242, 262, 284, 298)] for polar, grow in steps]
    figure.loft(rings, look.hair, "Head", closed=False)


def moustache(figure, look):
    for side in SIDES.values():
        lock(figure, look, (side * 0.034, 1.427, 0.172), (0.017, 0.042, 0.017), (0, 0, side * 76), 6, 4)


def ball_cap(figure, look):
    shell(figure, look.accent, {0: 60, 90: 72, 180: 84}, 0.026, 14, gloss=0)
    figure.blob((0, 1.582, 0.165), (0.135, 0.018, 0.125), look.accent, "Head", (4, 0, 0), 12, 4)
    figure.blob(scalp(0, 41, 0.022), (0.042, 0.008, 0.03), "#FFF4DE", "Head", (42, 0, 0), 8, 3)
    figure.blob(scalp(0, 0, 0.028), (0.02, 0.012, 0.02), WHITE, "Head", around=5, bands=2)


def beanie(figure, look):
    profile = ((-0.005, 0.15), (0, 0.212), (0.055, 0.204), (0.058, 0.186), (0.115, 0.155), (0.16, 0.09))
    frame = at((0, 1.565, -0.012), (-14, 0, 0))
    figure.loft([*[ring(y, r, r * 0.96, 14) for y, r in profile], [(0, 0.172, 0)]], look.accent, "Head", frame)
    figure.blob((0, 0.195, 0), 0.04, "#FFF4DE", "Head", around=6, bands=4, frame=frame)


def brimmed_hat(figure, look):
    profile = ((0, 0.14), (0.008, 0.275), (0.024, 0.275), (0.02, 0.172), (0.075, 0.162), (0.135, 0.145), (0.155, 0.1))
    frame = at((0, 1.58, -0.005), (-8, 0, 4))
    rings = [ring(y, r, r, 14) for y, r in profile]
    for point in rings[1] + rings[2]:
        point.y += 0.6 * point.x ** 2

    def band(point):
        local = frame.inverted() @ point
        return look.accent if local.xz.length < 0.18 and 0.04 < local.y < 0.06 else "#D9AE66"
    figure.loft([*rings, [(0, 0.14, 0)]], band, "Head", frame)


def glasses(figure, look):
    for side in SIDES.values():
        rim = [(x, y, 0.196 - 0.25 * abs(x)) for x, y in oval(side * 0.071, EYE_Y, 0.051, 0.047, 12)]
        figure.wire(rim, 0.0062, look.frames, "Head", loop=True, gloss=0.5)
        arm = [(side * 0.12, 1.5, 0.166), (side * 0.166, 1.503, 0.09), (side * 0.183, 1.505, 0)]
        figure.wire(arm, 0.005, look.frames, "Head")
    figure.wire([(-0.022, 1.497, 0.19), (0.022, 1.497, 0.19)], 0.005, look.frames, "Head")


def earrings(figure, look):
    for side in SIDES.values():
        figure.blob((side * 0.192, 1.418, 0.008), 0.018, "#F6B93B", "Head", around=5, bands=3, gloss=1)


def headphones(figure, look):
    figure.wire([scalp(90, polar, 0.026) for polar in range(-80, 81, 16)], 0.018, look.accent, "Head", 4, gloss=0.4)
    for side in SIDES.values():
        figure.blob((side * 0.196, 1.475, 0), (0.068, 0.042, 0.062), look.accent, "Head", (0, 0, 90), 8, 4, gloss=0.4)
