"""Checks a finished restaurant's colliders, so that moving furniture cannot strand the player or a customer."""
import numpy as np
from scipy import ndimage

from kit.space import move_points

STEP, RADIUS, HEAD, KERB = 0.05, 0.33, 1.8, 0.05
ON_FOOT = {"StartSpawn", "CustomerSpawn", "CustomerExitDestination", "CustomerLeaveFrontDeskDestination", "Approach",
           "WaitingLinePosition", "TrayDisposalStation", "DirtySpot", "DeliverySpawnPosition", "BottomExit",
           "TrashBagSpawn"}


def solid_boxes(root):
    for node, matrix in root.walk(hidden=False):
        if "solid" in node.extras:
            centre, size = np.reshape(node.extras["solid"], (2, 3))
            yield np.sort(move_points(matrix, [centre - size / 2, centre + size / 2]), axis=0)


def check(root):
    """Raises unless the walkable floor is closed in and joins every place where somebody has to stand."""
    corner = np.array([-8, -8])
    x, z = np.mgrid[0:24:STEP, 0:24:STEP] + corner[:, None, None]
    free = np.ones(x.shape, bool)
    for low, high in solid_boxes(root):
        if high[1] > KERB and low[1] < HEAD:
            free &= np.hypot(x - x.clip(low[0], high[0]), z - z.clip(low[2], high[2])) > RADIUS
    regions = ndimage.label(free)[0]
    places = [(node.name, matrix[:3, 3]) for node, matrix in root.walk() if node.name in ON_FOOT]

    def region(at):
        return regions[tuple(((at[[0, 2]] - corner) / STEP).round().astype(int))]

    inside = region(dict(places)["StartSpawn"])
    if inside in (0, regions[0, 0]):
        raise ValueError("the player starts in a wall, or can walk out of the world")
    stranded = [f"{name} at {at.round(2)}" for name, at in places if region(at) != inside]
    if stranded:
        raise ValueError("cannot be walked to: " + ", ".join(stranded))
