"""The tree that a model file holds: nodes, their materials and their clips."""
import numpy as np

from .palette import WHITE
from .space import move_points, transform


class Material:
    """`texture` is the path of a PNG file, used on the first uv set. Other keywords become extras."""

    def __init__(self, name, color=WHITE, alpha=1.0, texture=None, **extras):
        self.name, self.color, self.alpha, self.texture, self.extras = name, color, alpha, texture, extras


PALETTE = Material("Palette")
GLOW = Material("Glow", unlit=True)
GLASS = Material("Glass", alpha=0.3)


class Node:
    """`mesh` is a Mesh or a list of them, one for each material. Other keywords become extras.

    The root of a tree stands for the file's scene. `skin` lists the bone nodes that the meshes' weights name.
    """

    def __init__(self, name, mesh=None, at=(0, 0, 0), rot=(0, 0, 0), scale=1, skin=None, **extras):
        self.name, self.at, self.rot, self.scale, self.skin, self.extras = name, at, rot, scale, skin, extras
        self.meshes = [] if mesh is None else list(mesh) if isinstance(mesh, (list, tuple)) else [mesh]
        self.children = []

    def add(self, node):
        self.children.append(node)
        return node

    def child(self, name, mesh=None, **options):
        return self.add(Node(name, mesh, **options))

    def matrix(self):
        return transform(self.at, self.rot, self.scale)

    def walk(self, parent=np.identity(4), hidden=True):
        """Yields this node and its descendants, each with its matrix; hidden=False skips inactive branches."""
        matrix = parent @ self.matrix()
        yield self, matrix
        for child in self.children:
            if hidden or not child.extras.get("hidden"):
                yield from child.walk(matrix, hidden)

    def find(self, name):
        return next(node for node, _ in self.walk() if node.name == name)

    def bounds(self):
        """The corners of the visible meshes' box, in this node's own coordinates."""
        nodes = self.walk(np.linalg.inv(self.matrix()), hidden=False)
        points = np.vstack([move_points(matrix, mesh.points) for node, matrix in nodes for mesh in node.meshes])
        return points.min(axis=0), points.max(axis=0)

    def fit(self, kind="solid", margin=0.0):
        """Gives the node a "solid" or "trigger" box around what it shows."""
        low, high = self.bounds()
        self.extras[kind] = [*(low + high) / 2, *(high - low + 2 * np.array(margin))]
        return self

    def collider(self, size, at, kind="solid", name="Collider", **options):
        """Adds a child that is only a box."""
        return self.child(name, at=at, **{kind: [0, 0, 0, *size]}, **options)


class Clip:
    """A named animation. Keys are {seconds: value} in the node's parent's coordinates, joined linearly."""

    def __init__(self, name):
        self.name, self.tracks = name, []

    def move(self, node, keys):
        return self._track(node, "translation", keys)

    def rotate(self, node, keys):
        return self._track(node, "rotation", keys)

    def resize(self, node, keys):
        return self._track(node, "scale", keys)

    def _track(self, node, path, keys):
        self.tracks.append((node, path, dict(sorted(dict(keys).items()))))
        return self
