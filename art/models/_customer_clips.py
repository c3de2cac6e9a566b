"""The customers' clips. A pose is a dictionary of places and angles; a clip gives a pose for each phase from 0 to 1."""
from collections import namedtuple
from math import cos, pi, sin, tau

from mathutils import Vector

from _customer_rig import ANKLE_Y, HIP_X, HIP_Y, SIDES, at, mouth_of

Clip = namedtuple("Clip", "seconds prop pose")

WALK_SPEED, WALK_CYCLE, STANCE = 1.0, 0.9, 0.56
HEEL, TOE = -0.05, 0.13
SEATED_HIP_Y, TABLE_Y = 0.525, 0.75
CARRIED_TRAY, TRAY_ON_TABLE, TRAY_ON_COUNTER = (0, 0.97, 0.39), (0, TABLE_Y, 0.47), (0, 0.93, 0.56)


def changed(pose, **values):
    return pose | {key: Vector(value) if isinstance(value, tuple) else value for key, value in values.items()}


def nudged(pose, **offsets):
    return pose | {key: pose[key] + Vector(offset) for key, offset in offsets.items()}


def mirrored(**values):
    """The right side's values, for both sides."""
    return {f"{name}_{key}": (side * x, y, z) for key, (x, y, z) in values.items() for name, side in SIDES.items()}


def ease(t):
    t = min(max(t, 0), 1)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return {key: a[key] + (b[key] - a[key]) * t for key in a}


def through(*keys):
    """A clip that eases through (phase, pose) keys."""
    def pose(phase):
        for (start, a), (end, b) in zip(keys, keys[1:]):
            if phase <= end:
                return mix(a, b, ease((phase - start) / (end - start)))
        return keys[-1][1]
    return pose


STANDING = changed(
    {}, hips=(0, HIP_Y - 0.003, 0), hips_turn=(0, 0, 0), spine=(0, 0, 0), head=(0, 0, 0), eyes_shut=0.0, mouth_open=0.0,
    prop=(0, 0, 0), prop_turn=(0, 180, 0),
    **mirrored(palm=(0.30, 0.712, 0.04), fingers=(0.08, -1, 0.25), thumb=(-0.3, 0, 1), elbow=(0.3, 0, -1),
               ankle=(HIP_X + 0.015, ANKLE_Y, 0)),
    Left_foot=(0, -8, 0), Right_foot=(0, 8, 0))

SITTING = changed(
    STANDING, hips=(0, SEATED_HIP_Y, -0.01), hips_turn=(-6, 0, 0), spine=(10, 0, 0), head=(2, 0, 0),
    **mirrored(ankle=(HIP_X + 0.02, ANKLE_Y + 0.02, 0.31), foot=(9, 0, 0), palm=(0.28, TABLE_Y + 0.04, 0.35),
               fingers=(0.05, 0, 1), thumb=(-0.3, 1, 0), elbow=(0.8, -0.6, -0.5)))


def with_tray(pose, place):
    x, y, z = place
    held = changed(pose, prop=place, **mirrored(palm=(0.262, y + 0.005, z - 0.11), fingers=(0.1, 0, 1),
                                                thumb=(0.1, 1, 0), elbow=(0.5, -0.5, -1)))
    return nudged(held, Left_palm=(x, 0, 0), Right_palm=(x, 0, 0))


CARRYING = with_tray(STANDING, CARRIED_TRAY)
REACHING = with_tray(changed(STANDING, spine=(17, 0, 0), head=(-6, 0, 0)), TRAY_ON_COUNTER)
SEATED = changed(SITTING, prop=TRAY_ON_TABLE)


def breathing(pose, sway=1.0, arms_hang=False):
    """A resting loop: two breaths, one shift of weight, one blink."""
    def clip(phase):
        breath, shift = sin(2 * tau * phase), sin(tau * phase) * sway
        moved = nudged(pose, hips=(0.012 * shift, -0.002 * shift * shift, 0), hips_turn=(0, 0, 1.2 * shift),
                       spine=(1.1 * breath, 0, -1.8 * shift), head=(-1.2 * breath, 0, 2.6 * shift))
        if arms_hang:
            drift = (0.012 * shift, 0.003 * breath, 0.008 * breath)
            moved = nudged(moved, Left_palm=drift, Right_palm=drift)
        return changed(moved, eyes_shut=float(0.6 < phase < 0.635))
    return clip


def planted_foot(t):
    """Ankle and pitch of a foot that is `t` through its time on the ground: it rolls from heel to toe in place."""
    travel = WALK_SPEED * WALK_CYCLE * STANCE
    pitch = -16 * (1 - ease(t / 0.22)) + 34 * max(0, (t - 0.6) / 0.4) ** 2
    pivot = HEEL if pitch < 0 else TOE
    ground = Vector((0, 0, travel * (0.42 - t) + pivot))
    return at(ground, (pitch, 0, 0)) @ Vector((0, ANKLE_Y, -pivot)), pitch


