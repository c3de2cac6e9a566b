"""The customers: one skinned model and one portrait each, and the clips that they share."""
# Runs after the other models.
import numpy as np

from _customer_body import build
from _customer_cast import CAST
from _customer_clips import CLIPS, STANDING, changed
from _customer_review import posed, review
from _customer_rig import SKELETON, TAGS, local_change, rest_position, solve
from kit import ASSETS, Clip, Node, occlude, render, save
from kit.paths import writable

FRAME_RATE = 30
MOST_TRIANGLES = 2400


def skeleton(root):
    nodes = {}
    for bone, (parent, _) in SKELETON.items():
        offset = rest_position(bone) - rest_position(parent) if parent else rest_position(bone)
        extras = {"tag": TAGS[bone]} if bone in TAGS else {}
        nodes[bone] = nodes.get(parent, root).child(bone, at=tuple(offset), **extras)
    return nodes


def warmly_occluded(mesh):
    """Grey shadows make skin look ill, so red is spared."""
    before = mesh.colors.copy()
    occlude(mesh, reach=0.1, strength=0.36, rays=48)
    mesh.colors += (before - mesh.colors) * (0.4, 0.1, 0, 0)
    return mesh


def save_customer(name, look):
    figure = build(look)
    mesh = warmly_occluded(figure.solids).add(figure.marks)
    assert len(mesh.triangles) <= MOST_TRIANGLES, f"{name} has {len(mesh.triangles)} triangles"
    root = Node(name)
    bones = skeleton(root)
    root.child("Body", mesh, skin=list(bones.values()))
    save(root, f"customers/{name}")
    return mesh


def without_repeats(keys):
    """Leaves out the keys that lie in the middle of a hold."""
    same = lambda a, b: np.allclose(a[1], b[1], atol=1e-5)
    return [key for i, key in enumerate(keys)
            if i in (0, len(keys) - 1) or not (same(key, keys[i - 1]) and same(key, keys[i + 1]))]


def sample(name, clip, nodes):
    frames = round(clip.seconds * FRAME_RATE)
    poses = [(frame / FRAME_RATE, solve(clip.pose(frame / frames), clip.prop)) for frame in range(frames + 1)]
    result = Clip(name)
    for bone, node in nodes.items():
        changes = [(time, local_change(bones, bone)) for time, bones in poses]
        if bone not in ("Eyelids", "Mouth"):
            result.rotate(node, without_repeats([(time, change.to_quaternion()) for time, change in changes]))
        if bone in ("Hips", "Eyelids", "Mouth", "LeftGrip", "RightGrip"):
            places = [(time, np.add(node.at, change.translation)) for time, change in changes]
            result.move(node, without_repeats(places))
    return result


def save_clips():
    root = Node("clips")
    nodes = skeleton(root)
    save(root, "customers/clips", [sample(name, clip, nodes) for name, clip in CLIPS.items()])


def save_portrait(name, mesh):
    bust = Node(name, posed(mesh, solve(changed(STANDING, head=(0, 0, -4)))))
    picture = render(bust, (160, 160), eye=(0.45, 1.56, 2.0), target=(0, 1.49, 0), fov=18)
    picture.save(writable(ASSETS / "textures" / "portraits" / f"{name}.png"))


meshes = {name: save_customer(name, look) for name, look in CAST.items()}
for each in meshes.items():
    save_portrait(*each)
save_clips()
review(meshes)
