"""White particle pictures and the soft shadow under people, all tinted by the game."""
from _svg import WHITE, blurred, circle, group, line, rect, save, star

PUFFS = [(32, 33, 17), (21, 28, 11), (40, 22, 11), (44, 38, 11), (25, 43, 10)]
MOTES = [(32, 32, 12), (16, 22, 6), (48, 20, 5), (47, 46, 7), (18, 46, 4)]

PARTICLES = {
    "smoke": blurred(group(*(circle(*puff) for puff in PUFFS)), 3),
    "spark": blurred(circle(32, 32, 11, opacity=0.7), 5) + star(32, 32, 30, 7, 4),
    "bubble": circle(32, 32, 27, fill_opacity=0.2, stroke=WHITE, stroke_width=4) + line("M16 29Q18 18 29 16", 5),
    "dust": blurred(group(*(circle(*mote) for mote in MOTES), opacity=0.85), 2),
    "star": star(32, 34, 27, 13, stroke=WHITE, stroke_width=5),
    "confetti": rect(10, 20, 44, 24, 4),
    "blob_shadow": blurred(circle(32, 32, 19), 5),
}

for name, drawing in PARTICLES.items():
    save(f"particles/{name}", 64, 64, drawing)
