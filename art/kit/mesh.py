"""A mesh built from simple shapes. Every shape takes the options of `Mesh.polygons` and returns the mesh."""
from itertools import product
from math import cos, pi, radians, sin

import bpy
import numpy as np
from mathutils.geometry import tessellate_polygon

from .palette import WHITE, rgb
from .space import move_normals, move_points, transform, unit

FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
AXES = {"+x": (1, 0, 0), "-x": (-1, 0, 0), "+y": (0, 1, 0), "-y": (0, -1, 0), "+z": (0, 0, 1), "-z": (0, 0, -1)}


def circle(radius, sides=12):
    return [(radius * cos(2 * pi * i / sides), radius * sin(2 * pi * i / sides)) for i in range(sides)]


def rounded_rectangle(width, height, radius, steps=2):
    points = []
    for quarter, (x, y) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        for step in range(steps + 1):
            angle = (quarter + step / steps) * pi / 2
            points.append((x * (width / 2 - radius) + radius * cos(angle),
                           y * (height / 2 - radius) + radius * sin(angle)))
    return points


def flat(mesh, outline, at, color=WHITE, **options):
    """Adds an anticlockwise (x, y) outline as one face that looks along +Z."""
    return mesh.polygons([(x, y, 0) for x, y in outline], [range(len(outline))], at, color=color, **options)


def _area_vector(corners):
    return np.cross(corners - corners[0], np.roll(corners, -1, axis=0) - corners[0]).sum(axis=0) / 2


def _triangulate(corners, normal):
    if len(corners) == 3:
        return [(0, 1, 2)]
    triangles = tessellate_polygon([[tuple(corner * 1000) for corner in corners]])
    return [t if _area_vector(corners[list(t)]) @ normal >= 0 else t[::-1] for t in triangles]


def _inset(outline, distance):
    """An anticlockwise outline moved inwards."""
    along = unit(np.roll(outline, -1, axis=0) - outline)
    inward = np.stack([-along[:, 1], along[:, 0]], axis=1)
    mitre = unit(inward + np.roll(inward, 1, axis=0))
    return outline + mitre * distance / np.maximum((mitre * inward).sum(axis=1, keepdims=True), 0.4)


