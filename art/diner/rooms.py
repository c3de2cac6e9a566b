"""The dining room, the kitchen and the stock room, in world coordinates."""
from kit.palette import CARDBOARD, CREAM, INK, LETTUCE, MUSTARD, TEAL, TOMATO, WHITE, WOOD

from . import decor, furniture, kitchenware, plan
from .decor import DEEP_TEAL
from .finishes import BORDER, BRICKS, CHECKER, GLAZED, KITCHEN_FLOOR, PLANKS, STOCK_FLOOR, TILES
from .piece import Band, Lamp, Piece, block
from .plan import DINING, KITCHEN, LOFT, STOCK, WALL

INDOOR_SUN = 3.0
FLOOR_DENSITY, CEILING_DENSITY = 52, 16
DINING_WALL = [Band(0.1, INK), Band(1.05, "#3DB8A7", TILES), Band(1.12, TOMATO), Band(2.72, "#FFF1D6"),
               Band(2.77, MUSTARD), Band(2.81, "#FFF1D6"), Band(2.95, TOMATO), Band(DINING.height, "#FFF1D6")]
KITCHEN_WALL = [Band(0.1, DEEP_TEAL), Band(1.37, "#F9F3E2", GLAZED), Band(1.4, TEAL), Band(1.5, WHITE, BORDER),
                Band(1.53, TEAL), Band(2.1, "#F9F3E2", GLAZED), Band(2.15, TOMATO), Band(KITCHEN.height, "#F8DC98")]
STOCK_WALL = [Band(0.1, DEEP_TEAL), Band(1.2, "#9AD5E6", BRICKS), Band(1.26, TOMATO), Band(3.9, "#F6F0DE", BRICKS),
              Band(3.96, TOMATO), Band(STOCK.height, "#F8DC98")]


def shell(room, area, bands, north=(), south=(), east=(), west=()):
    """A room's ceiling and the inner faces of its walls, with the given openings."""
    room.level(area.xs, area.height, area.zs, "#F8ECD6", density=CEILING_DENSITY, down=True)
    room.wall("-z", area.north, area.xs, bands, north)
    room.wall("+z", area.south, area.xs, bands, south)
    room.wall("-x", area.east, area.zs, bands, east)
    room.wall("+x", area.west, area.zs, bands, west)
    room.solid((area.west - WALL, area.east + WALL), (area.height, area.height + 0.3),
               (area.south - WALL, area.north + WALL))


def line(room, facing, plane, openings, color, glazed=False):
    for opening in openings:
        room.hang(furniture.frame(opening, color, glazed), facing, plane, (opening.start + opening.end) / 2)


def seat_dining_room(room):
    walls = [("-z", DINING.north, x) for x in plan.FRONT_BOOTHS] + [("-x", DINING.east, z) for z in plan.EAST_BOOTHS]
    for facing, plane, along in walls + [("+x", DINING.west, plan.WEST_BOOTH)]:
        booth = furniture.booth()
        booth.put(decor.pendant(MUSTARD), (0, DINING.height, 0.65))
        room.hang(booth, facing, plane, along)
    room.solid((5.5, DINING.east), (0, 1.04), (DINING.south, 0.81))
    for x, z, color in ((-1.45, 3.3, TEAL), (3.45, 3.3, MUSTARD)):
        room.put(furniture.round_table(color), (x, 0, z))
        room.put(decor.pendant(TOMATO, 0.75), (x, DINING.height, z))
    for x in (-2.75, 3.85):
        room.hang(furniture.tray_station(), "+z", DINING.south, x)
    room.station("cabinet", (5.15, 0, DINING.north - 0.4), 180)
    room.hang(decor.sign("Sign_ARCADE", 1.1, INK, MUSTARD, 0.32), "-z", DINING.north, 5.15, 2.35)


