"""Bakes daylight and lamplight with Cycles: into a lightmap, and at single points for trim and the light volume.

The sun is baked apart from the soft light, so that its shadows stay crisp while the noise of the rest is blurred.
"""
import bpy
import numpy as np
from mathutils import Vector

from kit.palette import to_linear
from kit.space import unit

from . import plan

SUN_COLOR = np.array([1.0, 0.72, 0.32])
SKY_COLOR = (0.68, 0.74, 0.86)
LAMP_COLOR = (1.0, 0.86, 0.66)
CEILING_COLOR = (1.0, 0.98, 0.96)
FILL_DOWN, FILL_UP = 1.4, 0.95  # watts for each square metre of a room
SHADOW_LIFT = np.array([0.19, 0.175, 0.185])
CONTACT_REACH = 0.5
BRIGHTEST = 1.5
PROBES_ACROSS = 512


def to_blender(points):
    return np.asarray(points, float)[..., [0, 2, 1]] * (-1, -1, 1)


def tone(soft, sun):
    """Display-space light from linear soft light and the share of sunlight."""
    light = (soft + SHADOW_LIFT + sun * SUN_COLOR) ** 0.56
    knee, room = 0.9, BRIGHTEST - 0.9
    return np.where(light < knee, light, knee + room * np.tanh((light - knee) / room))


def link(name, data):
    holder = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(holder)
    return holder


def add_light(kind, at, energy, color, **settings):
    light = bpy.data.lights.new(kind, kind)
    for key, value in {"energy": energy, "color": color, **settings}.items():
        setattr(light, key, value)
    holder = link(kind, light)
    holder.location = to_blender(at)
    return holder


def add_fill(room):
    """Two broad lights, one shining down and one up, that stand in for many more bounces."""
    width, depth = room.east - room.west, room.north - room.south
    for height, watts, turn in ((room.height - 0.15, FILL_DOWN, 0), (1.9, FILL_UP, np.pi)):
        light = add_light("AREA", (sum(room.xs) / 2, height, sum(room.zs) / 2), watts * (width + 1) * (depth + 1),
                          CEILING_COLOR, shape="RECTANGLE", size=width - 1.4, size_y=depth - 1.4)
        light.rotation_euler.x = turn
        yield light


def bounce_material():
    material = bpy.data.materials.new("Bounce")
    material.use_nodes = True
    nodes, links = material.node_tree.nodes, material.node_tree.links
    albedo, diffuse = nodes.new("ShaderNodeVertexColor"), nodes.new("ShaderNodeBsdfDiffuse")
    albedo.layer_name = "Albedo"
    links.new(albedo.outputs["Color"], diffuse.inputs["Color"])
    links.new(diffuse.outputs[0], nodes["Material Output"].inputs["Surface"])
    nodes.active = nodes.new("ShaderNodeTexImage")
    return material


def add_triangles(corners, colors, normals=None, uvs=None):
    """An object from arrays with a row of three corners for each triangle."""
    corners, colors = corners[:, ::-1].reshape(-1, 3), to_linear(np.clip(colors[:, ::-1].reshape(-1, 3), 0, 1))
    mesh = bpy.data.meshes.new("Triangles")
    mesh.from_pydata(to_blender(corners).tolist(), [], np.arange(len(corners)).reshape(-1, 3).tolist())
    muted = 0.55 * colors + 0.35 * colors.mean(axis=1, keepdims=True) + 0.04
    layer = mesh.color_attributes.new("Albedo", "FLOAT_COLOR", "POINT")
    layer.data.foreach_set("color", np.pad(muted, ((0, 0), (0, 1)), constant_values=1).ravel())
    if uvs is not None:
        mesh.uv_layers.new().data.foreach_set("uv", uvs[:, ::-1].ravel())
    if normals is not None:
        mesh.use_auto_smooth = True
        mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
        mesh.normals_split_custom_set_from_vertices(to_blender(unit(normals[:, ::-1].reshape(-1, 3))).tolist())
    mesh.materials.append(bounce_material())
    return link("Triangles", mesh)


class Studio:
    """The Cycles scene. Whatever `add_triangles` makes afterwards casts shadows and bounces light in it."""

    def __init__(self, lamps):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.scene = bpy.context.scene
        self.scene.render.engine = "CYCLES"
        cycles = self.scene.cycles
        cycles.use_denoising = cycles.use_adaptive_sampling = False
        cycles.max_bounces = cycles.diffuse_bounces = 3
        cycles.sample_clamp_indirect = 4
        self.scene.world = bpy.data.worlds.new("Sky")
        self.scene.world.light_settings.distance = CONTACT_REACH
        self.sun = add_light("SUN", (0, 0, 0), np.pi, (1, 1, 1), angle=0.012)
        self.sun.rotation_euler = Vector(to_blender(plan.TOWARDS_SUN)).to_track_quat("Z", "Y").to_euler()
        self.lamps = [add_light("POINT", lamp.at, lamp.watts, LAMP_COLOR, shadow_soft_size=0.1) for lamp in lamps]
        self.lamps += [light for room in (plan.DINING, plan.KITCHEN, plan.STOCK) for light in add_fill(room)]

    def bake(self, target, size, samples, kind):
        """An RGB picture on the target's uvs of one kind: "soft" light, "sun", or "openness" to all directions."""
        sunlight = kind == "sun"
        self.sun.hide_render = not sunlight
        for lamp in self.lamps:
            lamp.hide_render = sunlight
        self.scene.world.color = (0, 0, 0) if sunlight else SKY_COLOR
        self.scene.cycles.samples = samples
        image = bpy.data.images.new("Light", *size, alpha=True, float_buffer=True)
        image.generated_color = (0, 0, 0, 0)
        target.data.materials[0].node_tree.nodes.active.image = image
        for each in self.scene.objects:
            each.select_set(each == target)
        bpy.context.view_layer.objects.active = target
        bpy.ops.object.bake(type="AO" if kind == "openness" else "DIFFUSE", margin=0, use_clear=False,
                            pass_filter={"DIRECT"} if sunlight else {"DIRECT", "INDIRECT"})
        pixels = np.empty(size[0] * size[1] * 4, np.float32)
        image.pixels.foreach_get(pixels)
        return pixels.reshape(size[1], size[0], 4)[..., :3]

    def probe(self, points, normals, samples):
        """The soft light and the sunlight at points, each measured on a speck that owns one texel."""
        count, normals = len(points), unit(normals)
        size = (PROBES_ACROSS, count // PROBES_ACROSS + 1)
        across = unit(np.cross(normals, (0.31, 0.53, 0.79)))
        shape = np.array([(-0.45, -0.4), (0.45, -0.4), (0.02, 0.45)])
        offsets = shape[:, :1] * across[:, None] + shape[:, 1:] * np.cross(normals, across)[:, None]
        corners = (points + normals * 0.012)[:, None] + offsets * 0.004
        texels = np.stack([np.arange(count) % PROBES_ACROSS, np.arange(count) // PROBES_ACROSS], axis=1) + 0.5
        specks = add_triangles(corners, np.ones_like(corners), uvs=(texels[:, None] + shape) / size)
        soft, sun = (self.bake(specks, size, rays, kind).reshape(-1, 3)[:count]
                     for rays, kind in ((samples, "soft"), (4, "sun")))
        bpy.data.objects.remove(specks)
        return soft, sun
