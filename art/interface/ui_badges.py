"""Coloured pictures: money, level and day, the marks on a wrong order, the tutorial's arrow, framed licences."""
from _burger import burger
from _svg import (CREAM, INK, LETTUCE, MUSTARD, TEAL, TOMATO, WHITE, circle, group, inked, line, path, rect,
                  save, star)

GOLD_SHADE = "#D98E1F"
GOLD_LIGHT = "#FFE29A"
FLAME = "M33 12Q36 22 43 28Q50 38 43 47Q39 52 32 52Q17 51 18 37Q19 31 24 26Q25 31 28 31Q27 19 33 12Z"


def badge(name, *shapes):
    save(f"ui/{name}", 64, 64, *shapes, zoom=1.5)


def mark(name, color, *symbol):
    badge(name, circle(32, 32, 29, fill=color, stroke=WHITE, stroke_width=4), *symbol)


def licence(name, color, emblem):
    frame = inked(rect(2, 2, 156, 196, 8, fill="#A9693B"), rect(14, 14, 132, 172, 2, fill=CREAM), width=3)
    border = rect(21, 21, 118, 158, 3, fill="none", stroke=color, stroke_width=2)
    writing = line("M46 113H114", 6, color) + line("M36 128H124M36 138H92", 3, "#CDBF9F")
    signature = line("M35 166q8 -20 9 -9t5 4t7 -3t7 2t14 -2", 2, INK)
    seal = (path("M106 160L102 181L112 176L122 181L118 160Z", fill=color) + star(112, 157, 14, 11, 12, fill=MUSTARD)
            + circle(112, 157, 7, fill=GOLD_SHADE))
    save(f"ui/licence_{name}", 160, 200, frame, border, circle(80, 65, 36, fill=color), emblem, writing, signature,
         seal)


badge("coin", inked(circle(32, 32, 28, fill=MUSTARD)), circle(32, 32, 20, fill=GOLD_SHADE),
      line("M39 25Q37 22 32 22Q25 22 25 27Q25 31 32 32T39 37Q39 42 32 42Q27 42 25 39M32 18V46", 3.5, CREAM))
badge("star", inked(star(32, 34, 29, 15.5, fill=MUSTARD)), line("M16 29L26 27L31 17", 3, GOLD_LIGHT))
badge("sun", inked(star(32, 32, 29, 21, 10, fill="#F28C28"), circle(32, 32, 16, fill=MUSTARD), width=3.5),
      line("M23 30Q24 24 30 23", 3, GOLD_LIGHT))
badge("tutorial_arrow", inked(path("M22 4H42V29H57L32 60L7 29H22Z", fill=MUSTARD)),
      line("M27 10V34H18", 3, GOLD_LIGHT))
badge("spinner", *(circle(32, 8, 3 + i * 0.4, fill=MUSTARD, opacity=0.3 + i * 0.1, transform=f"rotate({i * 45} 32 32)")
                   for i in range(8)))
mark("mark_missing", TEAL, line("M23 24Q24 16 32 16Q41 16 41 24Q41 29 35 32Q32 34 32 37"), circle(32, 48, 4.2))
mark("mark_unexpected", TOMATO, line("M21 21L43 43M43 21L21 43", 8))
mark("mark_grill", INK, path(FLAME, fill="#F2762E"), path("M32 33Q44 47 32 50Q21 47 32 33Z", fill=MUSTARD))

licence("food", TOMATO, burger(52, 40, 56))
licence("hygiene", TEAL, inked(path("M80 41Q90 48 101 48Q103 78 80 91Q57 78 59 48Q70 48 80 41Z"), width=2.5)
        + line("M70 65L78 73L91 57", 6, LETTUCE))
licence("drinks", LETTUCE, group(
    line("M81 52L85 38L95 36", 4, INK),
    inked(path("M65 55H95L91 92H69Z"), path("M66 65H94L92 80H68Z", fill=TOMATO), rect(62, 50, 36, 7, 3), width=2.5)))