def decorate_dining_room(room):
    for x, z, color in ((-3.92, 1.3, TOMATO), (6.2, 6.15, MUSTARD), (2.28, 6.28, TOMATO), (-3.98, 4.36, MUSTARD)):
        room.put(decor.plant(color, 1.1), (x, 0, z))
    for xs, zs in (((-4.3, -3.65), (0.8, 1.97)), ((5.55, 6.65), (5.85, 6.6)), ((1.88, 2.58), (6.0, 6.6)),
                   ((-4.3, -3.75), (4.03, 4.6))):
        room.solid(xs, (0, 0.6), zs)
    for picture, color, facing, plane, along in (
            ("burger", TOMATO, "+x", DINING.west, 4.75), ("soda", MUSTARD, "+x", DINING.west, 5.75),
            ("cone", TEAL, "-x", DINING.east, 5.7), ("fries", TEAL, "+z", DINING.south, 5.9),
            ("burger", MUSTARD, "+z", DINING.south, 5.0), ("cone", TOMATO, "+x", DINING.west, 1.4)):
        room.hang(decor.poster(picture, color), facing, plane, along, 1.9)
    room.hang(decor.clock(), "-z", DINING.north, 2.2, 2.2)
    room.hang(decor.name_plate(2.3), "+z", DINING.south, -2.75, 2.1)
    room.put(decor.mat(1.4, 0.8, TOMATO, INK), (3.45, 0, 6.1))
    for x in (-2.4, 1.2, 4.8):
        room.put(decor.bunting(3.6, 0.28), (x, DINING.height - 0.14, 4.6))
    for z in (2.2, 4.6):
        block(room.surface(density=24), DINING.xs, (DINING.height - 0.14, DINING.height), (z - 0.09, z + 0.09), WOOD,
              drop="+y -x +x")


def dress_counter(room):
    room.station("register", (plan.REGISTER_X, 0.9, 0.25), 180)
    line(room, "+z", DINING.south, [plan.HATCH], TOMATO)
    room.hang(decor.awning(4.5, 0.22, 0.1, TOMATO), "+z", DINING.south + 0.03, 0.95, 2.44)
    for x in (-0.5, 2.4):
        room.hang(decor.menu_board(1.6, 0.7), "+z", DINING.south, x, 2.82)
    room.hang(decor.sign("Sign_MENU", 1.0, MUSTARD, INK, 0.36), "+z", DINING.south, 0.95, 2.84)
    room.hang(decor.sign("Sign_STAFF_ONLY", 0.85, TOMATO, CREAM, 0.22), "+z", DINING.south, 3.68, 2.05)


def dining_room():
    room = Piece("DiningRoom", sun=INDOOR_SUN, fill=0.1)
    room.level(DINING.xs, 0, (DINING.south, DINING.north + WALL), WHITE, CHECKER, FLOOR_DENSITY)
    shell(room, DINING, DINING_WALL, north=[*plan.FRONT_WINDOWS, plan.ENTRANCE], south=[plan.HATCH],
          east=plan.EAST_WINDOWS, west=plan.WEST_WINDOWS)
    line(room, "-z", DINING.north, plan.FRONT_WINDOWS, WHITE, glazed=True)
    line(room, "-x", DINING.east, plan.EAST_WINDOWS, WHITE, glazed=True)
    line(room, "+x", DINING.west, plan.WEST_WINDOWS, WHITE, glazed=True)
    line(room, "-z", DINING.north, [plan.ENTRANCE], TOMATO)
    seat_dining_room(room)
    decorate_dining_room(room)
    dress_counter(room)
    return room


def equip_kitchen(room):
    """Facing the back wall, a burger is made from left to right; the drinks are beside the counter."""
    back, front = KITCHEN.south + 0.325, KITCHEN.north - 0.325
    for name, x in (("raw_bins", 2.05), ("grill", 1.0), ("dressing", -0.5), ("fries_station", -2.0), ("fryer", -3.15)):
        room.station(name, (x, 0, back))
    for name, x in (("soda", -1.95), ("ice_cream", -3.25)):
        room.station(name, (x, 0, front), 180)
    room.station("trash_can", (2.85, 0, KITCHEN.south + 0.4))
    room.hang(furniture.worktop(0.5, 0.15, 0), "+z", KITCHEN.south, 2.85)
    room.station("trash_can", (KITCHEN.west + 0.25, 0, -1.25), 90)
    room.hang(furniture.worktop(0.9, 0.5, 2), "+x", KITCHEN.west, -1.95)
    room.hang(furniture.worktop(1.65, 0.5, 3), "+x", KITCHEN.west, -0.175)
    room.station("radio", (KITCHEN.west + 0.26, 0.9, -0.6), 90)


