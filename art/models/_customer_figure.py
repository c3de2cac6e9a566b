"""A mesh under construction whose vertices follow bones: lofts, blobs and flat marks laid onto a surface."""
from math import cos, pi, sin, tau

from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

from _customer_rig import at
from kit import Mesh


def _of_place(value):
    return lambda place: value(Vector(place)) if callable(value) else value


def blend(lower, upper, t):
    t = min(max(t, 0), 1)
    return {lower: 1 - t, upper: t}


def ring(y, half_width, half_depth, count, x=0.0, z=0.0):
    """A level ellipse that starts at the front."""
    return [Vector((x + half_width * sin(tau * i / count), y, z + half_depth * cos(tau * i / count)))
            for i in range(count)]


def oval(x, y, half_width, half_height, count=10):
    return [(x + half_width * cos(tau * i / count), y + half_height * sin(tau * i / count)) for i in range(count)]


def arc(x, y, half_width, sag, tilt=0.0, count=6):
    """Points along a parabola whose middle hangs `sag` below its ends."""
    steps = [2 * i / count - 1 for i in range(count + 1)]
    return [(x + half_width * t, y - sag * (1 - t * t) + tilt * t) for t in steps]


class Figure:
    """Colours and bones may be functions of a place."""

    def __init__(self):
        self.solids = Mesh()
        self.marks = Mesh()  # Kept apart because they lie flat on the solids: they neither cast nor take occlusion.

    def loft(self, rings, colour, bone, frame=Matrix(), gloss=0.0, closed=True):
        """Skins rings of equal length, facing outwards; a ring of one point is a tip."""
        points, starts, faces = [], [], []
        for each in rings:
            starts.append(len(points))
            points += [frame @ Vector(point) for point in each]
        count = max(map(len, rings))
        for k in range(len(rings) - 1):
            for i in range(count if closed else count - 1):
                corners = ((k, i), (k, i + 1), (k + 1, i + 1), (k + 1, i))
                faces.append(list(dict.fromkeys(starts[r] + j % len(rings[r]) for r, j in corners)))
        middle = sum(points, Vector()) / len(points)
        volume = sum((points[f[0]] - middle).dot((points[f[j]] - middle).cross(points[f[j + 1]] - middle))
                     for f in faces for j in range(1, len(f) - 1))
        faces = faces if volume > 0 else [face[::-1] for face in faces]
        self.solids.polygons(points, faces, gloss=gloss, smooth=100, bone=_of_place(bone), face_color=_of_place(colour))
        return points, faces

    def blob(self, centre, radii, colour, bone, turn=(0, 0, 0), around=8, bands=5, frame=Matrix(), gloss=0.0):
        x, y, z = radii if isinstance(radii, tuple) else (radii,) * 3
        angles = [pi * k / bands for k in range(1, bands)]
        rings = [[(0, y, 0)], *[ring(y * cos(a), x * sin(a), z * sin(a), around) for a in angles], [(0, -y, 0)]]
        return self.loft(rings, colour, bone, frame @ at(centre, turn), gloss)

    def wire(self, path, radius, colour, bone, sides=3, loop=False, gloss=0.0):
        path, rings = [Vector(point) for point in path], []
        middle = sum(path, Vector()) / len(path)
        plane = (path[0] - middle).cross(path[1] - middle)
        plane = plane.normalized() if plane.length > 1e-7 else (path[1] - path[0]).orthogonal().normalized()
        for i, point in enumerate(path):
            before = path[i - 1 if loop or i else 0]
            after = path[(i + 1) % len(path) if loop else min(i + 1, len(path) - 1)]
            across = (after - before).cross(plane).normalized()
            rings.append([point + (plane * cos(tau * j / sides) + across * sin(tau * j / sides)) * radius
                          for j in range(sides)])
        return self.loft(rings + rings[:1] if loop else rings, colour, bone, gloss=gloss)


class Surface:
    """The front of some lofts, to draw on in (x, y). `layer` counts how many marks lie beneath."""

    def __init__(self, figure, lofts, bone, layer_height=0.0013, normal=None):
        self.figure, self.bone, self.layer_height, self.normal = figure, bone, layer_height, normal
        self.trees = [BVHTree.FromPolygons(points, faces) for points, faces in lofts]

    def point(self, x, y, lift=0.0):
        hits = [tree.ray_cast(Vector((x + 1e-5, y, 1)), Vector((0, 0, -1)))[0] for tree in self.trees]
        return Vector((x, y, max(hit.z for hit in hits if hit) + lift))

    def _lay(self, outline, faces, colour, layer, bone, sink, gloss):
        points = [self.point(x, y, (layer + 2) * self.layer_height - sink) for x, y in outline]
        faces = [f if (points[f[1]] - points[f[0]]).cross(points[f[2]] - points[f[0]]).z > 0 else f[::-1]
                 for f in faces]
        normals = [self.normal(point) for point in points] if self.normal else None
        self.figure.marks.polygons(points, faces, color=colour, gloss=gloss, smooth=100, normals=normals,
                                   bone=_of_place(bone or self.bone))

    def patch(self, outline, colour, layer=0, bone=None, sink=0.0, gloss=0.0):
        count = len(outline)
        centre = tuple(sum(axis) / count for axis in zip(*outline))
        fan = [[count, i, (i + 1) % count] for i in range(count)]
        self._lay([*outline, centre], fan, colour, layer, bone, sink, gloss)

    def stroke(self, path, width, colour, layer=0, bone=None, sink=0.0, taper=0.45):
        outline, last = [], len(path) - 1
        for i, point in enumerate(path):
            across = (Vector(path[min(i + 1, last)]) - Vector(path[max(i - 1, 0)])).orthogonal().normalized()
            across *= width / 2 * (taper if i in (0, last) else 1)
            outline += [Vector(point) + across, Vector(point) - across]
        faces = [[2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2] for i in range(last)]
        self._lay(outline, faces, colour, layer, bone, sink, 0.0)
