"""A piece of the restaurant, from a lamp to a whole room: what is seen of it, what blocks, and its named places."""
from collections import defaultdict
from typing import NamedTuple

import numpy as np

from kit import GLASS, GLOW, Mesh, Node, transform
from kit.space import move_points

from .finishes import PAINT, Finish

FACING_YAW = {"+z": 0, "+x": 90, "-z": 180, "-x": 270}


class Band(NamedTuple):
    """A wall's paint from the band below up to `top`."""
    top: float
    color: str
    finish: Finish = PAINT


class Lamp(NamedTuple):
    at: tuple
    watts: float


class Piece:
    """Its front is +Z. For a room, `density` is the lightmap's texels to the metre (a surface may ask for its own),
    `sun` scales the sunlight in it and `fill` is added to its soft light."""

    def __init__(self, name="", density=44, sun=1.0, fill=0.0):
        self.name, self.density, self.sun, self.fill = name, density, sun, fill
        self.surfaces = defaultdict(Mesh)  # lit by the lightmap, by (finish, density)
        self.trim = Mesh()  # too small or too round for the lightmap: lit at its vertices
        self.glow, self.glass = Mesh(GLOW), Mesh(GLASS)
        self.solids, self.anchors, self.lamps = [], [], []

    def surface(self, finish=PAINT, density=None):
        return self.surfaces[finish, density]

    @property
    def paint(self):
        return self.surface()

    def solid(self, xs, ys, zs, top=False):
        """A box collider; things may be put down on a `top`."""
        self.solids.append((np.array([xs, ys, zs], float).T, top))

    def anchor(self, group, name, at=(0, 0, 0), yaw=0, pitch=0, **extras):
        """A named node below the top-level node `group`, or at the top itself when that is None."""
        node = Node(name, at=at, rot=(pitch, yaw, 0), **extras)
        self.anchors.append((group, node))
        return node

    def station(self, name, at, yaw=0):
        self.anchor("Stations", f"Station_{name}", at, yaw, model=f"stations/{name}")

    def put(self, other, at, yaw=0, scale=1):
        """Takes over a fresh piece. One with colliders turns by quarters only."""
        placing = {"at": at, "rot": (0, yaw, 0), "scale": scale}
        matrix = transform(**placing)
        for key, mesh in other.surfaces.items():
            self.surfaces[key].add(mesh, **placing)
        for mine, theirs in ((self.trim, other.trim), (self.glow, other.glow), (self.glass, other.glass)):
            mine.add(theirs, **placing)
        self.solids += [(np.sort(move_points(matrix, corners), axis=0), top) for corners, top in other.solids]
        self.lamps += [Lamp(move_points(matrix, np.array([lamp.at]))[0], lamp.watts) for lamp in other.lamps]
        for group, node in other.anchors:
            node.at, node.rot = move_points(matrix, np.array([node.at]))[0], (node.rot[0], node.rot[1] + yaw, 0)
            self.anchors.append((group, node))

    def hang(self, other, facing, plane, along, height=0.0):
        """Puts a piece's back against the wall that stands at `plane` and looks along `facing`."""
        self.put(other, (along, height, plane) if "z" in facing else (plane, height, along), FACING_YAW[facing])

    def level(self, xs, y, zs, color, finish=PAINT, density=None, down=False):
        """A floor, or with `down` a ceiling."""
        self.surface(finish, density).quad((xs[1] - xs[0], zs[1] - zs[0]), (sum(xs) / 2, y, sum(zs) / 2),
                                           rot=(90 if down else -90, 0, 0), color=color)

    def wall(self, facing, plane, span, bands, openings=(), bottom=0.0, density=None):
        """One side of a wall, cut into a grid so that it has no cracks and is one chart of the lightmap."""
        edges = sorted({*span, *(edge for hole in openings for edge in hole[:2])})
        heights = sorted({bottom, *(band.top for band in bands), *(y for hole in openings for y in hole[2:])})
        heights = [y for y in heights if bottom <= y <= bands[-1].top]
        for start, end in zip(edges, edges[1:]):
            for low, high in zip(heights, heights[1:]):
                along, y = (start + end) / 2, (low + high) / 2
                if any(hole.start < along < hole.end and hole.bottom < y < hole.top for hole in openings):
                    continue
                band = next(band for band in bands if y < band.top)
                at = (along, y, plane) if "z" in facing else (plane, y, along)
                self.surface(band.finish, density).quad((end - start, high - low), at, color=band.color,
                                                        rot=(0, FACING_YAW[facing], 0))

    def solid_wall(self, axis, across, span, height, doors=()):
        """The colliders of a wall that runs along `axis`, "x" or "z"."""
        edges = [span[0], *(edge for door in doors for edge in door[:2]), span[1]]
        parts = [(stretch, (0, height)) for stretch in zip(edges[::2], edges[1::2])]
        for stretch, ys in parts + [(door[:2], (door.top, height)) for door in doors]:
            self.solid(*((stretch, ys, across) if axis == "x" else (across, ys, stretch)))


def block(mesh, xs, ys, zs, color, **options):
    """A box given by its ranges."""
    ranges = np.array([xs, ys, zs], float)
    return mesh.box(np.ptp(ranges, axis=1), ranges.mean(axis=1), color=color, **options)


def around(half):
    return -half, half
