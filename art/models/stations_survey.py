# Runs after the other models.
"""Checks that the player can aim at everything on the stations, and pictures them from the player's eye."""
import numpy as np

from kit import ASSETS, contact_sheet, load, render
from kit.space import move_points

EYE_HEIGHT, STANDOFF = 1.62, 0.3
SMALLEST_TARGET = 200  # square degrees
ON_THE_COUNTER = {"register", "radio"}
UNAIMED = "Change_"  # the drawer is worked through its buttons


def boxes(root):
    """Yields (node, is it a target, matrix into the box's frame, half size) for all that stops the player's ray."""
    for node, matrix in root.walk():
        for kind in ("solid", "trigger"):
            if kind in node.extras and node.extras.get("layer") != "Zone" and not node.name.startswith(UNAIMED):
                into = np.linalg.inv(matrix)
                into[:3, 3] -= node.extras[kind][:3]
                yield node, kind == "trigger" or node.name == "Plate", into, np.array(node.extras[kind][3:]) / 2


def aimable_area(stoppers, index, eye):
    """How many square degrees of the view reach one box before any other."""
    pitch, yaw = np.radians(np.mgrid[-30:85, -60:60] + 0.5).reshape(2, -1)
    forward = np.stack([np.sin(yaw) * np.cos(pitch), -np.sin(pitch), -np.cos(yaw) * np.cos(pitch)], axis=1)
    distances = []
    for _, _, into, half in stoppers:
        origin, step = move_points(into, eye - 0.2 * forward), forward @ into[:3, :3].T
        near, far = np.sort([(-half - origin) / step, (half - origin) / step], axis=0)
        enter, leave = near.max(axis=1), far.min(axis=1)
        distances.append(np.where((enter <= leave) & (enter > 0), enter, np.inf))
    reach = 1.3 + 0.7 * np.clip(pitch / (np.pi / 2), 0, 1)
    return np.cos(pitch)[(np.argmin(distances, axis=0) == index) & (distances[index] <= reach)].sum()


def survey(name, root):
    stoppers = list(boxes(root))
    height = EYE_HEIGHT - (0.9 if name in ON_THE_COUNTER else 0)
    centres = [np.linalg.inv(into)[:3, 3] for _, _, into, _ in stoppers]
    front = root.bounds()[1][2]
    for index, (node, target, _, _) in enumerate(stoppers):
        if target:
            area = aimable_area(stoppers, index, np.array((centres[index][0], height, front + STANDOFF)))
            print(f"  {name}/{node.name}: {area:.0f} square degrees")
            assert area >= SMALLEST_TARGET, f"{name}/{node.name} is too hard to aim at"
    return render(root, (640, 480), eye=(0.15, height, front + 0.75), target=(0, height - 0.55, 0))


def main():
    models = {path.stem: load(f"stations/{path.stem}") for path in sorted((ASSETS / "models/stations").glob("*.glb"))}
    pictures = {name: survey(name, root) for name, root in models.items() if any(boxes(root))}
    contact_sheet(pictures, "stations")


main()
