"""Deliveries, sweeping and rubbish, and the arrow that points the way on the first day."""
from math import atan2, cos, pi, sin
from random import Random

import numpy as np
from _item import group, item, with_colliders
from _packaging import emblem, ring
from kit import GLOW, Clip, Mesh, Node, circle, save
from kit.palette import CARDBOARD, CREAM, INK, MUSTARD, TEAL, TOMATO, WOOD, mix, shade

WIDTH, HEIGHT, DEPTH = 0.42, 0.294, 0.34
LABEL = (0.34, 0.20)


def carton():
    rim = ring(WIDTH, DEPTH, HEIGHT, 0.006)
    mesh = Mesh().loft([ring(WIDTH, DEPTH, 0, 0.006), rim], caps=(True, False), smooth=30,
                       color=lambda p: shade(CARDBOARD, 0.88 + p[1] * 0.45))
    mesh.loft([rim, ring(WIDTH - 0.01, DEPTH - 0.01, 0.1, 0.006)], caps=(False, True), smooth=30,
              color=lambda p: shade(CARDBOARD, 0.1 + p[1] * 2.6))
    mesh.quad((LABEL[0] + 0.02, LABEL[1] + 0.02), (0, 0.145, DEPTH / 2 + 0.001), color=TEAL)
    mesh.quad(LABEL, (0, 0.145, DEPTH / 2 + 0.002), color=CREAM)
    mesh.add(emblem(0.085), (0, 0.145, -DEPTH / 2 - 0.001), (0, 180, 0))
    for side in (-1, 1):
        x, turn = side * (WIDTH / 2 + 0.001), (0, side * 90, 0)
        mesh.quad((0.06, 0.07), (x, HEIGHT - 0.035, 0), rot=turn, color=TEAL, gloss=0.7)
        mesh.add(emblem(0.065), (x, 0.12, 0), turn)
    return mesh


def flap(width, length, taped):
    """Hinged along X at its origin, reaching towards -Z."""
    mesh = Mesh().box((width, 0.003, length), (0, 0, -length / 2), color=shade(CARDBOARD, 1.04 if taped else 0.94))
    if taped:
        mesh.quad((width, 0.03), (0, 0.0022, 0.015 - length), rot=(-90, 0, 0), color=TEAL, gloss=0.7)
    return mesh


def package():
    body = Node("Default_Obj", carton())
    body.child("Canvas", at=(0, 0.145, DEPTH / 2 + 0.004), rot=(0, 180, 0), canvas=LABEL)
    body.child("Shell", Mesh().box((WIDTH, HEIGHT, DEPTH), (0, HEIGHT / 2, 0), bevel=0.012, color=CREAM), hidden=True)
    opening, closing = Clip("Open"), Clip("Close")
    for name, yaw in (("Front", 0), ("Right", 90), ("Back", 180), ("Left", 270)):
        outer = yaw % 180 == 0
        at = (sin(yaw * pi / 180) * WIDTH / 2, HEIGHT + 0.004 * outer, cos(yaw * pi / 180) * DEPTH / 2)
        mesh = flap(WIDTH, DEPTH / 2 - 0.001, True) if outer else flap(DEPTH - 0.012, 0.13, False)
        node = body.child(f"Flap{name}", mesh, at=at, rot=(0, yaw, 0))
        swing = {0: 0, 0.1: 75, 0.22: 150, 0.3: 138, 0.45: 140} if outer else {0: 0, 0.12: 0, 0.24: 70, 0.36: 135,
                                                                                0.45: 125}
        opening.rotate(node, {time: (angle, yaw, 0) for time, angle in swing.items()})
        closing.rotate(node, {0.45 - time: (angle, yaw, 0) for time, angle in swing.items()})
    root = group("DeliveryPackage", body, layer="Item")
    return with_colliders(root, (-WIDTH / 2, 0, -DEPTH / 2), (WIDTH / 2, 0.3, DEPTH / 2)), [opening, closing]


def broom_mesh():
    mesh, random = Mesh(), Random(2)
    for share in np.linspace(-1, 1, 8):
        straw = mix("#F2B93E", "#FFD977", random.random())
        tuft = [[(x + share * spread, y, z) for x, y, z in ring(width, depth, level, 0.008)]
                for width, depth, level, spread in ((0.038, 0.066, random.uniform(0, 0.008), 0.132),
                                                    (0.030, 0.040, 0.14, 0.10))]
        mesh.loft(tuft, caps=(True, False), color=lambda p: mix(shade(straw, 0.82), straw, p[1] / 0.1))
    mesh.box((0.26, 0.05, 0.06), (0, 0.16, 0), 0.016, color=TOMATO, gloss=0.6)
    mesh.lathe([(0.032, 0.18), (0.02, 0.21), (0.02, 0.25), (0.014, 0.254)], sides=8, color=TOMATO, gloss=0.6)
    mesh.lathe([(0.015, 0.25), (0.015, 1.14)], sides=8, color=WOOD, gloss=0.3)
    return mesh.lathe([(0.014, 1.13), (0.02, 1.136), (0.02, 1.285), (0, 1.3)], sides=8, color=TEAL, gloss=0.5)


