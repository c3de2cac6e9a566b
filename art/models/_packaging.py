"""The shapes that food comes in, each standing on y = 0 with its front towards +Z."""
from math import cos, hypot, pi, sin

import numpy as np
from kit import Material, Mesh, circle, rounded_rectangle, transform
from kit.palette import CREAM, INK, LETTUCE, MUSTARD, TEAL, TOMATO, WHITE, mix, shade

BOX_HEIGHT, BOX_FLOOR = 0.142, 0.002
BOX_HINGE = np.array((0, 0.066, -0.083))


def emblem(radius, ground=CREAM):
    """The diner's badge, a burger on a disc, flat and facing +Z."""
    mesh = Mesh()
    dome = [(0.62 * cos(pi * i / 6), 0.14 + 0.48 * sin(pi * i / 6)) for i in range(7)]

    def bar(width, height, y):
        return [(x, y + up) for x, up in rounded_rectangle(width, height, height * 0.35, 1)]

    shapes = [(circle(1, 14), ground, 0), (dome, "#F0A030", 1), (bar(1.4, 0.13, 0.04), LETTUCE, 1),
              (bar(1.3, 0.2, -0.16), "#74301A", 1), (bar(1.2, 0.22, -0.41), "#F0A030", 1)]
    for outline, color, layer in shapes:
        mesh.polygons([(x * radius, y * radius, layer * 0.0005) for x, y in outline], [range(len(outline))],
                      color=color)
    return mesh


def ring(width, depth, y, corner, steps=1):
    """A level rounded rectangle for lofting; `y` may be a function of z."""
    return [(x, y(z) if callable(y) else y, z) for x, z in rounded_rectangle(width, depth, corner, steps)]


def _seam(offset=0.0):
    """Where the halves of the burger box meet: low in front, so that the burger shows."""
    return lambda z: 0.044 - z * 0.265 + offset


def box_base():
    foot, rim = ring(0.154, 0.154, 0, 0.022), ring(0.166, 0.166, _seam(), 0.024)
    mesh = Mesh().loft([foot, rim], caps=(True, False), color=TOMATO, smooth=30)
    inside = [rim, ring(0.160, 0.160, _seam(), 0.022), ring(0.150, 0.150, BOX_FLOOR, 0.021)]
    return mesh.loft(inside, caps=(False, True), smooth=30, color=lambda p: mix("#E8D3AE", CREAM, p[1] / 0.03))


def lid_pose(degrees):
    """The matrix that swings the closed lid open."""
    return transform(BOX_HINGE, (-degrees, 0, 0)) @ transform(-BOX_HINGE)


def box_lid():
    rim, band = ring(0.168, 0.168, _seam(), 0.024), ring(0.166, 0.166, _seam(0.012), 0.024)
    shoulder, top = ring(0.146, 0.146, BOX_HEIGHT - 0.008, 0.024), ring(0.132, 0.132, BOX_HEIGHT, 0.021)
    mesh = Mesh().loft([rim, band], caps=(False, False), color=MUSTARD, smooth=30)
    mesh.loft([band, shoulder], caps=(False, False), color=CREAM, smooth=30)
    mesh.loft([shoulder, top], caps=(False, True), color=TOMATO, smooth=30)
    inside = [ring(0.138, 0.138, BOX_HEIGHT - 0.005, 0.022), ring(0.162, 0.162, _seam(), 0.022), rim]
    mesh.loft(inside, caps=(True, False), smooth=30, color=lambda p: mix(CREAM, "#EBD8B6", (p[1] - 0.05) / 0.09))
    mesh.box((0.036, 0.016, 0.002), (0, 0.019, 0.0845), color=MUSTARD)
    mesh.add(emblem(0.048), (0, BOX_HEIGHT + 0.0005, 0), (-90, 0, 0))
    return mesh.add(emblem(0.030, TEAL), (0, 0.085, 0.0786), (-5.7, 0, 0))


def burger_box(degrees):
    return box_base().add(box_lid().apply(lid_pose(degrees)))


def fries_carton(fine=True):
    """A striped scoop, high at the back."""
    def outline(width, depth, y):
        front = [(x * width, depth * (1 - 0.35 * (2 * x) ** 4) / 2) for x in np.linspace(0.5, -0.5, 8 if fine else 4)]
        return [(x, y(x, z), z) for x, z in front + [(-x, -z) for x, z in front]]

    def lip(x, z):
        return 0.092 + (-0.020 if z > 0 else 0.024) * (1 - (x / 0.052) ** 2)

    foot, rim = outline(0.072, 0.044, lambda x, z: 0), outline(0.104, 0.062, lip)
    mesh = Mesh().loft([foot, rim], caps=(fine, False),
                       face_color=lambda p: CREAM if fine and round(abs(p[0]) / 0.0126) % 2 else TOMATO)
    mesh.loft([rim, outline(0.070, 0.042, lambda x, z: 0.003)], caps=(False, fine),
              color=lambda p: mix("#C9B48E", CREAM, p[1] / 0.08))
    return mesh.add(emblem(0.021, TEAL), (0, 0.038, 0.0278), (7, 0, 0)) if fine else mesh


def nuggets_carton():
    rim = ring(0.125, 0.150, 0.036, 0.012)
    mesh = Mesh().loft([ring(0.105, 0.130, 0, 0.010), rim], caps=(True, False), color=TEAL, smooth=30)
    mesh.loft([rim, ring(0.119, 0.144, 0.036, 0.010), ring(0.101, 0.126, 0.002, 0.009)], caps=(False, True),
              color=CREAM, smooth=30)
    return mesh.add(emblem(0.014), (0, 0.018, 0.0708), (15.5, 0, 0))


