"""The settings of the developer scenes: the showroom of level props and the drop prototype's workbench."""
import numpy as np
from PIL import Image

from _furniture import FACE_UP, LIE_ALONG_Z, canvas, cupboard, disc, facing, interactive, pad, panel
from kit import ASSETS, GLASS, GLOW, Clip, Material, Mesh, Node, occlude, rounded_rectangle, save
from kit.palette import (CARDBOARD, CHROME, CREAM, INK, LETTUCE, MUSTARD, STEEL, TEAL, TOMATO, WHITE, WOOD, mix, rgb,
                         shade)
from kit.paths import writable

WEST, EAST, SOUTH, NORTH = -4.5, 4.5, -3, 5
WALL_HEIGHT = 3.1
DOOR = (1.1, 2.1)
END_DOOR_X = 0.3
CRATE = 0.24


def finish(root, clips=(), **shading):
    occlude(root, **{"reach": 0.2, "strength": 0.3, **shading})
    save(root, f"developer/{root.name}", clips)


def tiles(mesh, west, east, south, north, side=0.5):
    for column, x in enumerate(np.arange(west, east, side)):
        for row, z in enumerate(np.arange(south, north, side)):
            color = mix(CREAM, TEAL, 0.3) if (row + column) % 2 else shade(CREAM, 0.92)
            mesh.quad((side, side), (x + side / 2, 0, z + side / 2), rot=FACE_UP, color=color)


def wall(root, start, end, bottom=0.0):
    """From one (x, z) to another; it faces to the right of that way. Its collider reaches the lid."""
    way = np.subtract(end, start)
    length, (x, z) = np.hypot(*way), np.add(start, end) / 2
    yaw = np.degrees(np.arctan2(-way[1], way[0])) + 180
    face = facing(Mesh(), (length, WALL_HEIGHT - bottom), (0, (WALL_HEIGHT + bottom) / 2, 0), color=CREAM)
    face.box((length, 0.14, 0.12), (0, WALL_HEIGHT, 0), color=TOMATO)
    if not bottom:
        face.quad((length, 1), (0, 0.5, 0.005), color=TEAL)
        face.box((length, 0.06, 0.03), (0, 1, 0), color=MUSTARD)
    root.meshes[0].add(face, (x, 0, z), (0, yaw, 0))
    root.child("Wall", at=(x, 0, z), rot=(0, yaw, 0), solid=[0, (8 + bottom) / 2, -0.1, length, 8 - bottom, 0.2])


def court():
    root = Node("showroom", Mesh())
    tiles(root.meshes[0], WEST, EAST, SOUTH, NORTH)
    left, right = END_DOOR_X - DOOR[0] / 2, END_DOOR_X + DOOR[0] / 2
    tiles(root.meshes[0], -0.5, 1, NORTH, NORTH + 2.5)
    corners = [(right, NORTH), (EAST, NORTH), (EAST, SOUTH), (WEST, SOUTH), (WEST, NORTH), (left, NORTH),
               (left, NORTH + 2.5), (right, NORTH + 2.5)]
    for start, end in zip(corners, corners[1:] + corners[:1]):
        wall(root, start, end)
    wall(root, (left, NORTH), (right, NORTH), DOOR[1])
    root.collider((10, 1, 12), (0, -0.5, 2), name="Floor", tag="Surface")
    root.collider((10, 1, 12), (0, 8.5, 2), name="Lid")
    root.child("StartSpawn", at=(0.3, 0, -1))
    return root


def exhibit(root, name, x, z, yaw, sign_height=2.05):
    """A group that faces +Z, below its sign."""
    size = (1.4, 0.66)
    board = Mesh().extrude(rounded_rectangle(size[0] + 0.08, size[1] + 0.08, 0.07), 0.05, (0, sign_height, 0.024),
                           bevel=0.01, color=TOMATO)
    node = root.child(name, board, at=(x, 0, z), rot=(0, yaw, 0))
    node.meshes.append(panel(Mesh(GLOW), size, (0, sign_height, 0.052), 0.04, color=CREAM))
    canvas(node, "Sign", size, (0, sign_height, 0.052))
    return node