def brushing_broom():
    """Its origin is the player's eye. The broom swings about the hand that holds it, beside the view."""
    root, clip, seconds = Node("BrushingBroom", stroke_times=[0.1, 0.5]), Clip("Brush"), 0.8
    pivot = root.child("Broom", at=(0.62, 0.2, 0.3), rot=(-66, -34, 0))
    pivot.child("Mesh", Mesh().add(broom_mesh(), (0, -1.2, 0), (0, 50, 0)))
    pivot.child("Bristles", at=(0, -1.2, 0))
    phases = {seconds * i / 16: 2 * pi * i / 16 for i in range(17)}
    clip.rotate(pivot, {time: (-66 - 1.5 * cos(2 * a), -34 + 10 * cos(a), 0) for time, a in phases.items()})
    clip.move(pivot, {time: (0.62 + 0.03 * cos(a), 0.2, 0.3 + 0.04 * sin(a)) for time, a in phases.items()})
    return root, [clip]


def trash_bag():
    def crumple(p):
        angle = atan2(p[2], p[0])
        swell = 1 + 0.06 * sin(3 * angle + p[1] * 18) + 0.16 * cos(7 * angle) * min(max(p[1] - 0.22, 0) * 6, 1)
        return p * (swell, 1, swell)

    profile = [(0.11, 0), (0.18, 0.04), (0.205, 0.14), (0.185, 0.26), (0.12, 0.36), (0.03, 0.43), (0.05, 0.47),
               (0.085, 0.52), (0, 0.47)]
    mesh = Mesh().lathe(profile, sides=14, caps=(True, False), warp=crumple, color="#525B78", gloss=0.8, smooth=80)
    mesh.cylinder(0.042, 0.024, (0, 0.432, 0), 8, color=MUSTARD)
    for side in (-1, 1):
        mesh.tube([(0, 0.432, 0.04), (side * 0.04, 0.43, 0.08), (side * 0.06, 0.385, 0.12)], 0.008, sides=4,
                  color=MUSTARD)
    return item("TrashBag", Node("Default_Obj", mesh), reach=0.08)


def puddle(mesh, radius, x, z, color, random, level=0.004):
    """A low, lobed blob."""
    sides, phases = 24 if radius > 0.06 else 8, [random.uniform(0, 2 * pi) for _ in range(3)]

    def lobed(p):
        angle = atan2(p[2], p[0])
        swell = 1 + sum(size * sin(count * angle + phase)
                        for size, count, phase in zip((0.13, 0.12, 0.13 * (sides > 8)), (2, 3, 5), phases))
        return p * (swell, 1, swell)

    mesh.lathe([(radius, level), (radius * 0.88, level + 0.004), (0, level + 0.004)], (x, 0, z), sides, warp=lobed,
               gloss=0.8, color=lambda p: color if p[1] > level else shade(color, 0.72))


def splash(color, seed):
    mesh, random = Mesh(), Random(seed)
    puddle(mesh, 0.21, 0, 0, color, random)
    puddle(mesh, 0.10, 0.03, -0.02, mix(color, CREAM, 0.14), random, 0.006)
    for x, z in circle(0.34, 7):
        reach = random.uniform(0.9, 1.2)
        puddle(mesh, random.uniform(0.016, 0.045), x * reach, z * reach + random.uniform(-0.04, 0.04), color, random)
    return mesh


def dirt():
    random = Random(1)
    ketchup, mud = splash("#B92C20", 4), splash("#7B5A3A", 9)
    for x, z in circle(0.17, 7):
        ketchup.box((0.014, 0.014, 0.09), (x * random.uniform(0.3, 1.6), 0.016, z * random.uniform(0.3, 1.6)),
                    rot=(0, random.uniform(0, 180), 0), color="#FFCB3D", drop="-y")
    for x, z in circle(0.2, 3):
        mud.sphere(0.035, (x, 0.03, z * random.uniform(0.4, 1.3)), 5, 3, color=CREAM, smooth=0,
                   warp=lambda p: p * random.uniform(0.7, 1.25))
    cola = splash("#6A3A1E", 6).lathe([(0, 0), (0.036, 0), (0.04, 0.045), (0.049, 0.14), (0.044, 0.14), (0, 0.05)],
                                     (0.3, 0.042, 0.05), 10, rot=(85, -100, 0),
                                     face_color=lambda p: TEAL if p[1] < 0.045 else "#E4F4FA")
    looks = (ketchup, cola, mud, splash("#D9A520", 12))
    return group("Dirt", *(Node(f"Decal{n}", mesh, hidden=n > 1) for n, mesh in enumerate(looks, 1)))


def arrow():
    """Points down at its origin. An inside-out shell gives it an outline."""
    profile = [(0, 0), (0.066, 0.112), (0.062, 0.12), (0.026, 0.12), (0.026, 0.21), (0.02, 0.216), (0, 0.216)]
    body = Mesh(GLOW).lathe(profile, sides=12, face_color=lambda p: mix("#F7A21E", "#FFE066", p[1] * 4 + p[0] * 6))
    hull = [(0, -0.011), (0.073, 0.111), (0.066, 0.126), (0.032, 0.126), (0.032, 0.213), (0.023, 0.222), (0, 0.222)]
    body.add(Mesh().lathe(hull, sides=12, color=INK).flip())
    root = Node("TutorialArrow")
    node = root.child("Arrow", body)
    return root, [Clip("Bob").move(node, {i / 16: (0, 0.03 - 0.03 * cos(2 * pi * i / 16), 0) for i in range(17)})]


for model in (item("Broom", Node("Default_Obj", broom_mesh())), trash_bag(), dirt()):
    save(model, f"items/{model.name}")
for model, clips in (package(), brushing_broom(), arrow()):
    save(model, f"items/{model.name}", clips)
