"""The shapes of food, each standing on y = 0.

What the game tints is built near white, and takes its colours from the tables here. `fine=False` gives a cheap
version for filling bins; _units.py has those ready coloured.
"""
from math import atan2, cos, hypot, pi, sin
from random import Random

import numpy as np
from kit import Mesh, circle, rounded_rectangle
from kit.palette import WHITE, mix, shade

# Raw, done and burnt.
COOKING = {
    "patty": ("#EE7580", "#94512D", "#38292A"),
    "marks": ("#E8727D", "#4E2817", "#151113"),
    "bacon": ("#FFD3D3", "#F2A46A", "#55423C"),
    "bun": ("#FBE2B4", "#F5A945", "#54392B"),
    "crumb": ("#FFF8E6", "#F8CF85", "#3D2C25"),
    "seeds": ("#FFFDF2", "#FFF6DC", "#8A6A4C"),
    "fries": ("#FBF3D2", "#FFCB3D", "#60391F"),
    "nuggets": ("#F3DEC0", "#EDA23A", "#52331F"),
}
SAUCES = {"SauceKetchup": "#D9281E", "SauceMayo": "#FFF6DC", "SauceMustard": "#FBC515", "SauceBarbecue": "#74301A"}
DRINKS = {"Cola": "#57291A", "Sparkling_Water": "#9FE0F5", "Iced_Tea": "#D9771F", "Lemonade": "#FBE84F"}
FLAVOURS = {"Ice_Cream_Vanilla": "#FFF6D8", "Ice_Cream_Chocolate": "#96593A", "Ice_Cream_Strawberry": "#FFA3BC"}

# How much each layer raises a burger. Layers nest, so this is a little less than their height.
THICKNESS = {"Bottom": 0.019, "Top": 0.040, "Beef_Patty": 0.018, "Bacon": 0.007, "Cheese": 0.003, "Lettuce": 0.008,
             "Tomato": 0.008, "Pickle": 0.005, "Onion": 0.006, **dict.fromkeys(SAUCES, 0.003)}
DOME = [(0.057, 0), (0.064, 0.005), (0.0635, 0.014), (0.056, 0.025), (0.042, 0.0335), (0.022, 0.0385), (0, 0.040)]


def _angle(point):
    return atan2(point[2], point[0])


def _radius(point):
    return hypot(point[0], point[2])


def _speckle(point):
    """A repeatable number from 0 to 1 for a point."""
    return Random(repr(np.round(point, 5).tolist())).random()


def bun_bottom(fine=True):
    profile = [(0.050, 0), (0.060, 0.004), (0.063, 0.012), (0.059, 0.019)] if fine else [(0.056, 0), (0.062, 0.019)]
    return Mesh().lathe(profile, sides=18 if fine else 8, caps=(fine, False), gloss=0.15, smooth=60,
                        color=lambda p: mix("#E6D2BE", WHITE, p[1] / 0.014))


def bun_top(fine=True):
    profile = DOME if fine else [(0.062, 0), (0.058, 0.021), (0.034, 0.036), DOME[-1]]
    return Mesh().lathe(profile, sides=18 if fine else 8, gloss=0.45, smooth=80,
                        color=lambda p: mix(WHITE, "#E9C6A4", (p[1] - 0.004) / 0.028))


def crumb(upwards):
    """The cut face of a bun half, which browns most in a ring near its edge."""
    y, radius = (0.019, 0.059) if upwards else (0, 0.057)
    face = Mesh().lathe([(radius, y), (0.047, y), (0, y)], sides=18,
                        color=lambda p: "#EFD9BD" if 0.04 < _radius(p) < 0.05 else WHITE)
    return face if upwards else face.flip()


def seeds(count=30):
    mesh, random = Mesh(), Random(3)
    radii, heights = zip(*DOME[:1:-1])
    outline = [(0.0042, 0, 0), (0, 0, 0.0023), (-0.0036, 0, 0), (0, 0, -0.0023)]
    seed = Mesh().loft([outline, [(0, 0.0017, 0)]], caps=(False, False), smooth=180)
    for i in range(count):
        radius, turn = 0.054 * ((i + 0.5) / count) ** 0.5, i * 137.5 + random.uniform(-12, 12)
        y, outer = np.interp([radius, radius + 0.002], radii, heights)
        tilted = Mesh().add(Mesh().add(seed, rot=(0, random.uniform(0, 180), 0)), (0, y, radius),
                            (np.degrees(atan2(y - outer, 0.002)), 0, 0))
        mesh.add(tilted, rot=(0, turn, 0))
    return mesh