def floor_pad(parent, name, at, color):
    mesh = Mesh().lathe([(0.36, 0), (0.34, 0.025), (0.28, 0.025)], sides=20, color=INK)
    disc(mesh, 0.28, (0, 0.025, 0), 20, rot=FACE_UP, color=color)
    return parent.child(name, mesh, at=at, trigger=[0, 0.5, 0, 0.4, 1, 0.4], layer="Zone")


def plinth(parent, x, z, height=0.9):
    profile = [(0.22, 0), (0.22, 0.08), (0.15, 0.14), (0.15, height - 0.12), (0.22, height - 0.06), (0.22, height),
               (0, height)]
    parent.meshes[0].lathe(profile, (x, 0, z), 14, color=CREAM, gloss=0.3, smooth=30)
    parent.collider((0.4, height, 0.4), (x, height / 2, z))
    return x, height, z


def trophy():
    mesh = Mesh().box((0.16, 0.06, 0.16), (0, 0.03, 0), bevel=0.01, color=INK)
    mesh.lathe([(0.06, 0.06), (0.02, 0.09), (0.02, 0.16), (0.09, 0.22), (0.11, 0.36), (0.09, 0.36), (0, 0.24)],
               color=MUSTARD, gloss=1)
    for side in (-1, 1):
        mesh.tube([(0.1 * side, 0.33, 0), (0.17 * side, 0.32, 0), (0.15 * side, 0.24, 0), (0.08 * side, 0.21, 0)],
                  0.012, color=MUSTARD, gloss=1)
    return mesh


def door_leaf(color):
    """Its hinge is at the origin, and it reaches along +X."""
    width, height = DOOR
    mesh = Mesh().box((width, height, 0.06), (width / 2, height / 2, 0), bevel=0.012, color=color, gloss=0.3)
    pad(mesh, (width - 0.3, 0.65), 0.015, (width / 2, 0.55, 0.03), color=mix(color, CREAM, 0.25))
    mesh.cylinder(0.23, 0.08, (width / 2, 1.55, 0), 16, rot=LIE_ALONG_Z, color=CHROME, gloss=1)
    disc(mesh, 0.19, (width / 2, 1.55, 0.042), 16, color="#9ED8F0", gloss=1)
    return mesh.sphere(0.04, (width - 0.1, 1.05, 0.06), color=MUSTARD, gloss=1)


def door_frame(mesh):
    for side in (-1, 1):
        mesh.box((0.1, DOOR[1], 0.1), (side * (DOOR[0] / 2 + 0.04), DOOR[1] / 2, 0), bevel=0.012, color=WOOD)
    mesh.box((DOOR[0] + 0.24, 0.1, 0.12), (0, DOOR[1] + 0.04, 0), bevel=0.012, color=WOOD)


def end_door():
    root = Node("end_door")
    width, height = DOOR
    leaf = root.child("Leaf", door_leaf(TOMATO), at=(-width / 2, 0, -0.04),
                      solid=[width / 2, height / 2, 0, width, height, 0.06])
    finish(root, [Clip("Open").rotate(leaf, {0: (0, 0, 0), 0.2: (0, 15, 0), 0.6: (0, 78, 0), 0.9: (0, 88, 0)})])


def push_button():
    root = Node("push_button", trigger=[0, 0, 0.1, 0.4, 0.4, 0.3], layer="Interactive")
    dome = Mesh().lathe([(0.08, 0), (0.08, 0.05), (0.05, 0.075), (0, 0.085)], sides=16, rot=LIE_ALONG_Z,
                        color=shade(LETTUCE, 0.6), gloss=0.8)
    cap = root.child("Cap", dome, at=(0, 0, 0.04))
    root.child("Plate", Mesh().box((0.26, 0.26, 0.05), (0, 0, 0.025), bevel=0.02, color=MUSTARD, gloss=0.4))
    finish(root, [Clip("Press").move(cap, {0: cap.at, 0.08: (0, 0, 0.005)})], reach=0.03)


