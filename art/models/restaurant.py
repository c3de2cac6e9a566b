"""The restaurant and its street, with their baked light. ART_SAMPLES=8 makes a quick, blotchy trial."""
# Runs after the other models.
import os

from diner import anchors, baking, outdoors, rooms, survey
from kit import Node, load, save


def add_colliders(root, pieces):
    colliders = root.child("Colliders")
    for (low, high), top in (solid for piece in pieces for solid in piece.solids):
        colliders.collider(high - low, (low + high) / 2, **{"tag": "Surface"} if top else {})


def add_anchors(root, pieces):
    groups = {None: root}
    for group, node in (anchor for piece in pieces for anchor in piece.anchors):
        if group not in groups:
            groups[group] = root.child(group)
        groups[group].add(node)
    root.children += anchors.places()


pieces = [rooms.dining_room(), rooms.kitchen(), rooms.stock_room(), outdoors.yard(), outdoors.frontage(),
          outdoors.street(), outdoors.horizon()]
rooms.add_walls(pieces[0])
restaurant = Node("restaurant")
add_anchors(restaurant, pieces)
add_colliders(restaurant, pieces)
scenery, volume = baking.bake(pieces, int(os.environ.get("ART_SAMPLES", 96)))
restaurant.children += [anchors.group("Scenery", scenery), volume]
save(restaurant, "restaurant")
survey.check(load("restaurant"))
print("triangles:", {room.name: sum(len(part.meshes[0].triangles) for part in room.children) for room in scenery})
