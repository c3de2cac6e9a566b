"""Bodies and what they wear."""
from math import cos, sin, tau

from mathutils import Vector

from _customer_figure import Figure, Surface, blend, oval, ring
from _customer_head import WHITE, add_head, shade
from _customer_rig import FOREARM, HIP_X, HIP_Y, SIDES, THIGH, UPPER_ARM, arm_frame, at

# Half width and half depth at the hips, the belly and the chest, then the thickness of the limbs.
BUILDS = {
    "slim": ((0.158, 0.108), (0.142, 0.104), (0.160, 0.112), 0.9),
    "medium": ((0.172, 0.120), (0.168, 0.126), (0.176, 0.124), 1.0),
    "broad": ((0.176, 0.124), (0.184, 0.136), (0.205, 0.148), 1.17),
    "round": ((0.200, 0.155), (0.220, 0.188), (0.198, 0.158), 1.14),
}
HEM_Y = 0.845


def trunk_bones(point):
    return blend("Hips", "Spine", (point.y - 0.84) / 0.16)


def add_trunk(figure, look):
    hips, belly, chest, _ = (Vector(size) if isinstance(size, tuple) else size for size in BUILDS[look.build])
    bulge = belly.y - 0.11
    levels = [(HEM_Y, hips * 0.9, 0.2), (HEM_Y - 0.004, hips * 1.06, 0.3), (0.91, hips.lerp(belly, 0.75) * 1.02, 0.45),
              (0.975, belly, 0.5), (1.04, belly.lerp(chest, 0.55), 0.4), (1.105, chest, 0.3), (1.17, chest * 0.98, 0.1),
              (1.235, Vector((chest.x * 0.98, chest.y * 0.8)), 0), (1.28, Vector((0.11, 0.07)), 0),
              (1.295, Vector((0.04, 0.04)), 0)]

    def colour(point):
        if look.bib and point.y < 0.975:
            return look.legs
        return look.stripes if look.stripes and int((point.y - 0.845) / 0.065) % 2 else look.top
    trunk = figure.loft([ring(y, *size, 12, z=bulge * forward) for y, size, forward in levels], colour, trunk_bones)
    figure.loft([ring(1.26, 0.066, 0.062, 8), ring(1.33, 0.054, 0.054, 8)], look.skin, "Spine")
    if look.skirt:
        add_skirt(figure, look, hips)
    else:
        seat = [ring(0.86, *hips, 12, z=bulge * 0.2), ring(0.78, hips.x * 0.96, hips.y * 0.88, 12),
                ring(0.725, *hips * 0.55, 12)]
        figure.loft([*seat, [(0, 0.705, 0)]], look.legs, "Hips")
    return trunk


def add_skirt(figure, look, hips):
    def bones(point):
        follow = min(1, max(0, (0.84 - point.y) / 0.14)) * (0.95 if point.z > -0.05 else 0.8)
        legs = blend("LeftThigh", "RightThigh", 0.5 + point.x / 0.24)
        return {"Hips": 1 - follow} | {bone: weight * follow for bone, weight in legs.items()}
    levels = ((0.86, 1.0), (0.76, 1.14), (0.66, 1.24), (0.56, 1.32), (0.575, 0.7))
    figure.loft([ring(y, hips.x * flare, min(hips.y * flare, 0.15), 12) for y, flare in levels], look.skirt, bones)


def add_arm(figure, look, name, side):
    girth, frame = BUILDS[look.build][3], arm_frame(side)
    wrist = UPPER_ARM + FOREARM
    cuff = wrist - 0.025 if look.long_sleeves else 0.15
    radii = {-0.03: 0.036, 0.0: 0.056, 0.06: 0.061, 0.19: 0.054, UPPER_ARM: 0.053, 0.28: 0.052}
    along = lambda point: -(frame.inverted() @ point).y

    def bones(point):
        if along(point) < 0.03:
            return blend("Spine", f"{name}Arm", 0.62 + along(point) / 0.06)
        return blend(f"{name}Arm", f"{name}Forearm", (along(point) - UPPER_ARM + 0.045) / 0.09)
    rings = lambda levels: [ring(-y, r * girth, r * girth, 8) for y, r in levels]
    sleeve = [(y, r) for y, r in radii.items() if y < cuff]
    sleeve += [(cuff, 0.048 if look.long_sleeves else 0.06), (cuff, 0.03)]
    figure.loft([[(0, 0.05, 0)], *rings(sleeve)], look.sleeves or look.top, bones, frame)
    if not look.long_sleeves:
        bare = ((cuff - 0.01, 0.045), (UPPER_ARM, 0.044), (0.29, 0.044), (wrist + 0.01, 0.033))
        figure.loft(rings(bare), look.skin, bones, frame)
    hand = arm_frame(side, wrist)
    figure.blob((0, -0.043, 0), (0.04, 0.07, 0.055), look.skin, f"{name}Hand", frame=hand)
    figure.blob((-side * 0.012, -0.035, 0.047), (0.018, 0.036, 0.018), look.skin, f"{name}Hand", (-48, 0, 0), 5, 3,
                hand)


