"""Sheets in art/out/ for judging the customers: the cast, their faces, and every clip with its prop."""
import numpy as np
from mathutils import Matrix

from _customer_clips import CLIPS, SEATED_HIP_Y, STANDING, TABLE_Y
from _customer_rig import HELD, rest_position, solve
from kit import Mesh, Node, contact_sheet, load, preview, render

PROP_MODELS = {"tray": "FoodTray", "burger": "Buns", "fries": "FriesBox", "cup": "Cup", "payment": "CustomerPayment"}


def posed(mesh, bones):
    result = Mesh().add(mesh)
    skin = {bone: np.array(matrix @ Matrix.Translation(-rest_position(bone))) for bone, matrix in bones.items()}
    matrices = np.array([sum(skin[bone] * weight for bone, weight in each.items()) for each in mesh.weights])
    result.points = np.einsum("vij,vj->vi", matrices[:, :3, :3], mesh.points) + matrices[:, :3, 3]
    result.normals = np.einsum("vij,vj->vi", matrices[:, :3, :3], mesh.normals)
    return result


def clip_frame(mesh, clip, phase):
    pose = clip.pose(phase)
    bones = solve(pose, clip.prop)
    scene = Node("frame", [posed(mesh, bones), Mesh().box((1, 0.02, 1.2), (0, -0.01, 0.2), color="#DDDDDD")])
    if pose["hips"].y < SEATED_HIP_Y + 0.15:
        scene.child("Seat", Mesh().box((0.45, 0.06, 0.42), (0, 0.42, 0), color="#E2483D"))
        scene.child("Table", Mesh().box((0.7, 0.04, 0.45), (0, TABLE_Y - 0.02, 0.505), color="#FFF4DE"))
    if clip.prop:
        hand, local = HELD[clip.prop]
        place = bones[f"{hand}Grip"] @ local
        model = load(f"items/{PROP_MODELS[clip.prop]}")
        scene.child("Prop", at=tuple(place.translation), rot=place.to_quaternion()).add(model)
    return render(scene, (240, 300), eye=(2.2, 1.7, 2.7), target=(0, 0.88, 0.15), fov=30)


def review(meshes):
    standing = {name: Node(name, posed(mesh, solve(STANDING))) for name, mesh in meshes.items()}
    row = Node("row")
    for number, node in enumerate(standing.values()):
        row.child("Front", at=(-0.7 * number, 0, 0), rot=(0, 14, 0)).add(node)
        row.child("Back", at=(-0.7 * number, -1.95, 0), rot=(0, 140, 0)).add(node)
    preview(row, "customers_row", (2000, 950), yaw=0, pitch=3, fill=0.98)
    contact_sheet({f"{name} {len(meshes[name].triangles)}":
                   render(node, (400, 440), eye=(0.25, 1.62, 1.0), target=(0, 1.42, 0), fov=44)
                   for name, node in standing.items()}, "customers_faces")
    cast = list(meshes.values())
    contact_sheet({f"{name} {phase}": clip_frame(cast[number % len(cast)], clip, phase)
                   for number, (name, clip) in enumerate(CLIPS.items()) for phase in (0.05, 0.3, 0.5)},
                  "customers_clips", columns=9)