def stepping_foot(phase):
    if phase < STANCE:
        return planted_foot(phase / STANCE)
    t = (phase - STANCE) / (1 - STANCE)
    (start, start_pitch), (end, end_pitch) = planted_foot(1), planted_foot(0)
    overshoot = Vector((0, 0.05 * sin(pi * t), -0.03 * sin(tau * t)))
    return start.lerp(end, ease(t)) + overshoot, start_pitch + (end_pitch - start_pitch) * ease(t)


def walking_legs(phase):
    swing = cos(tau * phase)
    pose = changed(STANDING, hips=(0.014 * sin(tau * phase), 0.782 - 0.014 * cos(2 * tau * (phase - 0.03)), 0),
                   hips_turn=(0, -6 * swing, 0), spine=(3, 11 * swing, 2 * sin(tau * phase)),
                   head=(-3, -5 * swing, -2 * sin(tau * phase)))
    for name, side in SIDES.items():
        ankle, pitch = stepping_foot((phase + (side < 0) * 0.5) % 1)
        pose = changed(pose, **{f"{name}_ankle": (side * HIP_X, ankle.y, ankle.z), f"{name}_foot": (pitch, 0, 0)})
    return pose


def walk(phase):
    pose = walking_legs(phase)
    for name, side in SIDES.items():
        swing = -side * cos(tau * phase)
        palm = (side * 0.295, pose["hips"].y - 0.05 + 0.03 * swing + 0.045 * swing ** 2, 0.06 + 0.17 * swing)
        pose = changed(pose, **{f"{name}_palm": palm, f"{name}_fingers": (side * 0.08, -1, 0.35 + 0.6 * swing)})
    return pose


def walk_with_tray(phase):
    pose = nudged(walking_legs(phase), spine=(-3, -4 * cos(tau * phase), 0), head=(3, 4 * cos(tau * phase), 0))
    x, y, z = CARRIED_TRAY
    return with_tray(pose, (x + pose["hips"].x * 0.5, y + (pose["hips"].y - HIP_Y) * 0.5, z))


def pay(phase):
    bob = 0.006 * sin(2 * tau * phase)
    pose = changed(STANDING, hips=(0, HIP_Y - 0.008, 0.02), spine=(9, -12, 0), head=(-8, 11, 3),
                   Right_palm=(0.17, 1.13 + bob, 0.54), Right_fingers=(-0.15, 0.45, 1), Right_thumb=(-0.3, 1, -0.4),
                   Right_elbow=(0.5, -1, -0.3), prop=(0.155, 1.16 + bob, 0.58), prop_turn=(-62, -10, 180))
    return breathing(pose, sway=0.3)(phase)


def sitting_down():
    crouch = with_tray(nudged(mix(STANDING, SITTING, 0.6), spine=(12, 0, 0), head=(-8, 0, 0)), (0, 0.87, 0.45))
    crouch = changed(crouch, **mirrored(ankle=(HIP_X + 0.02, ANKLE_Y, 0.17), foot=(0, 0, 0)))
    landed = with_tray(nudged(SITTING, hips=(0, -0.012, 0), spine=(6, 0, 0)), (0, TABLE_Y + 0.02, 0.47))
    return through((0, CARRYING), (0.35, crouch), (0.7, landed), (1, SEATED))


def chewing(pose, phase, start):
    """Nods contentedly, eyes shut, from `start` until shortly before the loop ends."""
    t = (phase - start) / (0.97 - start)
    if not 0 < t < 1:
        return pose
    nod = sin(pi * t)
    return changed(nudged(pose, head=(3 * nod * sin(4 * tau * t), 0, 5 * nod * sin(tau * t))), eyes_shut=float(t < 0.6))


def with_burger(pose, place, tilt=0):
    x, y, z = place
    return changed(pose, prop=place, prop_turn=(tilt, 0, 0),
                   **mirrored(palm=(0.088, y + 0.03, z), fingers=(-0.35, 0.6, 0.7), thumb=(-0.2, 0.7, -0.7),
                              elbow=(0.9, -1, -0.1)))


def eat_burger(phase):
    low = with_burger(SITTING, (0, 0.92, 0.33))
    leaning = changed(nudged(SITTING, spine=(5, 0, 0), head=(-3, 0, 0)), mouth_open=1.0)
    mouth = mouth_of(leaning)
    near = with_burger(leaning, (0, mouth.y - 0.075, mouth.z + 0.10), -8)
    bite = with_burger(leaning, (0, mouth.y - 0.05, mouth.z + 0.05), -4)
    keys = through((0, low), (0.22, near), (0.32, bite), (0.38, bite), (0.56, low), (1, low))
    return chewing(keys(phase), phase, 0.36)