def mirror(node):
    middle = 1.62
    for side in (-1, 1):
        node.meshes[0].cylinder(0.035, 2.4, (side * 0.55, 1.2, -0.04), 8, color=WOOD)
        node.collider((0.07, 2.4, 0.07), (side * 0.55, 1.2, -0.04))
    for y in (middle - 0.5, middle + 0.5):
        node.meshes[0].box((1.1, 0.05, 0.05), (0, y, -0.04), color=WOOD)
    node.child("Glass", Mesh(GLASS).quad((1.1, 1), color="#BFE6F5", two_sided=True), at=(0, middle, -0.04)).fit(
        margin=0.02)
    camera = Mesh().box((0.16, 0.16, 0.22), bevel=0.02, color=INK)
    camera.cylinder(0.04, 0.08, (0, 0, 0.15), top_radius=0.07, rot=LIE_ALONG_Z, color=STEEL, gloss=1)
    for z in (-0.06, 0.06):
        camera.cylinder(0.065, 0.05, (0, 0.13, z), rot=(0, 0, 90), color=TOMATO)
    node.child("Reflection", camera, at=(0, middle, -1))


def relay(node):
    x, y, z = plinth(node, 0, 0.35)
    node.meshes[0].cylinder(0.07, 0.1, (x, y + 0.05, z), color=STEEL, gloss=1)
    node.meshes[0].sphere(0.15, (x, y + 0.23, z), 14, 8, color="#8A8FA3", gloss=0.8)
    node.child("Light", Mesh(GLOW).sphere(0.16, sides=14, rings=8, color="#FFE066"), at=(x, y + 0.23, z), hidden=True)
    floor_pad(node, "Pad", (0, 0, 1.4), MUSTARD)


def delayed_loop(node):
    pot = Mesh().lathe([(0.13, 0), (0.17, 0.03), (0.17, 0.2), (0.19, 0.21), (0.15, 0.21), (0.15, 0.16)], sides=14,
                       color=TOMATO, gloss=0.8)
    disc(pot, 0.155, (0, 0.17, 0), 14, rot=FACE_UP, color=MUSTARD, gloss=1)
    pot.box((0.48, 0.02, 0.06), (0, 0.14, 0), bevel=0.008, color=INK)
    node.child("Pot", pot, at=plinth(node, 0, 0.35))


def ending(node):
    door_frame(node.meshes[0])
    node.child("EndDoor", model="developer/end_door")
    node.child("Button", at=(-0.95, 1.3, 0), model="developer/push_button")
    floor_pad(node, "Pad", (0, 0, -1.1), MUSTARD)
    node.child("Trophy", trophy(), at=plinth(node, 0, -2.2))


def plain_door(node):
    door_frame(node.meshes[0])
    leaf = Mesh().add(door_leaf(TEAL), (-DOOR[0] / 2, 0, 0.01))
    interactive(node, "Leaf", (0, 0, 0), (*DOOR, 0.3), mesh=leaf)


def placer(node):
    places = node.child("Places")
    for x, height in ((-1.15, 0.9), (-0.6, 0.7), (0.6, 0.7), (1.15, 0.9)):
        places.child("Place", at=plinth(node, x, 0.35, height))
    node.child("Trophy", trophy(), at=places.children[0].at)
    node.child("Button", at=(0, 1.3, 0), model="developer/push_button")


def fall(node):
    pit = Mesh().lathe([(0.55, 0), (0.52, 0.03), (0.45, 0.03), (0.43, 0.005)], sides=20, color=TOMATO)
    disc(pit, 0.44, (0, 0.006, 0), 20, rot=FACE_UP, color=shade(INK, 0.5))
    node.child("Pit", pit, at=(0, 0, 0.9), trigger=[0, 0.1, 0, 0.8, 0.2, 0.8], layer="Zone")
    floor_pad(node, "SideA", (1, 0, 0.9), MUSTARD)
    floor_pad(node, "SideB", (-1, 0, 0.9), LETTUCE)


def light_volume(node, name, x, color):
    """A glass box of one light, brighter from above."""
    file = f"lightmaps/developer_{name.lower()}"
    for index, brightness in enumerate((0.85, 0.7, 0.45)):
        texel = tuple(round(255 * channel * brightness) for channel in rgb(color))
        Image.new("RGB", (1, 1), texel).save(writable(ASSETS / "textures" / f"{file}_{index}.png"))
    size = (1.1, 0.8, 0.8)
    glass = Mesh(Material("Tint", alpha=0.16, unlit=True)).box(size, color=color)
    node.child(f"{name}Volume", glass, at=(x, 1.15, 0.6), volume=file, size=list(size), cells=[1, 1, 1],
               trigger=[0, 0, 0, *size], layer="Zone")