def patty(fine=True):
    def lumpy(p):
        swell = 1 + (0.018 * sin(5 * _angle(p)) + 0.085 * (_speckle(p) - 0.5)) * (_radius(p) > 0.057)
        return p * (swell, 1, swell)

    profile = [(0.056, 0), (0.064, 0.003), (0.067, 0.009), (0.064, 0.015), (0.056, 0.018), (0.04, 0.018),
               (0.02, 0.018), (0, 0.018)]
    if not fine:
        profile = [(0.060, 0), (0.067, 0.010), (0.056, 0.018), (0, 0.018)]
    return Mesh().lathe(profile, sides=22 if fine else 9, caps=(fine, False), warp=lumpy, gloss=0.4, smooth=70,
                        color=lambda p: shade(WHITE, 0.62 + 0.12 * p[1] / 0.018 + 0.26 * _speckle(p)))


def grill_marks():
    mesh = Mesh()
    for z in (-0.036, -0.012, 0.012, 0.036):
        outline = rounded_rectangle(2 * (0.054 ** 2 - z * z) ** 0.5 - 0.006, 0.008, 0.0039)
        mesh.polygons([(x, 0.0184, z - y) for x, y in outline], [range(len(outline))], rot=(0, 30, 0),
                      color="#DDDDDD", gloss=0.2)
    return mesh


def bacon(fine=True):
    """Two wavy rashers side by side."""
    meat, fat = "#C2504A", "#FFF0E0"
    edges, bands = (-0.019, -0.010, -0.004, 0.006, 0.011, 0.019), (meat, fat, "#D06258", fat, meat)
    if not fine:
        edges, bands = (-0.019, -0.005, 0.004, 0.019), (meat, fat, meat)
    mesh = Mesh()
    for z, phase in ((-0.022, 0), (0.022, 2)):
        def ripple(x, across):
            wave = x * (140 if fine else 110) + phase
            return (x, 0.0045 + 0.0035 * sin(wave + across * 40), z + across + 0.0025 * sin(x * 70 + phase))

        stations = np.linspace(-0.069, 0.069, 12 if fine else 6)
        for left, right, color in zip(edges, edges[1:], bands):
            mesh.loft([[ripple(x, right), ripple(x, left)] for x in stations], caps=(False, False), closed=False,
                      color=color, gloss=0.6, smooth=180)
        if fine:
            under = [[np.subtract(ripple(x, edge), (0, 0.001, 0)) for edge in (-0.019, 0.019)] for x in stations]
            mesh.loft(under, caps=(False, False), closed=False, color=meat, smooth=180)
    return mesh


def cheese(fine=True, melted=False):
    """A square slice; melted, its corners hang over what lies below."""
    color = "#FFC226"
    if not fine:
        return Mesh().box((0.112, 0.004, 0.112), (0, 0.002, 0), color=color, drop="-y")
    side = [(0.056, t) for t in (-0.053, -0.036, -0.018, 0, 0.018, 0.036, 0.053)]
    outline = side + [(-z, x) for x, z in side] + [(-x, -z) for x, z in side] + [(z, -x) for x, z in side]

    def droop(p):
        return p - (0, melted * 26 * max(_radius(p) - 0.058, 0) ** 1.9, 0)

    rings = [[(x, y, z) for x, z in ring] for ring, y in (
        (outline, 0), (outline, 0.003), (np.array(outline) * 0.84, 0.0034), ([(0, 0)], 0.0034))]
    return Mesh().loft([[(0, 0, 0)]] + rings, rot=(0, 38 * melted, 0), warp=droop, gloss=0.5, smooth=60,
                       color=lambda p: mix("#FFD23F", "#FCAE17", _radius(p) / 0.078))


