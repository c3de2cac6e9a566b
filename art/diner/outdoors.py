"""The yard, the building's outside and the street, in world coordinates."""
from kit.palette import CREAM, INK, MUSTARD, STEEL, TEAL, TOMATO

from . import decor, plan, scenery
from .finishes import BRICKS, PLANKS, SLABS, TILES
from .piece import Band, Piece, block
from .plan import DINING, KITCHEN, PAVEMENT, SKY_LID, STOCK, WALL, YARD

WEST, EAST, FRONT = DINING.west - WALL, DINING.east + WALL, DINING.north + WALL
EAVES, STOCK_EAVES = 3.55, 4.7
KERB, FAR_KERB, FAR_FRONTS = 9.9, 16.4, 20.0
TOWN_CENTRE, SKY_RADIUS, REACH = (2, 0, 6), 62, 52
GRASS, ASPHALT, PAVING, FENCE = "#7DB855", "#6F7588", "#C9BBA8", "#E0AE76"
FACADE = [Band(0.95, "#35AC9C", TILES), Band(1.05, TOMATO), Band(EAVES, "#FFEBC8")]
BACK_WALL = [Band(STOCK_EAVES, "#E08A68", BRICKS)]


def fence_in(piece, area, sides):
    """A floor, unseen walls on the named sides and a lid, so that nothing thrown is lost."""
    west, east, south, north, _ = area
    walls = {"west": ((west - 0.3, west), area.zs), "east": ((east, east + 0.3), area.zs),
             "south": (area.xs, (south - 0.3, south)), "north": (area.xs, (north, north + 0.3))}
    for xs, zs in (walls[side] for side in sides):
        piece.solid(xs, (0, SKY_LID), zs)
    piece.solid(area.xs, (-0.5, 0), area.zs, top=True)
    piece.solid(area.xs, (SKY_LID, SKY_LID + 0.3), area.zs)


def board_fence(length, posts=4):
    piece, half = Piece(), length / 2
    block(piece.surface(PLANKS), (-half, half), (0, YARD.height), (-0.05, 0), FENCE, drop="-y")
    for post in range(posts):
        at = ((length - 0.2) * (post / (posts - 1) - 0.5), YARD.height / 2 + 0.05, -0.03)
        piece.paint.box((0.12, YARD.height + 0.1, 0.12), at, color=CREAM, drop="-y")
    return piece


def pave_yard(piece):
    """A brick path from the door to the gate, with flagstones beside it and a lawn along the far fence."""
    path, lawn = (plan.GATE_Z - 0.7, plan.GATE_Z + 0.7), YARD.east - 1.0
    piece.level(YARD.xs, 0, path, "#EDA582", BRICKS, 40)
    for zs in ((YARD.south, path[0]), (path[1], YARD.north)):
        piece.level((YARD.west, lawn), 0, zs, "#EEDDBC", SLABS, 40)
        piece.level((lawn, YARD.east), 0, zs, GRASS, density=40)


def yard():
    piece = Piece("Yard", 30, 0.7, 0.3)
    pave_yard(piece)
    piece.wall("+x", EAST, (STOCK.south - WALL, DINING.south), BACK_WALL, [plan.YARD_DOOR, plan.LOFT_WINDOW])
    fence_in(piece, YARD, ("east", "south", "north"))
    piece.hang(board_fence(YARD.east - YARD.west), "+z", YARD.south, sum(YARD.xs) / 2)
    piece.hang(board_fence(YARD.east - YARD.west), "-z", YARD.north, sum(YARD.xs) / 2)
    for start, end in ((YARD.south, plan.GATE_Z - 0.7), (plan.GATE_Z + 0.7, YARD.north)):
        piece.hang(board_fence(end - start, 2), "-x", YARD.east, (start + end) / 2)
    piece.hang(scenery.home_gate(), "-x", YARD.east, plan.GATE_Z)
    piece.put(scenery.delivery_spot(), (8.35, 0, -2.5))
    piece.hang(decor.sign("Sign_DELIVERIES", 1.5, MUSTARD, INK, 0.36), "+z", YARD.south + 0.04, 8.35, 1.2)
    piece.hang(decor.sign("Sign_STAFF_ONLY", 0.9, CREAM, TOMATO), "+x", EAST, -2.3, 1.65)
    piece.hang(decor.awning(1.7, 0.55, 0.3, TEAL), "+x", EAST, -0.95, 2.8)
    roses = [(0, 0.15), (0.3, 0.17), (0.1, 0.45), (0.02, 0.76), (0.2, 1.02), (0.1, 1.32)]
    piece.hang(scenery.rambler(roses), "+x", EAST, -3.3)
    piece.station("big_bin", (8.9, 0, YARD.north - 0.5), 180)
    piece.anchor(None, "TrashBagSpawn", (7.5, 0.3, 0.7))
    piece.hang(scenery.bicycle(), "-x", YARD.east - 0.25, -2.9)
    for x, z, color in ((10.85, 0.2, TOMATO), (10.85, 1.05, TEAL), (10.85, -4.05, MUSTARD)):
        piece.put(decor.plant(color, 1.0, 8), (x, 0, z))
    piece.solid((10.6, YARD.east), (0, 0.5), (-0.05, YARD.north))
    piece.solid((10.6, YARD.east), (0, 0.5), (YARD.south, -3.75))
    piece.put(decor.crate(0.6, TOMATO), (9.95, 0, YARD.south + 0.3))
    piece.put(decor.bunting(4.4, 0.2), (9.0, 2.5, plan.GATE_Z - 0.68))
    for seed, (x, z) in enumerate(((13.4, -4.2), (9.6, -6.8), (16.5, -0.2))):
        piece.put(scenery.tree(seed), (x, 0, z), seed * 70, 1.15)
    return piece


