"""The one skeleton that all customers share, and the solver that turns a described pose into bone matrices.

Everything is in game coordinates. At rest every bone is aligned with the game's axes.
"""
from math import radians, sqrt

from mathutils import Euler, Matrix, Vector

SIDES = {"Left": -1, "Right": 1}
HIP_Y, WAIST_Y, SHOULDER_Y, NECK_Y, ANKLE_Y = 0.80, 0.90, 1.198, 1.31, 0.08
HIP_X, SHOULDER_X = 0.088, 0.182
THIGH, SHIN, UPPER_ARM, FOREARM, PALM = 0.35, 0.37, 0.235, 0.215, 0.06
ARM_SPREAD = 32
MOUTH = Vector((0, 1.405, 0.175))
# Closed eyelids and the open mouth wait this far inside the head until a clip slides them out.
FACE_STOW = 0.035


def at(position, euler=(0, 0, 0)):
    return Matrix.Translation(position) @ Euler([radians(a) for a in euler], "ZXY").to_matrix().to_4x4()


def arm_frame(side, along=0.0):
    """A point `along` the resting arm, with -Y running towards the fingers."""
    return at((side * SHOULDER_X, SHOULDER_Y, 0), (0, 0, side * ARM_SPREAD)) @ at((0, -along, 0))


def _skeleton():
    bones = {
        "Hips": (None, at((0, HIP_Y, 0))),
        "Spine": ("Hips", at((0, WAIST_Y, 0))),
        "Head": ("Spine", at((0, NECK_Y, 0))),
        "Eyelids": ("Head", at((0, NECK_Y + 0.18, 0))),
        "Mouth": ("Head", at((0, NECK_Y + 0.09, 0))),
    }
    for name, side in SIDES.items():
        bones |= {
            f"{name}Arm": ("Spine", arm_frame(side)),
            f"{name}Forearm": (f"{name}Arm", arm_frame(side, UPPER_ARM)),
            f"{name}Hand": (f"{name}Forearm", arm_frame(side, UPPER_ARM + FOREARM)),
            f"{name}Grip": (f"{name}Hand", arm_frame(side, UPPER_ARM + FOREARM + PALM)),
            f"{name}Thigh": ("Hips", at((side * HIP_X, HIP_Y, 0))),
            f"{name}Shin": (f"{name}Thigh", at((side * HIP_X, HIP_Y - THIGH, 0))),
            f"{name}Foot": (f"{name}Shin", at((side * HIP_X, ANKLE_Y, 0))),
        }
    return bones


SKELETON = _skeleton()
TAGS = {"Head": "HeadBone", "LeftGrip": "LeftHandBone", "RightGrip": "RightHandBone"}

# Where the game puts each prop under a grip bone (see customer_meal.cpp). The grips deform nothing: each clip moves
# them to wherever makes these poses come out right.
HELD = {
    "tray": ("Right", at((-0.046, 0.258, 0.021), (80.32, 233, 180))),
    "burger": ("Right", at((-0.0975165, 0.0750485, 0.0366395), (8.110, 345.909, 122.544))),
    "fries": ("Left", at((-0.0997971, 0.0593252, 0.0737387), (291.015, 107.309, 257.441))),
    "cup": ("Right", at((-0.0741, 0.0579, -0.051), (82.672, 178.648, 189.422))),
    "payment": ("Right", at((0, 0, 0))),
}


def rest_position(bone):
    return SKELETON[bone][1].translation


def _frame(origin, x, y):
    return Matrix.Translation(origin) @ Matrix((x, y, x.cross(y))).transposed().to_4x4()


def _limb(root, target, upper, lower, bend, front_sign):
    """Frames of a two-bone limb whose middle joint points towards `bend`, and the place its end reaches."""
    direction = (target - root).normalized()
    reach = min((target - root).length, upper + lower - 0.001)
    outward = (bend - direction * bend.dot(direction)).normalized()
    along = (upper ** 2 - lower ** 2 + reach ** 2) / (2 * reach)
    middle = root + direction * along + outward * sqrt(upper ** 2 - along ** 2)
    end = root + direction * reach
    hinge = outward.cross(direction) * front_sign
    return _frame(root, hinge, (root - middle).normalized()), _frame(middle, hinge, (middle - end).normalized()), end


def _offset(bone):
    return Matrix.Translation(rest_position(bone) - rest_position(SKELETON[bone][0]))


def solve_trunk(pose):
    hips = at(pose["hips"], pose["hips_turn"])
    spine = hips @ _offset("Spine") @ at((0, 0, 0), pose["spine"])
    head = spine @ _offset("Head") @ at((0, 0, 0), pose["head"])
    return {
        "Hips": hips, "Spine": spine, "Head": head,
        "Eyelids": head @ _offset("Eyelids") @ at((0, 0, FACE_STOW * (pose["eyes_shut"] > 0.5))),
        "Mouth": head @ _offset("Mouth") @ at((0, 0, FACE_STOW * (pose["mouth_open"] > 0.5))),
    }


def mouth_of(pose):
    return solve_trunk(pose)["Head"] @ (MOUTH - rest_position("Head"))


def _solve_arm(bones, pose, name, side):
    shoulder = (bones["Spine"] @ _offset(f"{name}Arm")).translation
    up = -pose[f"{name}_fingers"].normalized()
    wrist = pose[f"{name}_palm"] + up * PALM
    arm, forearm, wrist = _limb(shoulder, wrist, UPPER_ARM, FOREARM, pose[f"{name}_elbow"], -1)
    hand = _frame(wrist, up.cross(pose[f"{name}_thumb"]).normalized(), up)
    unspread = at((0, 0, 0), (0, 0, -side * ARM_SPREAD))
    for bone, frame in (("Arm", arm), ("Forearm", forearm), ("Hand", hand)):
        bones[name + bone] = frame @ unspread
    bones[f"{name}Grip"] = hand @ at((0, -PALM - 0.02, 0), (90, 0, 0))


def _solve_leg(bones, pose, name, side):
    hip = (bones["Hips"] @ _offset(f"{name}Thigh")).translation
    thigh, shin, ankle = _limb(hip, pose[f"{name}_ankle"], THIGH, SHIN, Vector((side * 0.08, 0.3, 1)), 1)
    bones |= {f"{name}Thigh": thigh, f"{name}Shin": shin, f"{name}Foot": at(ankle, pose[f"{name}_foot"])}


def solve(pose, prop=None):
    """Every bone's matrix in the customer's space, with the grip placed so that `prop` has the pose's prop place."""
    bones = solve_trunk(pose)
    for name, side in SIDES.items():
        _solve_arm(bones, pose, name, side)
        _solve_leg(bones, pose, name, side)
    if prop:
        hand, local = HELD[prop]
        bones[f"{hand}Grip"] = at(pose["prop"], pose["prop_turn"]) @ local.inverted()
    return bones


def local_change(bones, bone):
    """How far `bone` is from its rest, in its parent's space."""
    parent = SKELETON[bone][0]
    if parent is None:
        return Matrix.Translation(-rest_position(bone)) @ bones[bone]
    return _offset(bone).inverted() @ bones[parent].inverted() @ bones[bone]
