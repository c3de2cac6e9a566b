"""Turns the built rooms into lit meshes, a lightmap and a light volume."""
from collections import defaultdict
from dataclasses import dataclass
from itertools import product

import numpy as np
from PIL import Image

from kit import ASSETS, GLOW, Material, Mesh, Node, load
from kit.paths import writable
from kit.space import move_points, unit

from . import atlas
from .finishes import Finish
from .lighting import BRIGHTEST, Studio, add_triangles, tone

LIGHTMAP, LIGHTMAP_SIZE = "lightmaps/restaurant", (2048, 1280)
VOLUME = "lightmaps/restaurant_volume"
VOLUME_LOW, VOLUME_SIZE, VOLUME_CELLS = np.array([-4.4, 0, -4.4]), np.array([15.6, 4.5, 13.6]), (39, 9, 34)
VOLUME_SUN = 0.55
CONTACT_SHADE = np.array([0.28, 0.315, 0.32])
TRIM_FILL, WALL_FILL = 0.12, np.array([0.16, 0.17, 0.17])
LARGEST_PART = 1800
BURIED = 0.02  # light this faint was measured inside something


@dataclass
class Face:
    room: object
    finish: Finish
    density: float
    points: np.ndarray
    normals: np.ndarray
    colors: np.ndarray
    normal: np.ndarray
    light_uv: np.ndarray = None


def faces_of(room):
    for (finish, density), mesh in room.surfaces.items():
        points = mesh.points[mesh.triangles]
        normals = unit(np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])).round(4)
        for corners, normal in zip(mesh.triangles, normals):
            yield Face(room, finish, density or room.density, mesh.points[corners], mesh.normals[corners],
                       mesh.colors[corners], normal)


def write_picture(name, light):
    texels = (np.clip(light / BRIGHTEST, 0, 1) * 255).round().astype(np.uint8)
    Image.fromarray(texels).save(writable(ASSETS / "textures" / f"{name}.png"), optimize=True)


def add_shadow_casters(rooms):
    meshes = [(room.trim, np.identity(4)) for room in rooms]
    for anchor in (node for room in rooms for _, node in room.anchors if "model" in node.extras):
        for node, matrix in load(anchor.extras["model"]).walk(anchor.matrix(), hidden=False):
            meshes += [(mesh, matrix) for mesh in node.meshes if mesh.material.alpha == 1]
    add_triangles(np.vstack([move_points(matrix, mesh.points)[mesh.triangles] for mesh, matrix in meshes]),
                  np.vstack([mesh.colors[mesh.triangles][..., :3] for mesh, _ in meshes]))


