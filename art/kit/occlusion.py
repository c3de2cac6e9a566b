"""Soft contact shadows, baked into vertex colours."""
import numpy as np
from mathutils.bvhtree import BVHTree

from .node import PALETTE
from .space import move_normals, move_points, unit


def _hemisphere(count):
    """Evenly spread directions about +Z, denser where light counts for more."""
    steps = np.arange(count) + 0.5
    radius, angle = np.sqrt(steps / count) * 0.95, steps * np.pi * (3 - 5 ** 0.5)
    return np.stack([radius * np.cos(angle), radius * np.sin(angle), np.sqrt(1 - radius ** 2)], axis=1)


def _is_lit_and_opaque(mesh):
    material = mesh.material or PALETTE
    return material.alpha == 1 and not material.extras.get("unlit")


def _obstacles(parts, floor):
    points, faces = [], []
    for mesh, matrix in parts:
        faces += (mesh.triangles + len(points)).tolist()
        points += move_points(matrix, mesh.points).tolist()
    if floor is not None:
        faces.append([len(points) + i for i in range(4)])
        points += [(x, floor - 1e-4, z) for x, z in ((-50, -50), (50, -50), (50, 50), (-50, 50))]
    return BVHTree.FromPolygons(points, faces)


def _sample_points(mesh):
    """Each vertex drawn a little into its faces, so that a buried corner does not blacken a whole face."""
    total, count = np.zeros_like(mesh.points), np.zeros((len(mesh.points), 1))
    np.add.at(total, mesh.triangles, mesh.points[mesh.triangles].mean(axis=1, keepdims=True))
    np.add.at(count, mesh.triangles, 1)
    return mesh.points + (total - mesh.points * count) / np.maximum(count, 1) * 0.15


def occlude(root, reach=0.25, strength=0.55, floor=None, rays=32):
    """Darkens a Mesh, or the visible meshes below a Node, where they lie within `reach` of each other.

    `floor` is the height of a ground plane that shades them too. A mesh used twice is shaded at its first place.
    """
    parts = [(root, np.identity(4))] if hasattr(root, "triangles") else [
        (mesh, matrix) for node, matrix in root.walk(hidden=False) for mesh in node.meshes if _is_lit_and_opaque(mesh)]
    tree, directions = _obstacles(parts, floor), _hemisphere(rays)
    for mesh, matrix in dict(reversed(parts)).items():
        points, normals = move_points(matrix, _sample_points(mesh)), move_normals(matrix, mesh.normals)
        for index, (point, normal) in enumerate(zip(points, normals)):
            side = unit(np.cross(normal, (0, 1, 0) if abs(normal[1]) < 0.9 else (1, 0, 0)))
            origin = (point + normal * reach * 0.03).tolist()
            turned = directions @ np.array([side, np.cross(normal, side), normal])
            distances = [tree.ray_cast(origin, direction, reach)[3] for direction in turned.tolist()]
            blocked = sum(1 - (distance / reach) ** 2 for distance in distances if distance is not None) / rays
            mesh.colors[index, :3] *= 1 - strength * blocked * np.array([0.92, 1, 1])
    return root
