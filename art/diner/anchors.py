"""The named places that the game looks up, other than those that come with a piece of furniture."""
from math import atan2, degrees, hypot

from kit import Node

from . import plan

CUSTOMER_X = plan.REGISTER_X - 0.55
WAITING_LINE = [(CUSTOMER_X, 1.1), (0.5, 2.05), (0.75, 2.95), (1.15, 3.8), (1.8, 4.5)]
DIRTY_SPOTS = [(-0.4, 2.3), (-2.5, 2.6), (-2.4, 4.6), (-0.2, 4.6), (2.0, 1.7), (2.2, 3.4), (3.4, 5.1), (4.7, 2.6),
               (4.7, 4.4), (-1.4, 1.6)]
VIEWS = {  # eye, target, vertical field of view
    "DiningRoom": ((-0.3, 1.62, 1.5), (-2.2, 1.15, 5.8), 60),
    "Counter": ((-0.85, 1.62, 4.5), (-0.75, 1.55, 0.5), 60),
    "Kitchen": ((2.7, 1.62, -0.3), (-1.2, 1.1, -1.7), 65),
    "StockRoom": ((6.2, 1.62, -0.4), (3.9, 1.55, -3.2), 70),
    "Yard": ((7.1, 1.62, -0.6), (11.0, 1.1, -1.6), 70),
    "Widest": ((2.5, 1.62, -1.3), (-1.0, 1.3, 2.0), 65),
    "Menu": ((7.4, 1.7, 18.6), (5.9, 3.2, 6.75), 50),
}


def looking(name, eye, target, **extras):
    x, y, z = (to - start for start, to in zip(eye, target))
    return Node(name, at=eye, rot=(-degrees(atan2(y, hypot(x, z))), degrees(atan2(x, z)), 0), **extras)


def group(name, children):
    node = Node(name)
    node.children = list(children)
    return node


def places():
    ahead = [(CUSTOMER_X, 0), *WAITING_LINE]
    return [
        Node("StartSpawn", at=(0.2, 0, -0.85), rot=(0, 4, 0)),
        Node("BehindCounterDesk_LookAtTarget", at=(CUSTOMER_X + 0.15, 0, -0.5)),
        Node("CustomerExitDestination", at=(8.9, 0, 8.6)),
        Node("CustomerLeaveFrontDeskDestination", at=(-0.65, 0, 1.6)),
        Node("ParentServeZone", at=(0.08, 0.9, 0.28)),
        group("CustomerSpawns", (Node("CustomerSpawn", at=(x, 0, 7.45), rot=(0, 270, 0)) for x in (7.6, 8.5))),
        group("WaitingLine", (looking("WaitingLinePosition", (x, 0, z), (to_x, 0, to_z))
                              for (x, z), (to_x, to_z) in zip(WAITING_LINE, ahead))),
        group("DirtySpots", (Node("DirtySpot", at=(x, 0, z), rot=(0, number * 77 % 360, 0))
                             for number, (x, z) in enumerate(DIRTY_SPOTS))),
        group("Views", (looking(name, eye, target, fov=fov) for name, (eye, target, fov) in VIEWS.items())),
    ]