def bake_lightmap(studio, faces, samples):
    charts = atlas.unwrap(faces, LIGHTMAP_SIZE)
    means = {finish: finish.mean() for finish in {face.finish for face in faces}}
    target = add_triangles(np.array([face.points for face in faces]),
                           np.array([face.colors[:, :3] * means[face.finish] for face in faces]),
                           np.array([face.normals for face in faces]), np.array([face.light_uv for face in faces]))
    soft = studio.bake(target, LIGHTMAP_SIZE, samples, "soft")
    sun, openness = (studio.bake(target, LIGHTMAP_SIZE, max(4, samples // share), kind)
                     for share, kind in ((8, "sun"), (3, "openness")))
    valid = soft.sum(axis=2) > 1e-4
    soft = atlas.smooth(soft, valid, charts, 2.4 if samples >= 32 else 4.0)
    sun = atlas.smooth(sun, valid, charts, 0.8)
    openness = atlas.smooth(openness, valid, charts, 1.5)
    for chart in charts:
        face = chart.faces[0]
        sun[chart.window] *= face.room.sun
        soft[chart.window] += face.room.fill + (0 if atlas.facing(face) == (1, True) else WALL_FILL)
    write_picture(LIGHTMAP, tone(soft, sun) * (1 - CONTACT_SHADE * (1 - openness)))


def sample_points(mesh):
    """Each vertex drawn a little towards its triangles, off the wall or floor that it touches."""
    pull = np.zeros_like(mesh.points)
    corners = mesh.points[mesh.triangles]
    np.add.at(pull, mesh.triangles, corners.mean(axis=1, keepdims=True) - corners)
    pull -= mesh.normals * (pull * mesh.normals).sum(axis=1, keepdims=True)
    reach = np.minimum(np.linalg.norm(pull, axis=1, keepdims=True) * 0.1, 0.015)
    return np.maximum(mesh.points + unit(pull) * reach, (-np.inf, 0.03, -np.inf))


def light_trim(studio, rooms, samples):
    """Multiplies each room's trim by the light on it; a buried vertex takes the light of its triangles' others."""
    soft, sun = studio.probe(np.vstack([sample_points(room.trim) for room in rooms]),
                             np.vstack([room.trim.normals for room in rooms]), samples)
    ends = np.cumsum([len(room.trim.points) for room in rooms])[:-1]
    for room, soft, sun in zip(rooms, np.split(soft, ends), np.split(sun, ends)):
        mesh = room.trim
        weight = (soft.sum(axis=1, keepdims=True) > BURIED) + 1e-6
        own = np.hstack([tone(soft + room.fill + TRIM_FILL, sun * min(room.sun, 0.8)) * weight, weight])
        total = own * 3
        np.add.at(total, mesh.triangles, own[mesh.triangles].mean(axis=1, keepdims=True))
        mesh.colors[:, :3] *= total[:, :3] / total[:, 3:]
        mesh.colors[:, :3] /= np.maximum(mesh.colors[:, :3].max(axis=1, keepdims=True), 1)


def fill_buried(light, known):
    """Gives the cells that are not `known` their nearest neighbours' light. Both are indexed [y, z, x]."""
    while not known.all():
        weighted = np.pad(np.concatenate([light, np.ones_like(light[..., :1])], axis=3) * known[..., None],
                          [(1, 1)] * 3 + [(0, 0)])
        total = sum(np.roll(weighted, step, axis) for axis, step in product(range(3), (-1, 1)))[1:-1, 1:-1, 1:-1]
        light = np.where(known[..., None], light, total[..., :3] / np.maximum(total[..., 3:], 1))
        known = known | (total[..., 3] > 0)
    return light


def bake_volume(studio, rooms, samples):
    nx, ny, nz = VOLUME_CELLS
    cells = np.array([(x, y, z) for y, z, x in product(range(ny), range(nz), range(nx))])
    centres = VOLUME_LOW + (cells + 0.5) * VOLUME_SIZE / VOLUME_CELLS
    directions = np.array([(0, 1, 0), (1, 0, 0), (-1, 0, 0), (0, 0, 1), (0, 0, -1), (0, -1, 0)], float)
    soft, sun = studio.probe(np.tile(centres, (6, 1)), np.repeat(directions, len(centres), axis=0), samples)
    known = soft.reshape(6, -1, 3).sum(axis=2).min(axis=0) > BURIED
    for (low, high), _ in (solid for room in rooms for solid in room.solids):
        known &= ~((centres > low) & (centres < high)).all(axis=1)
    light = tone(np.minimum(soft, 0.9) * 0.7 + 0.5, sun * VOLUME_SUN).reshape(6, ny, nz, nx, 3)
    for number, layer in enumerate((light[0], light[1:5].mean(axis=0), light[5])):
        write_picture(f"{VOLUME}_{number}", fill_buried(layer, known.reshape(ny, nz, nx)).reshape(ny * nz, nx, 3))
    return Node("LightVolume", at=VOLUME_LOW + VOLUME_SIZE / 2, volume=VOLUME, size=VOLUME_SIZE, cells=VOLUME_CELLS)


def weld(faces, material):
    """One indexed mesh from faces that share a finish."""
    rows = []
    for face in faces:
        planar = face.points[:, atlas.PLANE_AXES[atlas.facing(face)[0]]] / face.finish.metres
        rows.append(np.hstack([face.points, face.normals, face.colors, face.light_uv, planar * bool(material.texture)]))
    table, indices = np.unique(np.vstack(rows).round(6), axis=0, return_inverse=True)
    mesh = Mesh(material)
    mesh.points, mesh.normals, mesh.colors, light_uvs, planar = np.split(table, (3, 6, 10, 12), axis=1)
    mesh.triangles, mesh.uv_sets = indices.reshape(-1, 3), [planar, light_uvs] if material.texture else [light_uvs]
    return mesh


def divide(mesh, triangles):
    """Cuts a mesh into compact parts, so that those out of view are not drawn."""
    if len(triangles) > LARGEST_PART:
        centres = mesh.points[triangles].mean(axis=1)
        order = centres[:, centres.std(axis=0).argmax()].argsort(kind="stable")
        for half in np.array_split(order, 2):
            yield from divide(mesh, triangles[np.sort(half)])
    elif len(triangles):
        used, indices = np.unique(triangles, return_inverse=True)
        part = Mesh(mesh.material)
        part.points, part.normals, part.colors = mesh.points[used], mesh.normals[used], mesh.colors[used]
        part.triangles, part.uv_sets = indices.reshape(-1, 3), [uvs[used] for uvs in mesh.uv_sets]
        yield part


def bake(rooms, samples):
    """Writes the lightmap and the light volume. Returns a node for each room, and the volume's node."""
    studio = Studio([lamp for room in rooms for lamp in room.lamps])
    faces = [face for room in rooms for face in faces_of(room)]
    add_shadow_casters(rooms)
    bake_lightmap(studio, faces, samples)
    light_trim(studio, rooms, samples * 8)
    volume = bake_volume(studio, rooms, samples * 4)

    groups = defaultdict(list)
    for face in faces:
        groups[face.room, face.finish].append(face)
    materials = {finish: Material(finish.name, texture=finish.write(), lightmap=LIGHTMAP) for _, finish in groups}
    nodes = []
    for room in rooms:
        meshes = [weld(group, materials[finish]) for (owner, finish), group in groups.items() if owner is room]
        nodes.append(node := Node(room.name))
        for mesh in (*meshes, Mesh(GLOW).add(room.trim).add(room.glow), room.glass):
            node.children += [Node(mesh.material.name, part) for part in divide(mesh, mesh.triangles)]
    return nodes, volume
