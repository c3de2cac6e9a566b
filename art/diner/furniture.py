"""What customers and staff sit on, lean on and walk through. Each piece stands on its origin and faces +Z."""
from kit import Node, flat, rounded_rectangle
from kit.palette import CHROME, CREAM, INK, MUSTARD, STEEL, TEAL, TOMATO, WHITE, WOOD, mix, shade

from . import decor, kitchenware, plan
from .decor import DEEP_TEAL, LAMINATE, MINT
from .finishes import COUNTER_TOP
from .piece import Piece, around, block

TABLE_HEIGHT, SEAT_HEIGHT, SEAT_GAP = 0.75, 0.45, 0.28


def add_seat(table, at, yaw, approach):
    """`approach` is how far to the sitter's right the open floor is."""
    seat = table.child("Seat", at=at, rot=(0, yaw, 0))
    seat.child("FoodTrayPlacement", at=(0, TABLE_HEIGHT, SEAT_GAP + 0.19))
    seat.child("Approach", at=(approach, 0, 0))


def condiments():
    piece = Piece()
    for x, color in ((-0.13, TOMATO), (-0.065, MUSTARD)):
        piece.trim.lathe([(0.026, 0), (0.028, 0.115), (0.009, 0.14), (0, 0.19)], (x, 0, 0), sides=6, color=color,
                         smooth=70)
    piece.trim.box((0.12, 0.11, 0.07), (0.07, 0.055, 0), color=STEEL, drop="-y")
    piece.trim.box((0.085, 0.125, 0.078), (0.07, 0.075, 0), color=WHITE, drop="-y")
    return piece


def bench(length):
    """A padded bench with the middle of its seat above the origin."""
    piece, xs = Piece(), around(length / 2)
    block(piece.paint, around(length / 2 - 0.03), (0, 0.33), (-0.25, 0.13), DEEP_TEAL, drop="-y +y -z")
    block(piece.paint, xs, (0.31, SEAT_HEIGHT), (-0.24, 0.2), TOMATO, bevel=0.04, drop="-y -z")
    block(piece.paint, xs, (0, 1.04), (-0.375, -0.25), WOOD, drop="-y")
    width = length / 4
    for number in range(4):
        x = (number - 1.5) * width
        section = [(-width / 2, 0), (width / 2, 0), (width / 2 - 0.015, 0.06), (width / 4, 0.09),
                   (-width / 4, 0.09), (0.015 - width / 2, 0.06)]
        rings = [[(x + u, y, -0.25 + v * swell) for u, v in section[1:] + section[:1]]
                 for y, swell in ((0.43, 1.15), (0.94, 0.85), (0.99, 0.2))]
        piece.paint.loft(rings, caps=(False, True), closed=False, smooth=70,
                         color=CREAM if number in (1, 2) else TOMATO)
    piece.solid(xs, (0, SEAT_HEIGHT), (-0.2, 0.2))
    piece.solid(xs, (0, 1.04), (-0.375, -0.2))
    return piece


def booth():
    """Two benches and a table, 2.06 m wide, standing out from the wall at z = 0."""
    piece, length, half = Piece(), 1.15, 0.375
    table = piece.anchor("Tables", "Table", (0, 0, length / 2))
    for side in (-1, 1):
        piece.put(bench(length), (side * (half + SEAT_GAP), 0, length / 2), -90 * side)
        add_seat(table, (side * (half + SEAT_GAP), 0, 0.22), -90 * side, 0.8 * side)
    piece.paint.extrude(rounded_rectangle(2 * half, length, 0.09), 0.05, (0, TABLE_HEIGHT - 0.025, length / 2),
                        rot=(90, 0, 0), face_color=lambda centre: CHROME if abs(centre[2]) < 0.01 else LAMINATE)
    piece.trim.lathe([(0.2, 0), (0.19, 0.025), (0.04, 0.06), (0.04, 0.7)], (0, 0, 0.7), sides=8, color=CHROME)
    piece.put(condiments(), (0, TABLE_HEIGHT, 0.16))
    piece.solid(around(0.46), (0, SEAT_HEIGHT), (0, length))
    piece.solid(around(half), (SEAT_HEIGHT, TABLE_HEIGHT), (0, length), top=True)
    return piece


def chair(color):
    piece = Piece()
    piece.trim.lathe([(0.17, 0.37), (0.205, 0.375), (0.205, 0.4)], sides=10, color=CHROME)
    piece.trim.lathe([(0.205, 0.4), (0.195, 0.435), (0.15, SEAT_HEIGHT), (0, SEAT_HEIGHT)], sides=10, color=color)
    piece.trim.box((0.4, 0.2, 0.055), (0, 0.78, -0.215), bevel=0.025, rot=(-8, 0, 0), color=color)
    for x in (-0.14, 0.14):
        leg = {"radius": 0.016, "sides": 4, "caps": (False, False), "color": CHROME, "smooth": 95}
        piece.trim.tube([(x * 1.25, 0, 0.18), (x * 0.9, 0.39, 0.12)], **leg)
        piece.trim.tube([(x * 1.25, 0, -0.23), (x, 0.39, -0.16), (x, 0.72, -0.21)], **leg)
    piece.solid(around(0.2), (0, 0.88), (-0.25, 0.28))
    return piece