def kitchen():
    room = Piece("Kitchen", 48, INDOOR_SUN, 0.3)
    room.level((KITCHEN.west, STOCK.west), 0, (KITCHEN.south, DINING.south), WHITE, KITCHEN_FLOOR)
    shell(room, KITCHEN, KITCHEN_WALL, north=[plan.HATCH], east=[plan.STOCK_DOOR], west=[plan.KITCHEN_WINDOW])
    line(room, "+x", KITCHEN.west, [plan.KITCHEN_WINDOW], TOMATO, glazed=True)
    line(room, "-x", KITCHEN.east, [plan.STOCK_DOOR], MUSTARD)
    equip_kitchen(room)
    room.put(furniture.counter(), (0, 0, 0))
    room.hang(decor.menu_board(1.7, 0.74), "+z", KITCHEN.south, -0.55, 2.12)
    room.hang(kitchenware.jar_shelf(1.2, 1), "+z", KITCHEN.south, 2.3, 2.0)
    room.hang(kitchenware.utensil_rail(), "+z", KITCHEN.south, -3.15, 2.05)
    room.hang(decor.poster("fries", TEAL, 0.42), "+z", KITCHEN.south, -2.0, 2.5)
    room.hang(kitchenware.jar_shelf(2.2, 3), "-z", KITCHEN.north, -2.6, 2.2)
    room.hang(kitchenware.ticket_rail(2.2, 1), "-z", KITCHEN.north, 0.2, 2.6)
    room.hang(decor.clock(0.2), "-z", KITCHEN.north, 2.35, 2.72)
    room.hang(decor.poster("burger", TEAL, 0.5), "-x", KITCHEN.east, 0.22, 1.65)
    room.hang(decor.sign("Sign_STOCK_ROOM", 1.2, MUSTARD, INK), "-x", KITCHEN.east, -0.95, 2.5)
    room.put(decor.plant(TOMATO, 0.45, 8), (KITCHEN.west + 0.25, 0.9, -1.8))
    room.put(kitchenware.crockery(), (KITCHEN.west + 0.2, 0.9, -0.1), 90)
    room.hang(decor.awning(1.55, 0.12, 0.12, MUSTARD), "+x", KITCHEN.west + 0.04, -0.875, 2.56)
    room.hang(kitchenware.aprons((TOMATO,)), "-x", KITCHEN.east, -2.03, 1.95)
    for x in (-3.1, -0.7, 1.7):
        room.put(decor.ceiling_light(), (x, KITCHEN.height, -0.9))
    room.lamps.append(Lamp((-3.3, 1.25, -0.9), 6))  # unseen, for the corners by the window
    return room


def build_loft(room):
    top, ladder = LOFT.height, plan.LADDER_X
    block(room.surface(PLANKS), LOFT.xs, (top - 0.14, top), LOFT.zs, "#E8B274", drop="-x +x -z")
    room.solid(LOFT.xs, (top - 0.14, top), LOFT.zs, top=True)
    room.put(furniture.ladder(), (ladder, 0, LOFT.north))
    for start, end in ((LOFT.west, ladder - 0.33), (ladder + 0.33, LOFT.east)):
        room.put(furniture.railing(end - start, 0.95, TOMATO), ((start + end) / 2, top, LOFT.north - 0.04))
    room.solid(LOFT.xs, (top, top + 1.0), (LOFT.north - 0.06, LOFT.north))
    room.put(decor.rag_rug(0.55, (TOMATO, CREAM, TEAL, CREAM, MUSTARD)), (4.65, top, -3.45))
    room.put(furniture.bench(1.3), (LOFT.west + 0.38, top, -3.65), 90)
    room.put(decor.plant(MUSTARD, 0.8, 8), (4.55, top, -4.18))
    room.put(decor.pendant(MUSTARD, 0.3, 3), (4.2, STOCK.height, -3.6), scale=0.7)
    room.hang(decor.poster("soda", TOMATO), "+z", STOCK.south, 5.3, top + 1.25)
    room.hang(decor.poster("cone", TEAL, 0.45), "+x", STOCK.west, -3.65, top + 1.45)
    room.put(decor.bunting(2.45, 0.1), (4.5, top - 0.1, LOFT.north + 0.02))
    room.put(decor.pendant(TEAL, 0.3, 3), (5.2, top - 0.1, -3.7), scale=0.6)
    room.lamps.append(Lamp((4.6, 1.4, -3.4), 7))  # unseen, for the corner under the loft