def add_roof(piece):
    xs, zs = (WEST - 0.25, EAST + 0.25), (DINING.south, FRONT + 0.25)
    block(piece.paint, xs, (EAVES - 0.2, EAVES + 0.25), zs, TOMATO, bevel=0.1, drop="+y")
    block(piece.surface(density=3), (xs[0] + 0.1, xs[1] - 0.1), (EAVES + 0.2, EAVES + 0.33), (zs[0], zs[1] - 0.1),
          CREAM, drop="-y")
    block(piece.trim, (xs[0] - 0.02, xs[1] + 0.02), (EAVES, EAVES + 0.06), (zs[0], zs[1] + 0.02), STEEL, drop="-y +y")
    block(piece.surface(density=6), (KITCHEN.east - 0.1, EAST + 0.1), (STOCK_EAVES, STOCK_EAVES + 0.18),
          (STOCK.south - 0.25, DINING.south + 0.1), CREAM)
    piece.wall("+z", DINING.south, (KITCHEN.east, EAST), BACK_WALL, bottom=EAVES, density=10)
    piece.wall("-x", KITCHEN.east, (STOCK.south - WALL, DINING.south), BACK_WALL, bottom=EAVES - 0.3, density=6)
    piece.put(decor.name_plate(6.4), (0.1, EAVES + 1.35, FRONT - 0.3))
    for x in (-1.9, 2.1):
        piece.trim.box((0.14, 0.8, 0.14), (x, EAVES + 0.6, FRONT - 0.38), color=INK, drop="-y +y")
    piece.put(scenery.giant_burger(), (5.0, EAVES + 0.33, FRONT - 1.2), scale=1.25)


def frontage():
    piece = Piece("Frontage", 24, 0.6)
    piece.wall("+z", FRONT, (WEST, EAST), FACADE, [*plan.FRONT_WINDOWS, plan.ENTRANCE])
    piece.wall("+x", EAST, (DINING.south, FRONT), FACADE, plan.EAST_WINDOWS)
    piece.wall("-x", WEST, (KITCHEN.south - WALL, FRONT), FACADE, [*plan.WEST_WINDOWS, plan.KITCHEN_WINDOW], density=8)
    add_roof(piece)
    for x in plan.FRONT_BOOTHS:
        piece.hang(decor.awning(1.9, 0.3, 0.3, TOMATO), "+z", FRONT, x, 3.1)
    piece.hang(decor.awning(2.0, 0.7, 0.4, TEAL), "+z", FRONT, 3.45, 3.1)
    piece.hang(decor.sign("Sign_OPEN", 1.1, INK, MUSTARD, 0.4), "+z", FRONT, 5.5, 2.5)
    for x, picture, color in ((5.05, "burger", TOMATO), (5.95, "soda", MUSTARD)):
        piece.hang(decor.poster(picture, color, 0.7), "+z", FRONT, x, 1.68)
    fence_in(piece, PAVEMENT, ("west", "east", "north"))
    piece.solid((EAST, PAVEMENT.east), (0, SKY_LID), (FRONT - 0.3, FRONT))
    for xs, z in ((PAVEMENT.xs, PAVEMENT.north), ((EAST, PAVEMENT.east), FRONT)):
        piece.put(scenery.picket_fence(xs[1] - xs[0], PAVEMENT.height), (sum(xs) / 2, 0, z))
    for x in PAVEMENT.xs:
        piece.put(scenery.picket_fence(PAVEMENT.north - FRONT, PAVEMENT.height), (x, 0, sum(PAVEMENT.zs) / 2), 90)
    block(piece.paint, (-4.2, 1.8), (0, 0.4), (FRONT, FRONT + 0.55), "#E08A68", drop="-y -z")
    piece.solid((WEST, 1.8), (0, 0.9), (FRONT, FRONT + 0.55))
    for seed in range(7):
        piece.put(scenery.bush(seed), (-3.8 + seed * 0.87, 0.3, FRONT + 0.32), seed * 50, 0.85)
    return piece