def round_table(color):
    """With a chair on either side along Z."""
    piece, radius = Piece(), 0.45
    table = piece.anchor("Tables", "Table")
    for side, yaw in ((-1, 0), (1, 180)):
        at = (0, 0, side * (radius + SEAT_GAP))
        piece.put(chair(color), at, yaw)
        add_seat(table, at, yaw, 0.65 * side)
    piece.paint.cylinder(radius, 0.05, (0, TABLE_HEIGHT - 0.025, 0), sides=20,
                         face_color=lambda centre: CHROME if abs(centre[1]) < 0.01 else LAMINATE)
    piece.trim.lathe([(0.25, 0), (0.24, 0.025), (0.04, 0.07), (0.04, 0.7)], sides=10, color=CHROME)
    piece.put(decor.flowers(), (0, TABLE_HEIGHT, 0))
    piece.solid(around(0.4), (0, TABLE_HEIGHT), around(radius), top=True)
    return piece


def tray_station():
    piece = Piece()
    block(piece.paint, around(0.5), (0, 0.96), (0, 0.5), TEAL, bevel=0.02, drop="-y -z +y")
    block(piece.paint, around(0.53), (0.95, 1.0), (0, 0.54), WOOD, bevel=0.015, drop="-z")
    for x in (-0.24, 0.24):
        flat(piece.trim, rounded_rectangle(0.38, 0.22, 0.05), (x, 0.76, 0.502), INK)
        flat(piece.trim, rounded_rectangle(0.33, 0.15, 0.03), (x, 0.775, 0.505), CHROME)
        flat(piece.trim, rounded_rectangle(0.38, 0.46, 0.05), (x, 0.34, 0.502), shade(TEAL, 0.86))
    for number in range(4):
        piece.trim.box((0.44, 0.016, 0.32), (0.22, 1.012 + number * 0.024, 0.26), rot=(0, number * 5 % 9 - 4, 0),
                       color=shade(TOMATO, 0.85 + number * 0.05), drop="-y")
    piece.put(decor.sign("Sign_TRAYS", 0.8, MUSTARD, INK), (0, 1.35, 0))
    piece.solid(around(0.52), (0, 1.0), (0, 0.52), top=True)
    piece.anchor("TrayDisposalStations", "TrayDisposalStation", (0, 0, 0.95), 180)
    return piece


def laminate_top(piece, xs, zs):
    """At working height, with a chrome rim and a red stripe round its edge."""
    block(piece.paint, xs, (0.84, 0.899), zs, CHROME, drop="+y")
    block(piece.trim, (xs[0], xs[1] + 0.002), (0.858, 0.88), (zs[0] - 0.002, zs[1] + 0.002), TOMATO, drop="-y +y -x")
    piece.level(xs, 0.899, zs, WHITE, COUNTER_TOP, 60)


def lay_counter(piece, xs):
    """What is inlaid in the counter's top and what stands on it."""
    inlay = piece.surface(density=60)
    for z, width, color in ((0.02, 0.04, TEAL), (0.055, 0.01, MUSTARD), (0.685, 0.01, MUSTARD), (0.72, 0.04, TEAL)):
        piece.level(xs, 0.9005, (z - width / 2, z + width / 2), color, density=60)
    for number, (margin, color) in enumerate(((0.03, TOMATO), (0, "#F2CE7E"))):
        flat(inlay, rounded_rectangle(0.54 + margin, 0.42 + margin, 0.06 + margin / 2, 3),
             (0.08, 0.9005 + number * 0.0008, 0.31), color, rot=(-90, 0, 0))
    piece.put(kitchenware.cake_stand(), (-0.97, 0.9, 0.5))
    piece.put(kitchenware.straws(), (-0.73, 0.9, 0.63))
    piece.put(condiments(), (-0.52, 0.9, 0.645), 180, 0.9)
    piece.put(kitchenware.bell(), (1.5, 0.9, 0.62))


def counter():
    """In world coordinates; the customers' side is +Z."""
    piece, (left, right) = Piece(), plan.COUNTER
    laminate_top(piece, (left, right + 0.03), (0, 0.74))
    lay_counter(piece, (left, right + 0.03))
    block(piece.paint, (left, right), (0.1, 0.84), (0.04, 0.68), TOMATO, drop="-x -y +y -z")
    block(piece.paint, (left, right - 0.02), (0, 0.1), (0.07, 0.65), INK, drop="-x -y +y")
    for y in (0.15, 0.23, 0.31):
        block(piece.trim, (left, right + 0.012), (y, y + 0.035), (0.05, 0.692), CHROME, drop="-x -z")
    piece.paint.quad((right - left, 0.74), ((left + right) / 2, 0.47, 0.04), rot=(0, 180, 0), color=TEAL)
    for number in range(4):
        piece.put(cupboard_door(0.64), (left + 0.35 + number * 0.7, 0, 0.04), 180)
    piece.put(decor.sign("Sign_ORDER_HERE", 1.0, CREAM, INK), (0.85, 0.6, 0.68))
    piece.put(decor.sign("Sign_PICK_UP", 1.0, CREAM, INK), (-0.5, 0.6, 0.68))
    piece.solid((-1.2, -0.8), (0.9, 1.12), (0.33, 0.7))
    piece.solid((left, right), (0, 0.9), (0, 0.72), top=True)
    return piece