def lettuce(fine=True):
    frills, sides = (9, 36) if fine else (6, 12)

    def frill(p):
        reach, angle = (_radius(p) / 0.072) ** 3, _angle(p)
        wave = cos(frills * angle + (0.9 * sin(2 * angle) if fine else 0))
        swell = 1 + reach * (0.06 * wave + 0.04 * sin(4 * angle))
        return p * (swell, 1, swell) + (0, -0.0048 * reach * wave, 0)

    def green(p):
        vein = 0.22 * cos(frills * _angle(p)) * (0 < _radius(p) < 0.06)
        return mix("#DDF29A", "#55B234", _radius(p) / 0.072 + vein)

    profile = [(0.072, 0.005), (0.060, 0.007), (0.036, 0.007), (0, 0.006)] if fine else [(0.072, 0.005), (0, 0.012)]
    mesh = Mesh().lathe(profile, sides=sides, warp=frill, color=green, gloss=0.35, smooth=180)
    if fine:
        mesh.lathe([(0, 0), (0.072, 0.005)], sides=sides, warp=frill, color="#4E9E32", smooth=180)
    return mesh


def tomato(fine=True):
    sides = 20 if fine else 10
    skin = [(0.057, 0), (0.060, 0.004), (0.057, 0.008)] if fine else [(0.059, 0), (0.057, 0.008)]
    mesh = Mesh().lathe(skin, sides=sides, caps=(fine, False), color="#E02A1E", gloss=0.9, smooth=80)
    mesh.lathe([(0.057, 0.008), (0, 0.008)], sides=sides, gloss=0.6,
               color=lambda p: mix("#FF9478", "#F2452F", _radius(p) / 0.057))
    chamber = [(0, 0.013), (0.017, 0.034), (0.017, 0.044), (0, 0.049), (-0.017, 0.044), (-0.017, 0.034)]
    chamber = chamber if fine else chamber[::2]
    for turn in range(0, 360, 72):
        mesh.polygons([(x, 0.0083, z) for x, z in chamber[::-1]], [range(len(chamber))], rot=(0, turn, 0),
                      color="#C4251A", gloss=1)
        for x, z in ((-0.008, 0.036), (0, 0.040), (0.008, 0.036)) if fine else ():
            pip = [(x * 0.7, 0.0086, z - 0.008), (x - 0.002, 0.0086, z - 0.001), (x, 0.0086, z + 0.002),
                   (x + 0.002, 0.0086, z - 0.001)]
            mesh.polygons(pip, [range(4)], rot=(0, turn, 0), color="#FFD980")
    return mesh


def pickle_chip(fine=True):
    sides = 12 if fine else 7

    chip = Mesh().lathe([(0.026, 0), (0.026, 0.0042), (0.022, 0.005)][:3 if fine else 2], sides=sides,
                        caps=(fine, False), color="#3F7A26", gloss=0.8)
    chip.lathe([(0.022, 0.005) if fine else (0.026, 0.0042), (0, 0.005)], sides=sides, gloss=0.8,
               color=lambda p: mix("#D3DC7A", "#8FB23C", _radius(p) / 0.022))
    for x, z in circle(0.010, 5) if fine else ():
        chip.polygons([(x * 0.6, 0.0053, z * 0.6), (x * 1.3 - z * 0.3, 0.0053, z * 1.3 + x * 0.3),
                       (x * 1.3 + z * 0.3, 0.0053, z * 1.3 - x * 0.3)], [range(3)], color="#F4F3BC")
    return chip


def pickle(fine=True):
    mesh, chip = Mesh(), pickle_chip(fine)
    for x, z in circle(0.041, 4) if fine else circle(0.030, 3):
        mesh.add(chip, (x, 0, z))
    return mesh


def onion(fine=True):
    """Three loose rings of red onion."""
    mesh = Mesh()
    for (x, z), radius, lift in zip(circle(0.031, 3), (0.037, 0.034, 0.036), (0, 0.0006, 0.0012)):
        at, sides, inner = (x, lift, z), 14 if fine else 8, radius - 0.008
        mesh.lathe([(radius, 0), (radius, 0.004), (radius - 0.002, 0.0055)][::1 if fine else 2], at, sides,
                   color="#9C3F8F", gloss=0.7, smooth=80)
        mesh.lathe([(radius - 0.002, 0.0055), (inner, 0.005), (inner, 0), (radius, 0)][:4 if fine else 2], at, sides,
                   gloss=0.5, color=lambda p: mix("#FFF8FA", "#E7BFE2", (_radius(p) - inner) / 0.008))
    return mesh