def add_leg(figure, look, name, side):
    girth, x, knee = BUILDS[look.build][3] ** 0.7, side * HIP_X, HIP_Y - THIGH
    bones = lambda point: blend(f"{name}Shin", f"{name}Thigh", (point.y - knee + 0.06) / 0.12)
    rings = lambda levels: [ring(y, r * girth, r * girth * 1.06, 8, x) for y, r in levels]
    bare = ((0.54, 0.058), (knee, 0.056), (0.37, 0.056), (0.08, 0.036))
    if look.skirt:
        figure.loft(rings(((0.68, 0.064), *bare)), look.legs, bones)
    elif look.shorts:
        figure.loft(rings(((0.84, 0.06), (0.76, 0.085), (0.52, 0.08), (0.525, 0.04))), look.legs, bones)
        figure.loft(rings(bare), look.skin, bones)
    else:
        levels = ((0.84, 0.06), (0.76, 0.084), (0.52, 0.073), (knee, 0.071), (0.38, 0.068), (0.105, 0.062), (0.1, 0.03))
        figure.loft(rings(levels), look.legs, bones)
    shoe = ((0, 0.06, 0.112, 0.042), (0.026, 0.066, 0.12, 0.042), (0.07, 0.058, 0.104, 0.036), (0.115, 0.046, 0.05, 0))
    colour = lambda point: look.soles if point.y < 0.026 else look.shoes
    figure.loft([[(x, 0, 0.04)], *[ring(y, w, d, 10, x, z) for y, w, d, z in shoe]], colour, f"{name}Foot", gloss=0.25)


def upright(x, top, bottom):
    """A line down the chest with a point at each of the trunk's levels, so that it hugs the cloth."""
    levels = (1.235, 1.17, 1.105, 1.04, 0.975, 0.91)
    return [(x, y) for y in (top, *[y for y in levels if bottom < y < top], bottom)]


def panel(chest, half_width, top, bottom, colour, layer=0):
    strips = 2 * round(half_width / 0.025)
    for i in range(strips):
        x = half_width * ((2 * i + 1) / strips - 1)
        chest.stroke(upright(x, top, bottom), 2 * half_width / strips, colour, layer, taper=1)


def neckband(figure, colour, radius=0.018, size=0.078):
    path = [(size * sin(tau * i / 8), 1.287 - 0.012 * cos(tau * i / 8), size * 0.92 * cos(tau * i / 8))
            for i in range(8)]
    figure.wire(path, radius, colour, "Spine", 4, loop=True)


def crew_neck(figure, chest, look):
    neckband(figure, look.shirt if open_jacket in look.wears else shade(look.top, WHITE, 0.45), 0.014)


def collar(figure, chest, look):
    for side in SIDES.values():
        place = chest.point(side * 0.048, 1.25, 0.006)
        figure.blob(place, (0.034, 0.046, 0.012), WHITE, "Spine", (-42, side * 18, side * 50), 6, 3)


def buttons(figure, chest, look):
    for y in (1.17, 1.08, 0.99, 0.9):
        chest.patch(oval(0, y, 0.011, 0.011, 6), "#FFF4DE", 2)


def open_jacket(figure, chest, look):
    panel(chest, 0.052, 1.28, HEM_Y + 0.002, look.shirt)
    for side in SIDES.values():
        chest.stroke(upright(side * 0.058, 1.268, HEM_Y + 0.002), 0.022, shade(look.top, "#000000", 0.2), 1, taper=1)


def tie(figure, chest, look):
    chest.stroke(upright(0, 1.255, 0.97), 0.042, look.accent, 2, taper=0.3)


def bow_tie(figure, chest, look):
    for side in SIDES.values():
        frame = at(chest.point(0, 1.25, 0.018), (0, 0, side * 90))
        wing = [ring(0, 0.008, 0.01, 4), ring(0.052, 0.032, 0.014, 4), [(0, 0.052, 0)]]
        figure.loft(wing, look.accent, "Spine", frame)


def braces(figure, chest, look):
    for side in SIDES.values():
        chest.stroke(upright(side * 0.078, 1.272, HEM_Y + 0.002), 0.03, look.accent, 1, taper=1)


def bib(figure, chest, look):
    panel(chest, 0.085, 1.15, 0.96, look.legs)
    for side in SIDES.values():
        chest.stroke(upright(side * 0.068, 1.274, 1.14), 0.034, look.legs, 1, taper=1)
        chest.patch(oval(side * 0.064, 1.13, 0.013, 0.013, 6), "#F6B93B", 2, gloss=1)


def star(figure, chest, look):
    points = [(0.068 if i % 2 == 0 else 0.03, tau * i / 10) for i in range(10)]
    chest.patch([(r * sin(a), 1.1 + r * cos(a)) for r, a in points], "#FFF4DE", 1)


def flowers(figure, chest, look):
    for x, y in ((0.07, 1.16), (-0.09, 1.13), (0.12, 1.04), (-0.05, 1.03), (0.06, 0.94), (-0.13, 0.93)):
        chest.patch(oval(x, y, 0.024, 0.024, 5), "#FFF4DE", 0)
        chest.patch(oval(x, y, 0.009, 0.009, 4), "#F6B93B", 1)


def hood(figure, chest, look):
    neckband(figure, shade(look.top, WHITE, 0.15), 0.036, 0.105)
    for side in SIDES.values():
        chest.stroke(upright(side * 0.035, 1.25, 1.12), 0.01, WHITE, 1, taper=1)
    panel(chest, 0.075, 0.985, 0.89, shade(look.top, "#000000", 0.16))


def scarf(figure, chest, look):
    neckband(figure, look.accent, 0.034, 0.085)
    figure.blob(chest.point(0.05, 1.16, 0.008), (0.036, 0.11, 0.018), look.accent, "Spine", (-14, 10, 6), 6, 4)


def beads(figure, chest, look):
    for i in range(-3, 4):
        chest.patch(oval(0.023 * i, 1.2 + 0.0065 * i * i, 0.012, 0.012, 6), WHITE, 3, gloss=1)


def build(look):
    figure = Figure()
    add_head(figure, look)
    chest = Surface(figure, [add_trunk(figure, look)], trunk_bones, layer_height=0.002)
    for name, side in SIDES.items():
        add_arm(figure, look, name, side)
        add_leg(figure, look, name, side)
    for add in look.wears:
        add(figure, chest, look)
    return figure