def eat_fries(phase):
    box = (-0.03, 0.83, 0.36)
    holding = changed(SITTING, prop=box, prop_turn=(0, 180, 0), Left_palm=(-0.105, 0.875, 0.35),
                      Left_fingers=(0.35, 0.1, 1), Left_thumb=(0, 1, 0), Left_elbow=(-1, -0.7, -0.3),
                      Right_elbow=(1, -0.7, -0.2))
    above = changed(holding, head=(12, 0, 0), Right_palm=(0.07, 1.03, 0.35), Right_fingers=(-0.8, -0.4, 0.3),
                    Right_thumb=(-0.3, 0, -1))
    dipped = nudged(above, Right_palm=(-0.03, -0.04, 0))
    mouth = mouth_of(holding)
    eating = changed(holding, mouth_open=1.0, Right_palm=(0.045, mouth.y - 0.045, mouth.z + 0.07),
                     Right_fingers=(-0.7, 0.6, -0.3), Right_thumb=(0, 0.2, -1))
    keys = through((0, above), (0.14, dipped), (0.22, dipped), (0.46, eating), (0.54, eating), (0.8, above), (1, above))
    return chewing(keys(phase), phase, 0.54)


def with_cup(pose, place, tilt=0):
    palm = at(place, (tilt, 0, 0)) @ Vector((0.07, 0.06, 0))
    return changed(pose, prop=tuple(place), prop_turn=(tilt, 0, 0), Right_palm=palm, Right_fingers=(-0.4, 0.2, 1),
                   Right_thumb=(-0.3, 1, 0), Right_elbow=(0.9, -1, -0.2))


def drink(phase):
    low = with_cup(SITTING, (0.08, 0.81, 0.35))
    sipping = changed(nudged(SITTING, spine=(0, 0, 0), head=(-14, 0, 0)), eyes_shut=1.0)
    rim = at((0, 0, 0), (-42, 0, 0)) @ Vector((0, 0.135, -0.05))
    raised = with_cup(sipping, mouth_of(sipping) - rim, -42)
    content = changed(low, head=(-6, 0, 5), mouth_open=1.0)
    return through((0, low), (0.22, raised), (0.6, raised), (0.82, content), (1, low))(phase)


def flinch(pose, hands_free=False):
    hit = changed(nudged(pose, spine=(-13, 8, 3), head=(-12, -12, -7)), eyes_shut=1.0, mouth_open=1.0)
    if hands_free:
        hit = changed(nudged(hit, hips=(0, -0.035, -0.05)),
                      **mirrored(palm=(0.26, 1.24, 0.17), fingers=(0.15, 1, 0.1), thumb=(-1, 0, -0.3),
                                 elbow=(0.6, -1, 0)))
    else:
        jolt = (0, 0.04, -0.04)
        hit = nudged(hit, prop=jolt, Left_palm=jolt, Right_palm=jolt)
    return through((0, pose), (0.14, hit), (0.45, nudged(hit, spine=(5, -4, 0), head=(8, 20, 10))), (1, pose))


def take_tray():
    return through((0, changed(STANDING, prop=TRAY_ON_COUNTER)), (0.35, REACHING), (1, CARRYING))


CLIPS = {
    "Idle": Clip(4.0, None, breathing(STANDING, arms_hang=True)),
    "Walk": Clip(WALK_CYCLE, None, walk),
    "Pay": Clip(3.0, "payment", pay),
    "TakeTray": Clip(0.7, "tray", take_tray()),
    "TrayIdle": Clip(4.0, "tray", breathing(CARRYING)),
    "TrayWalk": Clip(WALK_CYCLE, "tray", walk_with_tray),
    "ReturnTray": Clip(0.5, "tray", through((0, CARRYING), (1, with_tray(REACHING, (0, 1.08, 0.6))))),
    "SitDown": Clip(1.0, "tray", sitting_down()),
    "Seated": Clip(4.0, "tray", breathing(SEATED, sway=0.3)),
    "EatBurger": Clip(2.4, "burger", eat_burger),
    "EatFries": Clip(1.8, "fries", eat_fries),
    "Drink": Clip(3.0, "cup", drink),
    "Savour": Clip(2.4, "tray", lambda phase: chewing(SEATED, phase, 0.1)),
    "StandUp": Clip(1.0, "tray", lambda phase: sitting_down()(1 - phase)),
    "Flinch": Clip(0.8, None, flinch(STANDING, hands_free=True)),
    "TrayFlinch": Clip(0.8, "tray", flinch(CARRYING)),
    "BurgerFlinch": Clip(0.8, "burger", flinch(eat_burger(0))),
    "FriesFlinch": Clip(0.8, "fries", flinch(eat_fries(0))),
    "DrinkFlinch": Clip(0.8, "cup", flinch(drink(0))),
}
