"""The game's sign and the window icon."""
from _burger import burger
from _svg import CREAM, INK, MUSTARD, TEAL, TOMATO, around, circle, group, inked, line, path, rect, save, star, text

SIGN = "M86 136Q320 96 554 136Q622 148 622 222Q622 296 554 308Q320 340 86 308Q18 296 18 222Q18 148 86 136Z"


def lettering(words, x, y, size, color):
    """Fattened letters with an outline and a drop edge."""
    passes = [(7, INK, 17), (0, INK, 17), (0, color, 5)]
    return "".join(text(words, x, y + drop, size, fill=paint, stroke=paint, stroke_width=width)
                   for drop, paint, width in passes)


def rays(x, y, radius):
    ray = path(f"M{x} {y}l{-radius * 0.13} {-radius * 0.99}h{radius * 0.26}Z", opacity=0.16)
    return around(x, y, 12, ray)


def sign():
    bulbs = line(SIGN, 9, CREAM, stroke_dasharray="0.1 26.4")
    return group(line(SIGN, 32, INK, transform="translate(0 8)"), line(SIGN, 32, INK), path(SIGN, fill=TOMATO),
                 line(SIGN, 22, INK), line(SIGN, 19, MUSTARD), bulbs)


save("ui/logo", 640, 352,
     inked(circle(320, 116, 111, fill=TEAL), width=7), rays(320, 116, 107), sign(),
     group(burger(232, 22, 176), transform="rotate(-6 320 100)"),
     inked(star(170, 72, 26, 9, 4, fill=MUSTARD), star(468, 62, 21, 7.5, 4, fill=MUSTARD),
           star(503, 88, 13, 5, 4, fill=CREAM), width=4),
     lettering("Griddle", 212, 262, 90, CREAM), lettering("&amp;", 414, 260, 74, MUSTARD),
     lettering("Till", 517, 262, 90, CREAM))
save("icon", 256, 256, rect(4, 4, 248, 248, 56, fill=TEAL), rays(128, 128, 120), burger(24, 38, 208))
