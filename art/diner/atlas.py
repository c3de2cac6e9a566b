"""Lays flat charts out in one lightmap, and smooths baked light without letting it cross from chart to chart."""
from collections import defaultdict
from dataclasses import dataclass

import numpy as np

PADDING = 2
PLANE_AXES = {0: [2, 1], 1: [0, 2], 2: [0, 1]}


@dataclass
class Chart:
    faces: list
    axes: list
    low: np.ndarray
    extent: np.ndarray
    density: float
    x: int = 0
    y: int = 0
    width: int = 0
    height: int = 0

    @property
    def window(self):
        """The chart's texels with their padding, as an index into a picture."""
        return np.s_[self.y - PADDING:self.y + self.height + PADDING, self.x - PADDING:self.x + self.width + PADDING]


def facing(face):
    """The axis that a face looks along most, and whether it looks up that axis. Even bevels go with the top."""
    axis = int(np.argmax(np.abs(face.normal) * (1.0, 1.02, 1.01)))
    return axis, bool(face.normal[axis] > 0)


def islands(faces):
    """Splits faces into groups that face the same way and are joined by edges."""
    parent = list(range(len(faces)))

    def root(index):
        while parent[index] != index:
            parent[index] = index = parent[parent[index]]
        return index

    owners = {}
    for index, face in enumerate(faces):
        corners = [tuple(point) for point in np.round(face.points, 4)]
        for edge in zip(corners, corners[1:] + corners[:1]):
            other = owners.setdefault((frozenset(edge), facing(face), face.density), index)
            parent[root(index)] = root(other)
    groups = defaultdict(list)
    for index, face in enumerate(faces):
        groups[root(index)].append(face)
    return groups.values()


def make_chart(faces):
    axes = PLANE_AXES[facing(faces[0])[0]]
    points = np.concatenate([face.points for face in faces])
    if np.ptp(points[:, axes[1]]) > np.ptp(points[:, axes[0]]):
        axes = axes[::-1]
    flat = points[:, axes]
    return Chart(faces, axes, flat.min(axis=0), np.maximum(np.ptp(flat, axis=0), 1e-5), faces[0].density)


def shelve(charts, size, scale):
    """Places the charts in rows, tallest first. False when they do not fit."""
    for chart in charts:
        texels = np.clip(np.ceil(chart.extent * chart.density * scale), 2, size[0] - 2 * PADDING)
        chart.width, chart.height = (int(count) for count in texels)
    shelves, top = [], 0
    for chart in sorted(charts, key=lambda chart: -chart.height):
        width = chart.width + 2 * PADDING
        shelf = next((shelf for shelf in shelves if shelf[0] + width <= size[0]), None)
        if shelf is None:
            shelves.append(shelf := [0, top])
            top += chart.height + 2 * PADDING
        chart.x, chart.y = shelf[0] + PADDING, shelf[1] + PADDING
        shelf[0] += width
    return top <= size[1]


def unwrap(faces, size):
    """Gives every face its `light_uv` in a picture of (width, height), as densely as fits, and returns the charts."""
    charts = [make_chart(group) for group in islands(faces)]
    scale = 1.5
    while not shelve(charts, size, scale):
        scale *= 0.98
    print(f"lightmap: {len(charts)} charts at {scale:.2f} of the density asked for")
    for chart in charts:
        for face in chart.faces:
            within = (face.points[:, chart.axes] - chart.low) / chart.extent
            face.light_uv = (within * (chart.width, chart.height) + (chart.x, chart.y)) / size
    return charts


def gaussian(picture, sigma):
    for axis in (0, 1):
        steps = np.arange(picture.shape[axis], dtype=np.float32)
        kernel = np.exp(-0.5 * ((steps[:, None] - steps) / sigma) ** 2)
        kernel[kernel < 1e-12] = 0
        picture = np.moveaxis(np.tensordot(kernel, picture, (1, axis)), 0, axis)
    return picture


def smooth(light, valid, charts, sigma):
    """Blurs each chart's valid texels, and spreads them over its other texels and its padding."""
    result = np.zeros_like(light)
    for chart in charts:
        weight = valid[chart.window][..., None].astype(np.float64)
        weighted = np.concatenate([light[chart.window] * weight, weight], axis=2)
        total = gaussian(weighted, sigma) + 1e-5 * gaussian(weighted, 3.0) + 1e-12 * weighted.sum(axis=(0, 1))
        result[chart.window] = total[..., :3] / np.maximum(total[..., 3:], 1e-30)
    return result
