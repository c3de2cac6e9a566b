"""The floor plan. The street is towards +Z; the kitchen, the stock room and the yard follow each other towards +X."""
from typing import NamedTuple

WALL = 0.15
SKY_LID = 12.0


class Area(NamedTuple):
    west: float
    east: float
    south: float
    north: float
    height: float

    @property
    def xs(self):
        return self.west, self.east

    @property
    def zs(self):
        return self.south, self.north


class Opening(NamedTuple):
    """A hole in a wall: `start` and `end` are world coordinates along the wall."""
    start: float
    end: float
    bottom: float = 0.0
    top: float = 2.25


def window(centre, width=1.7):
    return Opening(centre - width / 2, centre + width / 2, 0.95, 2.55)


DINING = Area(-4.3, 6.65, 0.8, 6.6, 3.2)
KITCHEN = Area(-4.3, 3.1, -2.4, 0.65, 3.2)
STOCK = Area(3.25, 6.65, -4.4, 0.65, 4.5)
YARD = Area(6.8, 11.2, -4.4, 1.4, 1.55)
PAVEMENT = Area(-4.45, 9.6, 6.75, 9.3, 0.7)
LOFT = Area(3.25, 6.65, -4.4, -2.75, 2.4)

FRONT_BOOTHS = (-3.27, -1.21, 0.85)
EAST_BOOTHS = (1.83, 3.89)
WEST_BOOTH = 3.0

HATCH = Opening(-1.2, 3.1, 0, 2.3)
STOCK_DOOR = Opening(-1.6, -0.3)
YARD_DOOR = Opening(-1.6, -0.3)
ENTRANCE = Opening(2.7, 4.2, 0, 2.3)
FRONT_WINDOWS = [window(x) for x in FRONT_BOOTHS]
EAST_WINDOWS = [window(z, 1.4) for z in (2.3, 4.0)]
WEST_WINDOWS = [window(WEST_BOOTH)]
KITCHEN_WINDOW = Opening(-1.55, -0.2, 1.3, 2.4)
LOFT_WINDOW = Opening(-2.4, -0.4, 3.1, 4.0)

COUNTER = (-1.2, 1.6)
REGISTER_X = 0.9
LADDER_X = 6.1
GATE_Z = -0.95

TOWARDS_SUN = (0.40, 0.53, 0.75)
