"""Writes node trees as binary glTF and reads them back. The file's X axis is the game's, negated."""
import json
import struct

import numpy as np
from mathutils import Quaternion

from .mesh import Mesh
from .node import PALETTE, Material, Node
from .palette import rgb, to_display, to_linear
from .paths import ASSETS, writable
from .space import quaternion, triple, unit

MIRROR = np.array([-1, 1, 1])
COMPONENTS = {5121: "u1", 5123: "<u2", 5125: "<u4", 5126: "<f4"}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
VERTICES, INDICES = 34962, 34963


def _plain(value):
    """The value as tidy JSON data."""
    if isinstance(value, dict):
        return {key: _plain(each) for key, each in value.items()}
    if isinstance(value, (str, bool, int)):
        return value
    return [_plain(each) for each in value] if hasattr(value, "__len__") else round(float(value), 6) + 0.0


def _file_value(path, value):
    if path == "rotation":
        turn = quaternion(value).normalized()
        return np.array([turn.x, -turn.y, -turn.z, turn.w])
    return triple(value) * (MIRROR if path == "translation" else 1)


class _Writer:
    def __init__(self, root):
        self.document = {"asset": {"version": "2.0", "generator": "Griddle & Till art kit"}, "scene": 0}
        self.data, self.written = bytearray(), {}
        self.matrices = dict(list(root.walk())[1:])
        self.numbers = {node: number for number, node in enumerate(self.matrices)}

    def append(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def once(self, table, key, make):
        if (table, key) not in self.written:
            self.written[table, key] = self.append(table, make())
        return self.written[table, key]

    def view(self, data, target=None):
        entry = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(data)}
        self.data += data + bytes(-len(data) % 4)
        return self.append("bufferViews", {**entry, "target": target} if target else entry)

    def accessor(self, values, component=5126, target=None, limits=False, **more):
        values = np.asarray(values).astype(COMPONENTS[component]).reshape(len(values), -1)
        kind = next(name for name, width in WIDTHS.items() if width == values.shape[1])
        if limits:
            more.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        view = self.view(values.tobytes(), target)
        return self.append("accessors", {"bufferView": view, "componentType": component, "count": len(values),
                                         "type": kind, **more})

    def material(self, material):
        surface = {"baseColorFactor": _plain([*to_linear(rgb(material.color)), material.alpha]), "metallicFactor": 0}
        if material.texture:
            with open(material.texture, "rb") as file:
                image = self.append("images", {"bufferView": self.view(file.read()), "mimeType": "image/png"})
            surface["baseColorTexture"] = {"index": self.append("textures", {"source": image})}
        entry = {"name": material.name, "pbrMetallicRoughness": surface}
        if material.alpha < 1:
            entry["alphaMode"] = "BLEND"
        return {**entry, "extras": _plain(material.extras)} if material.extras else entry

    def skin_attributes(self, mesh, bones):
        names = [bone.name for bone in bones]
        joints, weights = np.zeros((len(mesh.points), 4)), np.zeros((len(mesh.points), 4))
        for vertex, influences in enumerate(mesh.weights):
            strongest = sorted((pair for pair in influences.items() if pair[1] > 0), key=lambda pair: -pair[1])
            for slot, (name, weight) in enumerate(strongest[:4]):
                joints[vertex, slot], weights[vertex, slot] = names.index(name), weight
        return {"JOINTS_0": self.accessor(joints, 5121, VERTICES),
                "WEIGHTS_0": self.accessor(weights / weights.sum(axis=1, keepdims=True), 5126, VERTICES)}

    def primitive(self, mesh, bones):
        colors = np.clip(mesh.colors, 0, 1)
        colors[:, :3] = to_linear(colors[:, :3])
        attributes = {"POSITION": self.accessor(mesh.points * MIRROR, 5126, VERTICES, limits=True),
                      "NORMAL": self.accessor(unit(mesh.normals) * MIRROR, 5126, VERTICES),
                      "COLOR_0": self.accessor((colors * 65535).round(), 5123, VERTICES, normalized=True)}
        for number, uvs in enumerate(mesh.uv_sets):
            attributes[f"TEXCOORD_{number}"] = self.accessor(uvs, 5126, VERTICES)
        if bones:
            attributes.update(self.skin_attributes(mesh, bones))
        material = mesh.material or PALETTE
        indices = self.accessor(mesh.triangles[:, ::-1].ravel(), 5123 if len(colors) < 65535 else 5125, INDICES)
        return {"attributes": attributes, "indices": indices,
                "material": self.once("materials", material, lambda: self.material(material))}

    def skin(self, bones):
        mirror = np.diag([-1, 1, 1, 1])
        inverses = [(mirror @ np.linalg.inv(self.matrices[bone]) @ mirror).T.round(7) for bone in bones]
        return {"joints": [self.numbers[bone] for bone in bones], "inverseBindMatrices": self.accessor(inverses)}

    def node(self, node):
        entry = {"name": node.name}
        for path, value, rest in (("translation", node.at, 0), ("rotation", node.rot, (0, 0, 0, 1)),
                                  ("scale", node.scale, 1)):
            if not np.allclose(_file_value(path, value), rest):
                entry[path] = _plain(_file_value(path, value))
        meshes = tuple(mesh for mesh in node.meshes if len(mesh.triangles))
        if meshes:
            entry["mesh"] = self.once("meshes", meshes,
                                      lambda: {"primitives": [self.primitive(mesh, node.skin) for mesh in meshes]})
        if node.skin:
            entry["skin"] = self.once("skins", tuple(node.skin), lambda: self.skin(node.skin))
        if node.children:
            entry["children"] = [self.numbers[child] for child in node.children]
        return {**entry, "extras": _plain(node.extras)} if node.extras else entry

    def clip(self, clip):
        samplers, channels = [], []
        for node, path, keys in clip.tracks:
            values = [_file_value(path, value) for value in keys.values()]
            for i in range(1, len(values)):
                if path == "rotation" and values[i] @ values[i - 1] < 0:
                    values[i] = -values[i]
            channels.append({"sampler": len(samplers), "target": {"node": self.numbers[node], "path": path}})
            samplers.append({"input": self.accessor(list(keys), limits=True), "output": self.accessor(values)})
        return {"name": clip.name, "samplers": samplers, "channels": channels}

    def bytes(self):
        if self.data:
            self.document["buffers"] = [{"byteLength": len(self.data)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text
        if self.data:
            body += struct.pack("<I4s", len(self.data), b"BIN") + self.data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body


def save(root, name, clips=()):
    """Writes assets/models/NAME.glb. The root's extras go to the scene; its own mesh becomes a node "Mesh"."""
    scene = Node(root.name)
    scene.children = ([Node("Mesh", root.meshes)] if root.meshes else []) + root.children
    writer = _Writer(scene)
    for node in writer.numbers:
        writer.append("nodes", writer.node(node))
    for clip in clips:
        writer.append("animations", writer.clip(clip))
    entry = {"nodes": [writer.numbers[child] for child in scene.children]}
    writer.append("scenes", {**entry, "extras": _plain(root.extras)} if root.extras else entry)
    writable(ASSETS / "models" / f"{name}.glb").write_bytes(writer.bytes())


class _Reader:
    def __init__(self, data):
        length, = struct.unpack_from("<I", data, 12)
        self.document, self.data = json.loads(data[20:20 + length]), data[28 + length:]

    def array(self, number):
        accessor = self.document["accessors"][number]
        start = self.document["bufferViews"][accessor["bufferView"]].get("byteOffset", 0)
        values = np.frombuffer(self.data, COMPONENTS[accessor["componentType"]],
                               accessor["count"] * WIDTHS[accessor["type"]], start + accessor.get("byteOffset", 0))
        values = values.reshape(accessor["count"], -1)
        return values / np.iinfo(values.dtype).max if accessor.get("normalized") else values

    def mesh(self, primitive):
        entry, attributes = self.document["materials"][primitive["material"]], primitive["attributes"]
        *color, alpha = entry.get("pbrMetallicRoughness", {}).get("baseColorFactor", (1, 1, 1, 1))
        mesh = Mesh(Material(entry["name"], to_display(np.array(color)), alpha, **entry.get("extras", {})))
        mesh.points, mesh.normals = (self.array(attributes[key]) * MIRROR for key in ("POSITION", "NORMAL"))
        mesh.colors = np.array(self.array(attributes["COLOR_0"]), float)
        mesh.colors[:, :3] = to_display(mesh.colors[:, :3])
        mesh.triangles = self.array(primitive["indices"]).reshape(-1, 3)[:, ::-1].astype(int)
        mesh.weights = [None] * len(mesh.points)
        return mesh

    def node(self, number):
        entry = self.document["nodes"][number]
        x, y, z, w = entry.get("rotation", (0, 0, 0, 1))
        primitives = self.document["meshes"][entry["mesh"]]["primitives"] if "mesh" in entry else []
        node = Node(entry["name"], [self.mesh(each) for each in primitives],
                    MIRROR * entry.get("translation", 0), Quaternion((w, x, -y, -z)), entry.get("scale", 1))
        node.extras = entry.get("extras", {})
        node.children = [self.node(child) for child in entry.get("children", [])]
        if "model" in node.extras:
            node.children += load(node.extras.pop("model")).children
        return node


def load(name):
    """Reads assets/models/NAME.glb in its rest pose, nested models included, without uvs, skins or clips."""
    reader = _Reader((ASSETS / "models" / f"{name}.glb").read_bytes())
    scene, root = reader.document["scenes"][0], Node(name)
    root.extras, root.children = scene.get("extras", {}), [reader.node(number) for number in scene["nodes"]]
    return root