def cup_radius(y):
    return 0.036 + y * 0.088


def cup_wall(low, high, inset=0.0):
    return [(cup_radius(y) - inset, y) for y in (low, high)]


def cup():
    """The solid and the clear mesh of a cup, which lets its drink be seen."""
    solid = Mesh().lathe(cup_wall(0, 0.008), sides=16, caps=(True, False), color=CREAM)
    solid.lathe(cup_wall(0.008, 0.040), sides=16, color=TOMATO, gloss=0.3)
    solid.lathe(cup_wall(0.040, 0.046), sides=16, color=CREAM)
    solid.lathe(cup_wall(0.046, 0.004, 0.0005), sides=16, caps=(False, True), color="#E6EEF0")
    solid.lathe([(0.048, 0.136), (0.0515, 0.139), (0.049, 0.143), (0.0465, 0.140), (0.048, 0.136)], sides=16,
                gloss=0.6, smooth=180)
    # Without a collar, an empty cup is hard to make out.
    solid.lathe(cup_wall(0.127, 0.137, -0.0004), sides=16, color=TOMATO, gloss=0.3, two_sided=True)
    solid.add(emblem(0.016), (0, 0.034, 0.0402), (5, 0, 0))
    clear = Mesh(Material("Glass", alpha=0.26))
    clear.lathe(cup_wall(0.046, 0.138), sides=16, color="#E4F4FA", gloss=1, two_sided=True)
    return [solid, clear]


def drink():
    """The liquid in a full cup."""
    mesh = Mesh().lathe(cup_wall(0, 0.118, 0.0012), sides=16, gloss=0.8,
                        color=lambda p: shade(WHITE, 0.88 + p[1]))
    return mesh.lathe([(cup_radius(0.118) - 0.0012, 0.118), (0, 0.118)], sides=16, gloss=1)


def cone(fine=True):
    """A wafer cone with a flat foot, so that it stands on a tray."""
    wafer, sides = "#F8C272", 12 if fine else 7
    if not fine:
        return Mesh().lathe([(0.016, 0), (0.029, 0.072), (0.036, 0.078), (0.036, 0.098), (0, 0.07)], sides=sides,
                            color=lambda p: shade(wafer, 0.85 + p[1] * 1.5 if hypot(p[0], p[2]) else 0.6))
    mesh = Mesh().lathe([(0.016, 0), (0.029, 0.072)], sides=sides, caps=(True, False), color="#E8A24C")
    for start in range(6):
        for way in (-1, 1):
            turns = [(start * pi / 3 + way * t * 1.9, 0.016 + 0.013 * t, 0.072 * t) for t in np.linspace(0.01, 1, 7)]
            rib = [[((r + 0.0006) * cos(a + side), y, (r + 0.0006) * sin(a + side)) for side in (-0.09, 0.09)]
                   for a, r, y in turns]
            mesh.loft(rib, caps=(False, False), closed=False, color="#FFDC98", smooth=180)
    collar = [(0.029, 0.071), (0.036, 0.078), (0.037, 0.096), (0.034, 0.099), (0.031, 0.094), (0, 0.06)]
    return mesh.lathe(collar, sides=sides, color=lambda p: shade(wafer, 0.45 + p[1] * 6), smooth=60)


def bottle(color, label=CREAM):
    body = [(0.028, 0), (0.033, 0.006), (0.033, 0.040), (0.033, 0.100), (0.033, 0.124), (0.028, 0.138), (0.021, 0.143)]
    mesh = Mesh().lathe(body, sides=12, caps=(True, False), gloss=0.6, smooth=60,
                        face_color=lambda p: label if 0.04 < p[1] < 0.1 else color)
    mesh.lathe([(0.024, 0.141), (0.024, 0.158), (0.010, 0.161)], sides=12, color=label, gloss=0.4)
    mesh.lathe([(0.010, 0.161), (0.0035, 0.200), (0, 0.201)], sides=8, color=color, gloss=0.6)
    drop = [(0, 0.022)] + [(0.013 * cos(a), 0.013 * sin(a) - 0.006) for a in np.linspace(0.85 * pi, 2.15 * pi, 8)]
    for turn in (0, 180):
        mesh.polygons([(x, y + 0.069, 0.0336) for x, y in drop], [range(len(drop))], rot=(0, turn, 0), color=color)
    return mesh


def snowflake(radius):
    """Flat, facing +Z."""
    mesh = Mesh()
    for turn in (0, 60, 120):
        mesh.quad((radius * 0.24, radius * 2), rot=(0, 0, turn))
    return mesh


def freezer_bag(color, contents):
    """A pillow bag lying on its back, with a window onto `contents`, a mesh about 0.09 across."""
    sections = ((-0.11, 0.082, 0.002), (-0.098, 0.080, 0.002), (-0.065, 0.075, 0.024), (0.065, 0.075, 0.024),
                (0.098, 0.080, 0.002), (0.11, 0.082, 0.002))
    rings = [[(x, 0.024 + y, z) for x, y in rounded_rectangle(2 * half, 2 * thick, thick * 0.95, 2)]
             for z, half, thick in sections[::-1]]
    mesh = Mesh().loft(rings, gloss=0.7, smooth=60, face_color=lambda p: WHITE if abs(p[2]) > 0.098 else color)
    mesh.cylinder(0.047, 0.001, (0, 0.0485, 0.016), 14, color=INK, drop="-y")
    mesh.add(contents, (0, 0.049, 0.016), scale=(1, 0.35, 1))
    for x in (-0.034, 0, 0.034):
        mesh.add(snowflake(0.013), (x, 0.0486, -0.049), (-90, 0, 0))
    return mesh
