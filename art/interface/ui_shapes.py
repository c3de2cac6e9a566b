"""White shapes that the game tints and stretches, with their nine-slice borders, and the touch stick."""
import json

from _svg import ASSETS, INK, WHITE, around, blurred, circle, line, path, rect, save

PIXELS_PER_UNIT = 2

# name: (width, height, [left, top, right, bottom], drawing), in file pixels
SLICED = {
    "panel": (104, 104, [50] * 4, rect(0, 0, 104, 104, 48)),
    "panel_small": (48, 48, [22] * 4, rect(0, 0, 48, 48, 20)),
    "button": (72, 82, [34, 34, 34, 44], rect(0, 0, 72, 82, 32, fill="#B4B4B4") + rect(0, 0, 72, 72, 32)),
    "outline": (72, 72, [34] * 4, rect(4, 4, 64, 64, 28, fill="none", stroke=WHITE, stroke_width=8)),
    "shadow": (128, 128, [62] * 4, blurred(rect(22, 22, 84, 84, 24), 8)),
    "pill": (72, 64, [32, 31, 32, 31], rect(0, 0, 72, 64, 32)),
    "keycap": (56, 64, [22, 22, 22, 30], rect(0, 0, 56, 64, 16, fill="#A8ACB8") + rect(3, 3, 50, 50, 13)),
}


def save_sliced():
    entries = []
    for name, (width, height, border, drawing) in SLICED.items():
        save(f"ui/{name}", width, height, drawing)
        entries.append(f'  "ui/{name}": ' + json.dumps({"border": border, "scale": PIXELS_PER_UNIT}))
    (ASSETS / "data").mkdir(exist_ok=True)
    (ASSETS / "data" / "sprites.json").write_text("{\n" + ",\n".join(entries) + "\n}\n")


def ring(centre, radius, width, color=WHITE, **style):
    return circle(centre, centre, radius, fill="none", stroke=color, stroke_width=width, **style)


save_sliced()
save("ui/circle", 128, 128, circle(64, 64, 63))
save("ui/ring", 128, 128, ring(64, 57, 12))
save("ui/bubble_tail", 64, 48, path("M0 0H64Q50 4 36 42Q32 51 28 42Q14 4 0 0Z"))
save("ui/crosshair_dot", 32, 32, circle(16, 16, 15, fill=INK), circle(16, 16, 10))
save("ui/crosshair_ring", 64, 64, ring(32, 25, 13, INK), ring(32, 25, 7))
save("ui/joystick_base", 192, 192, circle(96, 96, 92, opacity=0.25), ring(96, 92, 6),
     around(96, 96, 4, line("M85 32L96 21L107 32", 6)))
save("ui/joystick_knob", 96, 96, circle(48, 48, 47, fill="#D0D2DA"), circle(48, 46, 41), ring(48, 26, 3, "#E2E4EA"))