def lay_ground(piece):
    """Strips along the street, finely lit near the diner and coarsely far from it."""
    near, back = (-14, 20), -9
    for xs, density in (((-REACH, near[0]), 2), (near, 12), ((near[1], REACH + 4), 2)):
        piece.level(xs, 0, (FRONT, KERB), PAVING, SLABS, density * 1.6)
        piece.level(xs, -0.1, (KERB, FAR_KERB), ASPHALT, density=density)
        piece.level(xs, 0, (FAR_KERB, FAR_FRONTS), PAVING, SLABS, density)
        piece.level(xs, 0, (FAR_FRONTS, REACH + 6), GRASS, density=1)
        piece.level(xs, 0, (-REACH, back if xs == near else FRONT), GRASS, density=1)
        for facing, z in (("+z", KERB), ("-z", FAR_KERB)):
            piece.wall(facing, z, xs, [Band(0, CREAM)], bottom=-0.1, density=density)
    for xs, zs in (((near[0], WEST), (back, FRONT)), ((YARD.east, near[1]), (back, FRONT)),
                   ((EAST, YARD.east), (YARD.north, FRONT)), ((WEST, YARD.east), (back, YARD.south))):
        piece.level(xs, 0, zs, GRASS, density=10)
    middle = (KERB + FAR_KERB) / 2
    for x in range(-30, 36, 3):
        piece.level((x, x + 1.5), -0.09, (middle - 0.07, middle + 0.07), MUSTARD, density=4)


def street():
    piece = Piece("Street", 8, 0.6, 0.14)
    lay_ground(piece)
    for x, width, storeys, color, accent in ((-15.5, 5.5, 2, "#F7D48A", TEAL), (-9, 5.5, 1, "#F4B3A0", TEAL),
                                             (-3.2, 5, 2, "#A9DCCB", TOMATO), (4.6, 5.5, 1, "#F7D48A", TOMATO),
                                             (11, 5.5, 1, "#A9CBE8", MUSTARD)):
        piece.put(scenery.house(width, storeys, color, accent), (x, 0, FAR_FRONTS), 180)
    for x, z, yaw, color in ((-4.6, 10.9, 0, MUSTARD), (-0.6, 15.4, 180, TOMATO), (-9.5, 15.4, 180, TEAL)):
        piece.put(scenery.car(color), (x, -0.1, z), yaw)
    trees = ((0.6, 19.2), (-6.2, 17.2), (0.6, 24), (-7.2, 5.2), (-13, 0.4), (-9.4, -3.2), (-12, 4.5), (9.5, -12),
             (17, 20), (-13, -4))
    for seed, (x, z) in enumerate(trees):
        piece.put(scenery.tree(seed), (x, 0, z), seed * 70, 1 + seed % 3 * 0.12)
    piece.put(scenery.house(6, 1, "#F4B3A0", TOMATO), (-18, 0, 3), 90)
    piece.put(scenery.house(6, 1, "#A9DCCB", TEAL), (24, 0, 6), 270)
    for x, z in ((-5.2, 9.6), (9.6, 16.8)):
        piece.put(scenery.street_lamp(), (x, 0, z))
    for seed, (x, z) in enumerate(((8.2, 2.3), (9.3, 2.5), (8.0, 5.9), (10.6, 6.0), (-6, 3.2), (-5.9, -0.6))):
        piece.put(scenery.bush(seed), (x, 0, z), 0, 1.5)
    return piece


def horizon():
    piece = Piece("Sky")
    piece.put(scenery.sky(SKY_RADIUS), TOWN_CENTRE)
    return piece