def cupboard_door(width):
    piece = Piece()
    block(piece.paint, around(width / 2), (0.14, 0.8), (0, 0.018), mix(TEAL, MINT, 0.35), drop="-z -y")
    piece.trim.quad((width - 0.02, 0.03), (0, 0.27, 0.02), color=CREAM)
    block(piece.trim, around(0.08), (0.71, 0.73), (0.018, 0.04), CHROME, drop="-z")
    return piece


def worktop(width, depth=0.65, doors=1):
    """A cupboard against the wall at z = 0."""
    piece, xs = Piece(), around(width / 2)
    laminate_top(piece, xs, (0, depth))
    block(piece.paint, xs, (0.1, 0.85), (0, depth - 0.04), TEAL, drop="-z -y +y")
    block(piece.paint, xs, (0, 0.1), (0, depth - 0.08), INK, drop="-z -y +y")
    for number in range(doors):
        piece.put(cupboard_door(width / doors - 0.05), ((number + 0.5 - doors / 2) * width / doors, 0, depth - 0.04))
    piece.solid(xs, (0, 0.9), (0, depth), top=True)
    return piece


def frame(opening, color, glazed=False):
    """The lining of a hole in the wall between z = -WALL and z = 0, centred on x = 0."""
    piece, half, (low, high) = Piece(), (opening.end - opening.start) / 2, opening[2:]
    zs = (-plan.WALL - 0.03, 0.03)
    for side in (-1, 1):
        block(piece.paint, (side * (half - 0.02), side * (half + 0.07)), (low, high - 0.02), zs, color, drop="-y +y")
    block(piece.paint, around(half + 0.07), (high - 0.02, high + 0.07), zs, color)
    if glazed:
        block(piece.paint, around(half + 0.1), (low - 0.04, low + 0.02), (zs[0] - 0.04, 0.06), color)
        bar = high - (high - low) * 0.27
        block(piece.paint, around(half), (bar - 0.02, bar + 0.02), (-0.1, -0.06), color, drop="-x +x")
        for x in (-half / 3, half / 3):
            block(piece.paint, (x - 0.015, x + 0.015), (bar, high), (-0.1, -0.06), color, drop="-y +y")
        for x, width in ((0.0, 0.1), (0.16, 0.035)):
            x, y = x - half * 0.7, low + 0.2
            flat(piece.glass, [(0, 0), (width, 0), (width + 0.3, 0.5), (0.3, 0.5)], (x, y, -0.08), WHITE,
                 two_sided=True)
    return piece


def ladder():
    """It stands against the loft's edge at z = 0. Walking into either trigger climbs it."""
    piece, top = Piece(), plan.LOFT.height
    for x in (-0.27, 0.27):
        piece.trim.tube([(x, 0, 0.16), (x, top, 0.04), (x, top + 0.85, 0.0), (x, top + 0.95, -0.12),
                         (x, top + 0.85, -0.24), (x, top, -0.24)], 0.028, color=MUSTARD)
    for rung in range(1, 9):
        y = top * rung / 8.3
        piece.trim.tube([(x, y, 0.16 - 0.12 * y / top) for x in (-0.27, 0.27)], 0.02, caps=(False, False),
                        color=TOMATO)
    piece.solid(around(0.3), (0, top), (0, 0.16))
    node = piece.anchor(None, "Ladder")
    node.add(Node("BottomExit", at=(-0.2, 0, 1.15)))
    node.add(Node("TopExit", at=(-0.15, top, -1.05), rot=(0, 270, 0)))
    node.collider((0.5, 1.6, 0.25), (0, 0.9, 0.25), "trigger", "BottomTrigger", layer="Zone")
    node.collider((0.5, 1.4, 0.25), (0, top + 0.8, -0.15), "trigger", "TopTrigger", layer="Zone")
    return piece


def railing(length, height, color, spacing=0.45):
    """Along X, centred on the origin."""
    piece, count = Piece(), max(1, round(length / spacing))
    for y, half in ((height, 0.03), (height * 0.5, 0.015)):
        block(piece.trim, around(length / 2), (y - half, y + half), around(half), color)
    for post in range(count + 1):
        piece.trim.box((0.04, height, 0.04), (length * (post / count - 0.5), height / 2, 0), color=color, drop="-y +y")
    return piece