def light_volumes(node):
    node.meshes[0].box((4.9, 0.74, 0.9), (0, 0.37, 0.55), bevel=0.03, color=WOOD)
    node.meshes[0].box((4.6, 0.24, 0.05), (0, 0.84, 0.6), bevel=0.01, color=STEEL, gloss=1)
    node.collider((4.9, 0.74, 0.9), (0, 0.37, 0.55))
    light_volume(node, "Warm", 1, "#FF6A3C")
    light_volume(node, "Cool", -0.4, "#4CA8FF")
    node.child("Ball", Mesh().sphere(0.2, sides=16, rings=10, color=WHITE, gloss=0.5), at=(2.15, 1.16, 0.6),
               layer="Item").fit()


def spare_kitchen(node):
    for name, x in (("Station_fries_station", -2.85), ("Station_fryer", -1.7), ("Station_raw_bins", -0.5),
                    ("Spares", 0.3)):
        node.child(name, at=(x, 0, 0.35))
    table, _ = cupboard("Table", 0.9, TOMATO)
    table.at = (1.55, 0, 0.35)
    table.child("ChickenNuggets_Box", at=(-0.2, 0.9, 0.1))
    table.child("FriesPackFrozen", at=(0.2, 0.9, 0.1))
    node.add(table)


def bag_change(node):
    node.child("Station_trash_can", at=(0, 0, 0.3))
    floor_pad(node, "TakeOut", (0.5, 0, 1.15), MUSTARD)
    floor_pad(node, "PutBack", (-0.5, 0, 1.15), LETTUCE)


def showroom():
    root = court()
    mirror(exhibit(root, "Mirror", -1.5, 1.4, 140, 2.55))
    relay(exhibit(root, "Relay", -3.1, NORTH, 180))
    delayed_loop(exhibit(root, "DelayedLoop", -1.4, NORTH, 180))
    ending(exhibit(root, "Ending", END_DOOR_X, NORTH, 180, 2.6))
    plain_door(exhibit(root, "PlainDoor", 2.6, NORTH, 180, 2.6))
    placer(exhibit(root, "Placer", WEST, 2.8, 90))
    fall(exhibit(root, "Fall", WEST, -0.2, 90))
    light_volumes(exhibit(root, "LightVolumes", EAST, 1.7, -90))
    spare_kitchen(exhibit(root, "SpareKitchen", -0.2, SOUTH, 0, 2.2))
    bag_change(exhibit(root, "BagChange", 3.3, SOUTH, 0))
    finish(root, reach=0.25)


def crates():
    box = [0, CRATE / 2, 0, CRATE, CRATE, CRATE]
    mesh = Mesh().box(box[3:], box[:3], bevel=0.012, color=CARDBOARD)
    mesh.box((0.06, CRATE + 0.002, CRATE + 0.002), box[:3], bevel=0.012, color=TOMATO)
    finish(Node("crate", mesh, solid=box, layer="Item"), floor=0, reach=0.05)
    finish(Node("crate_ghost", Mesh().box(box[3:], box[:3], bevel=0.012, color="#D0D0D0"), trigger=box, layer="Zone"))


def workbench():
    root = Node("workbench", Mesh())
    tiles(root.meshes[0], -2.5, 2.5, -1.5, 2)
    root.collider((5, 0.2, 3.5), (0, -0.1, 0.25), name="Floor")
    bench, _ = cupboard("Bench", 1.9, TEAL, doors=3)
    bench.rot = (0, 180, 0)
    root.add(bench)
    plinth(root, 1.45, 0.2)
    group = root.child("Crates")
    for x, z in ((-0.65, -0.05), (0.42, 0.12), (0.7, 0.1)):
        group.child("Crate", at=(x, 0.9, z), model="developer/crate")
    root.child("View", at=(0, 2.05, -2.1), rot=(27, 0, 0))
    root.child("Hand", at=(0.72, 1.05, -1))
    finish(root, reach=0.3)


push_button()
end_door()
showroom()
crates()
workbench()
