"""White symbols for buttons and labels, drawn on a 64-unit grid."""
from _svg import WHITE, around, circle, cut, element, group, line, path, rect, save, star


def soft(data):
    return path(data, stroke=WHITE, stroke_width=5)


def hollow(shape, width=5):
    return group(shape, fill="none", stroke=WHITE, stroke_width=width)


def groove(data, width=4):
    return line(data, width, "black")


def mouse(button):
    return hollow(rect(13, 4, 38, 56, 19), 4) + line("M32 4V30M13 30H51", 4) + path(button)


GLYPHS = {
    "icon_hand": line("M22 34V13M31.5 32V8M41 32V11M50.5 38V19", 8) + line("M9 33L22 50", 9)
    + path("M18 30H54.5V42Q54 60 36 60Q24 60 18 51Z"),
    "icon_throw": circle(47, 19, 12) + line("M7 56Q11 32 27 23M21 56Q24 43 34 36M7 26Q12 16 22 11", 5),
    "icon_sprint": circle(43, 10, 7) + line("M36 23L29 37", 10) + line("M19 27L26 20L37 22L45 32L55 30", 6)
    + line("M29 37L41 45L38 58M29 37L22 49L9 50"),
    "icon_crouch": circle(39, 16, 8) + line("M31 29L20 44", 11) + line("M20 45L38 46L29 57H37")
    + line("M32 30L42 37L53 34", 6),
    "icon_eye": hollow(path("M4 32Q32 -3 60 32Q32 67 4 32Z")) + circle(32, 32, 10),
    "icon_pause": rect(14, 10, 13, 44, 5) + rect(37, 10, 13, 44, 5),
    "icon_close": line("M15 15L49 49M49 15L15 49", 10),
    "icon_check": line("M10 34L25 49L54 16", 10),
    "icon_left": line("M41 11L20 32L41 53", 10),
    "icon_right": line("M23 11L44 32L23 53", 10),
    "icon_back": line("M28 13L9 32L28 51M11 32H55", 9),
    "icon_plus": line("M32 11V53M11 32H53", 10),
    "icon_trash": cut(soft("M16 24H48L45 57H19Z"), groove("M26 30L27 51M38 30L37 51"))
    + line("M10 15H54M25 14V7H39V14", 5),
    "icon_reset": line("M16 20A21 21 0 1 1 13 41") + soft("M8 10V27H25Z"),
    "icon_cart": line("M4 9H13L21 44H52", 5) + soft("M16 17H58L53 34H20Z") + circle(24, 54, 5.5) + circle(48, 54, 5.5),
    "icon_truck": cut(rect(2, 12, 36, 36, 4) + path("M41 21H53L62 34V48H41Z"), circle(16, 48, 10), circle(49, 48, 10),
                      path("M45 25H51L57 34H45Z")) + circle(16, 48, 7) + circle(49, 48, 7),
    "icon_lock": line("M20 28V19A12 12 0 0 1 44 19V28", 6)
    + cut(rect(11, 26, 42, 33, 7), circle(32, 39, 5), groove("M32 40V49")),
    "icon_upgrade": soft("M32 6L54 29H41V42H23V29H10Z") + line("M23 54H41", 6),
    "icon_licence": cut(star(32, 24, 22, 18.5, 12), circle(32, 24, 12)) + circle(32, 24, 8)
    + path("M19 44L30 48L24 62L20 56L13 57ZM45 44L34 48L40 62L44 56L51 57Z"),
    "icon_play": path("M20 12L52 32L20 52Z", stroke=WHITE, stroke_width=8),
    "icon_video": cut(rect(3, 14, 42, 36, 8), path("M18 23L33 32L18 41Z")) + soft("M50 28L59 20V44L50 36Z"),
    "icon_gear": cut(circle(32, 32, 21) + around(32, 32, 8, rect(26, 3, 12, 14, 3)), circle(32, 32, 9)),
    "icon_home": soft("M32 7L58 31H50V56H40V38H24V56H14V31H6Z"),
    "icon_globe": hollow(circle(32, 32, 26) + element("ellipse", cx=32, cy=32, rx=12, ry=26)
                         + path("M9 23H55M9 41H55"), 4.5),
    "icon_speaker": soft("M6 25H16L30 12V52L16 39H6Z") + line("M41 23Q48 32 41 41M49 14Q64 32 49 50", 5),
    "icon_card": cut(rect(3, 12, 58, 40, 7), rect(0, 21, 64, 7), groove("M12 42H24M31 42H36")),
    "icon_cash": cut(rect(2, 15, 60, 34, 5), circle(32, 32, 10), circle(12, 32, 3), circle(52, 32, 3))
    + circle(32, 32, 5.5),
    "icon_broom": group(line("M32 -1V30", 6), rect(21, 28, 22, 7, 3),
                        cut(path("M21 38H43L50 61H14Z"), groove("M26 49L24 63M38 49L40 63", 3)),
                        transform="translate(2 -1) rotate(38 32 32)"),
    "icon_clock": hollow(circle(32, 32, 25), 6) + line("M32 18V33L42 39", 6),
    "icon_person": circle(32, 18, 13) + path("M9 54Q9 35 32 35Q55 35 55 54Q55 58 51 58H13Q9 58 9 54Z"),
    "icon_exit": line("M30 8H10V56H30M26 32H56M45 20L57 32L45 44", 6),
    "mouse_left": mouse("M32 4V30H13V23A19 19 0 0 1 32 4Z"),
    "mouse_right": mouse("M32 4V30H51V23A19 19 0 0 0 32 4Z"),
}

for name, drawing in GLYPHS.items():
    save(f"ui/{name}", 64, 64, drawing, zoom=1.25)
