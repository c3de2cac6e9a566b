"""Poses in game coordinates. A rotation is Euler degrees (about Z, then X, then Y) or a mathutils Quaternion."""
from math import radians

import numpy as np
from mathutils import Euler, Quaternion


def quaternion(rot):
    return rot.copy() if isinstance(rot, Quaternion) else Euler([radians(a) for a in rot], "ZXY").to_quaternion()


def triple(value):
    return np.ones(3) * value


def transform(at=(0, 0, 0), rot=(0, 0, 0), scale=1):
    matrix = np.identity(4)
    matrix[:3, :3] = np.array(quaternion(rot).to_matrix()) * triple(scale)
    matrix[:3, 3] = at
    return matrix


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-20)


def move_points(matrix, points):
    return np.reshape(points, (-1, 3)) @ matrix[:3, :3].T + matrix[:3, 3]


def move_normals(matrix, normals):
    return unit(np.reshape(normals, (-1, 3)) @ np.linalg.inv(matrix[:3, :3]))
