"""Pictures of node trees, shaded much as the game shades them: previews, contact sheets and icons."""
from math import radians, tan

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from .glb import load
from .mesh import Mesh
from .node import PALETTE
from .palette import INK, WHITE, rgb
from .paths import ASSETS, OUT, writable
from .space import transform, unit

BACKDROP = "#8FA3B0"
SUPERSAMPLING = 2


def _flatten(root, parent=np.identity(4)):
    """Yields (placed and tinted mesh, material) for all that is visible, nested models included."""
    for node, matrix in root.walk(parent, hidden=False):
        if "model" in node.extras and (ASSETS / "models" / f"{node.extras['model']}.glb").exists():
            yield from _flatten(load(node.extras["model"]), matrix)
        for mesh in node.meshes:
            material = mesh.material or PALETTE
            placed = Mesh().add(mesh, tint=rgb(node.extras.get("color", WHITE)) * rgb(material.color))
            yield placed.apply(matrix), material


def _rasterise(mesh, screen, nearness, depth):
    """For each pixel, the nearest front-facing triangle (or -1) and its corners' weights. Updates `depth`."""
    height, width = depth.shape
    owner, weights = np.full(depth.shape, -1), np.zeros((height, width, 3))
    corners, near = screen[mesh.triangles], nearness[mesh.triangles]
    areas = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    lows = np.clip(np.floor(corners.min(axis=1)), 0, (width, height)).astype(int)
    highs = np.clip(np.ceil(corners.max(axis=1)), 0, (width, height)).astype(int)
    for number in np.flatnonzero((areas > 1e-9) & (near > 0).all(axis=1) & (highs > lows).all(axis=1)):
        (left, top), (right, bottom), (a, b, c) = lows[number], highs[number], corners[number]
        x, y = np.arange(left, right) + 0.5, np.arange(top, bottom)[:, None] + 0.5
        shares = np.stack([(q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
                           for p, q in ((b, c), (c, a), (a, b))], axis=-1) * near[number] / areas[number]
        window, total = np.s_[top:bottom, left:right], shares.sum(axis=-1)
        seen = (shares >= -1e-9).all(axis=-1) & (total > depth[window])
        depth[window][seen], owner[window][seen] = total[seen], number
        weights[window][seen] = shares[seen] / total[seen, None]
    return owner, weights


def _shade(mesh, material, owner, weights, view):
    def blend(values):
        return (values[mesh.triangles[owner]] * weights[:, :, None]).sum(axis=1)

    colors, normals = blend(mesh.colors), unit(blend(mesh.normals))
    if material.extras.get("unlit"):
        return colors[:, :3]
    key = unit(view @ (-0.45, 0.6, -0.65))
    light = 0.8 + 0.14 * normals[:, 1] + 0.17 * (normals @ key)
    highlight = np.maximum(normals @ unit(key - view[:, 2]), 0) ** 40 * colors[:, 3] * 0.4
    return colors[:, :3] * light[:, None] + highlight[:, None]


def _batches(root):
    """One mesh for each kind of material, the see-through ones last."""
    batches = {}
    for mesh, material in _flatten(root):
        batches.setdefault((-material.alpha, bool(material.extras.get("unlit"))), Mesh(material)).add(mesh)
    return [batches[key] for key in sorted(batches)]


def render(root, size=(512, 512), yaw=25, pitch=25, eye=None, target=None, fov=65, fill=0.92):
    """A transparent picture. It frames the model from its front, turned by `yaw` and from `pitch` degrees above,
    unless `eye` and `target` place the camera."""
    batches = _batches(root)
    points, framed = np.vstack([mesh.points for mesh in batches]), eye is None
    if framed:
        view = transform(rot=(pitch, 180 + yaw, 0))[:3, :3]
        eye = (points.min(axis=0) + points.max(axis=0)) / 2 - view[:, 2] * 2.5 * np.linalg.norm(points.ptp(axis=0))
    else:
        forward = unit(np.subtract(target, eye))
        right = unit(np.cross((0, 1, 0), forward))
        view = np.stack([right, np.cross(forward, right), forward], axis=1)

    def project(world):
        local = (world - eye) @ view
        nearness = 1 / np.where(local[:, 2] > 0.01, local[:, 2], -1)
        return local[:, :2] * (1, -1) * nearness[:, None], nearness

    pixels = np.array(size) * SUPERSAMPLING
    middle, zoom = 0, pixels[1] / 2 / tan(radians(fov / 2))
    if framed:
        flat = project(points)[0]
        middle, zoom = (flat.min(axis=0) + flat.max(axis=0)) / 2, (pixels / flat.ptp(axis=0)).min() * fill
    depth, picture = np.zeros(pixels[::-1]), np.zeros((*pixels[::-1], 4))
    for mesh in batches:
        flat, nearness = project(mesh.points)
        owner, weights = _rasterise(mesh, (flat - middle) * zoom + pixels / 2, nearness, depth)
        seen, alpha = owner >= 0, mesh.material.alpha
        colors = np.clip(_shade(mesh, mesh.material, owner[seen], weights[seen], view), 0, 1)
        picture[seen] = picture[seen] * (1 - alpha) + np.pad(colors, ((0, 0), (0, 1)), constant_values=1) * alpha
    return Image.fromarray((picture * 255).round().astype("u1"), "RGBa").resize(size, Image.BOX).convert("RGBA")


def contact_sheet(pictures, name, columns=4):
    """Writes {label: picture} side by side as art/out/NAME.png."""
    width, height = (max(picture.size[axis] for picture in pictures.values()) for axis in (0, 1))
    columns = min(columns, len(pictures))
    sheet = Image.new("RGBA", (width * columns, height * -(-len(pictures) // columns)), BACKDROP)
    for number, (label, picture) in enumerate(pictures.items()):
        corner = (number % columns * width, number // columns * height)
        sheet.alpha_composite(picture, corner)
        ImageDraw.Draw(sheet).text((corner[0] + 4, corner[1] + 2), label, INK)
    sheet.save(writable(OUT / f"{name}.png"))


def preview(root, name, size=(900, 700), **camera):
    """Writes one view as art/out/NAME.png."""
    contact_sheet({name: render(root, size, **camera)}, name)


def icon(root, size=160, outline=5, brightness=1.06, **camera):
    """A bright picture with an ink outline, for the interface."""
    large = render(root, (size * 2, size * 2), fill=1 - (2 * outline + 4) / size, **camera)
    pixels = np.array(large, float)
    pixels[..., :3] = 255 * np.minimum(pixels[..., :3] / 255 * brightness, 1)
    distance = ndimage.distance_transform_edt(pixels[..., 3] < 128)
    result = Image.new("RGBA", large.size, INK)
    result.putalpha(Image.fromarray((np.clip(outline * 2 + 0.5 - distance, 0, 1) * 255).astype("u1")))
    result.alpha_composite(Image.fromarray(pixels.astype("u1")))
    return result.resize((size, size), Image.LANCZOS)