class Mesh:
    """Indexed triangles; cross(b - a, c - a) points outwards. A colour's fourth number is its gloss."""

    def __init__(self, material=None):
        self.material = material
        self.points, self.normals, self.colors = np.zeros((0, 3)), np.zeros((0, 3)), np.zeros((0, 4))
        self.triangles = np.zeros((0, 3), int)
        self.weights = []  # for each vertex: {bone name: weight}, or None
        self.uv_sets = []  # arrays of one (u, v) for each vertex, v running down the picture

    def polygons(self, points, faces, at=(0, 0, 0), rot=(0, 0, 0), scale=1, color=WHITE, gloss=0.0, smooth=50,
                 drop="", warp=None, bone=None, face_color=None, two_sided=False, normals=None):
        """Adds faces, each a list of indices into `points`.

        color       a colour, or a function from a point (before placing) to one
        face_color  a function from a face's centre (before placing) to a colour, for crisp stripes
        smooth      faces that meet at fewer degrees than this share normals
        drop        such as "-y +z": leaves out the faces that look that way once placed
        warp        a function that moves each point before placing
        bone        a bone's name, {name: weight}, or a function from a placed point to either
        """
        local = np.array([warp(np.array(p, float)) for p in points] if warp else points, float)
        matrix = transform(at, rot, scale)
        placed = move_points(matrix, local)
        if np.linalg.det(matrix) < 0:
            faces = [face[::-1] for face in faces]
        faces = [list(face) for face in faces]
        areas = np.array([_area_vector(placed[face]) for face in faces])
        facing = unit(areas)
        given = None if normals is None else move_normals(matrix, normals)
        around = [[] for _ in placed]
        for number, face in enumerate(faces):
            for index in face:
                around[index].append(number)

        def corner(index, number):
            near = [other for other in around[index] if facing[other] @ facing[number] > cos(radians(smooth + 0.1))]
            normal = unit(areas[near].sum(axis=0)) if given is None else given[index]
            paint = face_color(local[faces[number]].mean(axis=0)) if face_color else color
            return (index, *normal.round(4), *rgb(paint(local[index]) if callable(paint) else paint), gloss)

        vertices, triangles = {}, []
        for number, face in enumerate(faces):
            if np.linalg.norm(areas[number]) < 1e-12 or any(facing[number] @ AXES[a] > 0.99 for a in drop.split()):
                continue
            ids = [vertices.setdefault(corner(index, number), len(vertices)) for index in face]
            triangles += [[ids[i] for i in triangle] for triangle in _triangulate(placed[face], facing[number])]
        table = np.array(list(vertices)).reshape(-1, 8)
        part = Mesh()
        part.points, part.normals, part.colors = placed[table[:, 0].astype(int)], table[:, 1:4], table[:, 4:]
        part.triangles = np.array(triangles, int).reshape(-1, 3)
        bones = [bone(point) if callable(bone) else bone for point in part.points]
        part.weights = [{each: 1} if isinstance(each, str) else each for each in bones]
        self.add(part)
        return self.add(part.flip()) if two_sided else self

    def add(self, other, at=(0, 0, 0), rot=(0, 0, 0), scale=1, tint=WHITE):
        """Merges in a placed copy of another mesh. A negative scale mirrors it."""
        matrix = transform(at, rot, scale)
        triangles = other.triangles[:, ::-1] if np.linalg.det(matrix) < 0 else other.triangles
        self.triangles = np.vstack([self.triangles, triangles + len(self.points)])
        self.points = np.vstack([self.points, move_points(matrix, other.points)])
        self.normals = np.vstack([self.normals, move_normals(matrix, other.normals)])
        self.colors = np.vstack([self.colors, other.colors * [*rgb(tint), 1]])
        self.weights = self.weights + other.weights
        return self

    def apply(self, matrix):
        """Moves the whole mesh by a matrix."""
        self.points, self.normals = move_points(matrix, self.points), move_normals(matrix, self.normals)
        if np.linalg.det(matrix) < 0:
            self.triangles = self.triangles[:, ::-1]
        return self

    def flip(self):
        """Turns the mesh inside out."""
        self.triangles, self.normals = self.triangles[:, ::-1], -self.normals
        return self

    def bounds(self):
        return self.points.min(axis=0), self.points.max(axis=0)

    def cut(self, axis, value):
        """Splits the triangles that cross the plane where coordinate `axis` (0, 1 or 2) is `value`, so that each
        lies on one side of it. The new corners take the blend of the old ones' normals, colours and uvs."""
        side = self.points[:, axis] - value
        side[np.abs(side) < 1e-9] = 0
        made = {}

        def between(a, b):
            a, b = min(a, b), max(a, b)
            if (a, b) not in made:
                t = side[a] / (side[a] - side[b])
                made[(a, b)] = len(self.points) + len(made)
                blends.append((a, b, t))
            return made[(a, b)]

        blends, kept = [], []
        for triangle in self.triangles:
            signs = np.sign(side[triangle])
            if signs.min() >= 0 or signs.max() <= 0:
                kept.append(triangle)
                continue
            for wanted in (1, -1):
                polygon = []
                for corner, following in zip(triangle, np.roll(triangle, -1)):
                    if np.sign(side[corner]) != -wanted:
                        polygon.append(corner)
                    if np.sign(side[corner]) * np.sign(side[following]) < 0:
                        polygon.append(between(corner, following))
                kept += [(polygon[0], polygon[i], polygon[i + 1]) for i in range(1, len(polygon) - 1)]
        if blends:
            a, b, t = (np.array(column) for column in zip(*blends))
            t = t[:, None]

            def blend(values):
                return values[a] * (1 - t) + values[b] * t

            self.points = np.vstack([self.points, blend(self.points)])
            self.normals = np.vstack([self.normals, unit(blend(self.normals))])
            self.colors = np.vstack([self.colors, blend(self.colors)])
            self.uv_sets = [np.vstack([uvs, blend(uvs)]) for uvs in self.uv_sets]
            self.weights = self.weights + [self.weights[i] for i in a]
        self.triangles = np.array(kept, int).reshape(-1, 3)
        return self

    def take(self, wanted):
        """Moves the triangles whose centres `wanted` holds for into a new mesh of the same material."""
        centres = self.points[self.triangles].mean(axis=1)
        chosen = np.array([bool(wanted(centre)) for centre in centres], bool).reshape(-1)
        part = self._keeping(self.triangles[chosen])
        rest = self._keeping(self.triangles[~chosen])
        self.points, self.normals, self.colors = rest.points, rest.normals, rest.colors
        self.triangles, self.weights, self.uv_sets = rest.triangles, rest.weights, rest.uv_sets
        return part

    def _keeping(self, triangles):
        used, triangles = np.unique(triangles, return_inverse=True)
        part = Mesh(self.material)
        part.points, part.normals, part.colors = self.points[used], self.normals[used], self.colors[used]
        part.triangles = triangles.reshape(-1, 3)
        part.weights = [self.weights[i] for i in used]
        part.uv_sets = [uvs[used] for uvs in self.uv_sets]
        return part

    def box(self, size, at=(0, 0, 0), bevel=0.0, **options):
        """Centred on `at`. 12 triangles, or 44 with a bevel."""
        half = np.array(size, float) / 2
        bevel = min(bevel, half.min() * 0.98)
        corners = list(product((-1, 1), repeat=3))
        keys = list(product(corners, range(3)))
        normals = [np.identity(3)[axis] * corner for corner, axis in keys]
        points = [(half - bevel) * corner + normal * bevel for (corner, _), normal in zip(keys, normals)]
        faces = []
        for axis in range(3):
            u, v = (axis + 1) % 3, (axis + 2) % 3

            def index(a, b, c, side):
                return keys.index((tuple(np.roll((a, b, c), axis)), side))

            square = ((-1, -1), (1, -1), (1, 1), (-1, 1))
            faces += [[index(a, b, c, axis) for b, c in square] for a in (-1, 1)]
            if bevel:
                faces += [[index(-1, b, c, u), index(1, b, c, u), index(1, b, c, v), index(-1, b, c, v)]
                          for b, c in square]
        if bevel:
            faces += [[3 * i, 3 * i + 1, 3 * i + 2] for i in range(8)]
        table = np.array(points)
        faces = [face if _area_vector(table[face]) @ table[face].mean(axis=0) > 0 else face[::-1] for face in faces]
        return self.polygons(points, faces, at, normals=None if "warp" in options else normals, **options)

    def quad(self, size, at=(0, 0, 0), **options):
        """A rectangle in the XY plane that faces +Z."""
        x, y = size[0] / 2, size[1] / 2
        return self.polygons([(-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0)], [range(4)], at, **options)

    def loft(self, rings, at=(0, 0, 0), caps=(True, True), closed=True, **options):
        """Skins rings of equally many points; a ring of one point is a tip.

        Rings that run from +X towards +Z face outwards when they follow each other upwards.
        """
        points, ids, sides = [], [], max(len(ring) for ring in rings)
        for ring in rings:
            ids.append([len(points) + i % len(ring) for i in range(sides)])
            points += list(ring)
        faces = [(low[i], high[i], high[(i + 1) % sides], low[(i + 1) % sides])
                 for low, high in zip(ids, ids[1:]) for i in range(sides if closed else sides - 1)]
        faces += [ring for ring, wanted in zip((ids[0], ids[-1][::-1]), caps) if wanted]
        faces = [list(dict.fromkeys(face)) for face in faces]
        return self.polygons(points, [face for face in faces if len(face) > 2], at, **options)

    def lathe(self, profile, at=(0, 0, 0), sides=12, caps=(False, False), **options):
        """Turns (radius, y) pairs about Y: up the outside, then down the inside. Radius 0 closes an end."""
        rings = [[(x, y, z) for x, z in circle(radius, sides if radius else 1)] for radius, y in profile]
        return self.loft(rings, at, caps, **options)

    def cylinder(self, radius, height, at=(0, 0, 0), sides=12, bevel=0.0, top_radius=None, **options):
        """Along Y, centred on `at`."""
        top, y = radius if top_radius is None else top_radius, height / 2
        profile = [(radius, -y), (top, y)]
        if bevel:
            profile = [(radius - bevel, -y), (radius, bevel - y), (top, y - bevel), (top - bevel, y)]
        return self.lathe(profile, at, sides, (True, True), **{"smooth": 65, **options})

    def sphere(self, radius, at=(0, 0, 0), sides=10, rings=6, **options):
        """`scale` makes it an ellipsoid."""
        profile = [(radius * round(sin(pi * i / rings), 9), -radius * cos(pi * i / rings)) for i in range(rings + 1)]
        return self.lathe(profile, at, sides, **{"smooth": 180, **options})

    def extrude(self, outline, depth, at=(0, 0, 0), bevel=0.0, **options):
        """An (x, y) outline, concave or not, thickened along Z about `at`. rot=(90, 0, 0) lays its y along +Z."""
        outline = np.array(outline, float)
        if _area_vector(np.pad(outline, ((0, 0), (0, 1))))[2] < 0:
            outline = outline[::-1]
        layers = [(outline, depth / 2 - bevel), (outline, bevel - depth / 2)]
        if bevel:
            layers = [(_inset(outline, bevel), depth / 2), *layers, (_inset(outline, bevel), -depth / 2)]
        return self.loft([[(x, y, z) for x, y in ring] for ring, z in layers], at, **options)

    def tube(self, path, radius, at=(0, 0, 0), sides=6, caps=(True, True), loop=False, **options):
        """Follows a path of points; `radius` is one number, or one for each point."""
        path = np.array(path, float)
        steps = unit(np.roll(path, -1, axis=0) - path)
        tangents = unit(steps + np.roll(steps, 1, axis=0))
        if not loop:
            tangents[0], tangents[-1] = steps[0], steps[-2]
        side = np.identity(3)[np.abs(tangents).sum(axis=0).argmin()]
        rings = []
        for point, tangent, size in zip(path, tangents, np.ones(len(path)) * radius):
            side = unit(side - tangent * (side @ tangent))
            across = np.cross(side, tangent)
            rings.append([point + side * x + across * y for x, y in circle(size, sides if size else 1)])
        if loop:
            rings, caps = rings + rings[:1], (False, False)
        return self.loft(rings, at, caps, **{"smooth": 80, **options})

    def text(self, words, height, at=(0, 0, 0), detail=2, bold=0.0, **options):
        """Flat lettering centred on `at` that faces -Z: it is read looking along +Z, like a canvas."""
        curve = bpy.data.curves.new("text", "FONT")
        curve.body, curve.resolution_u, curve.offset = words, detail, bold
        curve.font = bpy.data.fonts.load(FONT, check_existing=True)
        holder = bpy.data.objects.new("text", curve)
        shape = holder.to_mesh()
        points = np.array([vertex.co for vertex in shape.vertices])
        faces = [list(face.vertices)[::-1 if face.normal.z > 0 else 1] for face in shape.polygons]
        bpy.data.objects.remove(holder)
        low, high = points.min(axis=0), points.max(axis=0)
        return self.polygons((points - (low + high) / 2) * height / (high - low)[1], faces, at, **options)