def stock_room():
    room = Piece("StockRoom", 36, 2.0, 0.34)
    room.level((STOCK.west, STOCK.east + WALL), 0, STOCK.zs, WHITE, STOCK_FLOOR)
    shell(room, STOCK, STOCK_WALL, east=[plan.YARD_DOOR, plan.LOFT_WINDOW], west=[plan.STOCK_DOOR])
    line(room, "-x", STOCK.east, [plan.YARD_DOOR], TEAL)
    line(room, "-x", STOCK.east, [plan.LOFT_WINDOW], WHITE, glazed=True)
    for x in (4.1, 5.8):
        room.station("shelf", (x, 0, STOCK.north - 0.25), 180)
    room.station("broom_rack", (STOCK.west + 0.125, 0, -1.95), 90)
    room.station("computer", (STOCK.west + 0.325, 0, -2.85), 90)
    build_loft(room)
    block(room.paint, (STOCK.west, 3.9), (0, 0.62), (STOCK.south, -3.5), CARDBOARD, bevel=0.015, drop="-y -x -z")
    room.solid((STOCK.west, 3.9), (0, 0.62), (STOCK.south, -3.5), top=True)
    for x, y, produce in ((4.2, 0, TOMATO), (4.8, 0, LETTUCE), (3.57, 0.62, MUSTARD)):
        room.put(decor.crate(0.6, produce), (x, y, STOCK.south + 0.3))
    for x, color in ((5.35, TOMATO), (5.85, TEAL), (6.38, TOMATO)):
        room.put(decor.sack(color), (x, 0, STOCK.south + 0.25))
    room.hang(kitchenware.jar_shelf(1.8, 2), "+z", STOCK.south, 5.6, 1.3)
    room.hang(decor.clock(0.34), "-z", STOCK.north, 4.95, 2.9)
    room.hang(decor.poster("fries", MUSTARD, 0.5), "-x", STOCK.east, -2.15, 1.7)
    room.hang(kitchenware.aprons((TEAL, TOMATO)), "-x", STOCK.east, -3.5, 1.75)
    room.put(decor.bunting(3.4, 0.25), (4.95, 2.45, STOCK.north - 0.03))
    room.hang(decor.notice_board(), "+x", STOCK.west, -2.85, 1.85)
    room.hang(decor.sign("Sign_KITCHEN", 1.2, TOMATO, CREAM), "+x", STOCK.west, -0.95, 2.5)
    room.hang(decor.sign("Sign_DELIVERIES", 1.2, MUSTARD, INK), "-x", STOCK.east, -0.95, 2.5)
    room.put(decor.pendant(TOMATO, 1.6, 12), (4.95, STOCK.height, -1.2))
    return room


def add_walls(room):
    """The colliders of the building's walls."""
    west, east, tall = DINING.west - WALL, DINING.east + WALL, plan.SKY_LID
    room.solid_wall("x", (DINING.north, DINING.north + WALL), (west, east), tall, [plan.ENTRANCE])
    room.solid_wall("x", (KITCHEN.north, DINING.south), (west, east), STOCK.height, [plan.HATCH])
    room.solid_wall("x", (KITCHEN.south - WALL, KITCHEN.south), (west, STOCK.west), KITCHEN.height)
    room.solid_wall("x", (STOCK.south - WALL, STOCK.south), (KITCHEN.east, east), STOCK.height)
    room.solid_wall("z", (west, DINING.west), (KITCHEN.south, DINING.north), DINING.height)
    room.solid_wall("z", (KITCHEN.east, STOCK.west), STOCK.zs, STOCK.height, [plan.STOCK_DOOR])
    room.solid_wall("z", (DINING.east, east), (STOCK.south, DINING.north), tall, [plan.YARD_DOOR])
    for area in (DINING, KITCHEN, STOCK):
        room.solid((area.west - WALL, area.east + WALL), (-0.5, 0), (area.south - WALL, area.north + WALL), top=True)