def sauce(turn=0.0):
    """A piped flower whose petals reach the burger's edge, so that it shows under the bun."""
    path = []
    for step in range(54):
        angle = 2 * pi * step / 54
        radius = 0.045 + 0.016 * cos(6 * angle)
        angle += 0.09 * sin(12 * angle)
        path.append((radius * cos(angle + turn), 0, radius * sin(angle + turn)))
    mesh = Mesh().tube(path, 0.006, (0, 0.0025, 0), 4, loop=True, scale=(1, 0.62, 1), gloss=1, smooth=180)
    return mesh.lathe([(0.019, 0), (0.014, 0.004), (0, 0.0055)], sides=8, gloss=1, smooth=180)


def fry(length, fine=True):
    """One chip, standing along Y; its ends brown first."""
    square = [(0.005, 0.005), (-0.005, 0.005), (-0.005, -0.005), (0.005, -0.005)]
    rings = [[(x, y + (x * 0.5 if y else 0), z) for x, z in square] for y in (0, length)]
    return Mesh().loft(rings, caps=(False, fine), gloss=0.25, color=lambda p: mix("#F2DDB8", WHITE, p[1] / length))


def fries_heap(width, depth, count=40, height=0.04):
    """Chips lying criss-cross on a mound."""
    random = Random(count)
    mesh = Mesh().lathe([(0.5, 0), (0.40, 0.5), (0, 0.85)], sides=8, scale=(width, height, depth), color="#F0DAB0")
    for i in range(count):
        reach, angle = ((i + 0.5) / count) ** 0.5, i * 2.4
        chip = Mesh().box((0.010, 0.010, random.uniform(0.055, 0.08)), drop="-y", gloss=0.25,
                          color=mix("#F0D9B0", WHITE, random.random()))
        x, z = reach * cos(angle) * (width / 2 - 0.025), reach * sin(angle) * (depth / 2 - 0.025)
        mesh.add(chip, (x, height * (1 - 0.6 * reach ** 3) + random.uniform(-0.004, 0.008), z),
                 (random.uniform(-16, 16), random.uniform(0, 180), random.uniform(-25, 25)))
    return mesh


def nugget(seed=0):
    def lumpy(p):
        return p * (1 + 0.10 * sin(2 * _angle(p) + seed) + 0.07 * sin(3 * _angle(p) + 2 * seed) + 0.1 * _speckle(p))

    return Mesh().sphere(0.024, (0, 0.011, 0), 9, 4, scale=(1.05, 0.48, 0.9), warp=lumpy, gloss=0.15,
                         color=lambda p: mix("#DDB98C", WHITE, _speckle(p)))


def nuggets_heap(width, depth):
    mesh = Mesh()
    places = [(x, 0, z) for x in (-0.27, 0.27) for z in (-0.3, 0, 0.3)] + [(0.03, 0.017, -0.16), (-0.03, 0.018, 0.17)]
    for i, (x, y, z) in enumerate(places):
        mesh.add(nugget(i), (x * width, y, z * depth), (8 * sin(i * 3), i * 70, 10 * cos(i * 2)))
    return mesh


def swirl():
    """Soft ice cream: a rope coiled up to a tip."""
    steps = np.linspace(0, 1, 38)
    path = [(0.026 * (1 - t) ** 0.8 * cos(t * 6.6 * pi), 0.004 + 0.066 * t + 0.018 * t ** 14,
             0.026 * (1 - t) ** 0.8 * sin(t * 6.6 * pi)) for t in steps]
    radii = np.interp(steps, (0, 0.06, 0.85, 0.96, 1), (0.008, 0.0155, 0.012, 0.008, 0))
    mesh = Mesh().tube(path, radii, sides=6, gloss=0.3, smooth=180)
    return mesh.lathe([(0.031, -0.002), (0.022, 0.02), (0, 0.07)], sides=8, color="#F0E6DC")


def ice_cubes():
    mesh, random = Mesh(), Random(5)
    for (x, z), y in zip(circle(0.019, 3) + [(0.002, 0)], (0.020, 0.022, 0.021, 0.036)):
        mesh.box((0.021,) * 3, (x, y, z), 0.004, rot=[random.uniform(-25, 25) for _ in range(3)], gloss=1,
                 color=lambda p: mix("#7CCBF0", "#EAFAFF", 0.4 + p[1] * 50))
    return mesh
