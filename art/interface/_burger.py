"""The house burger, as it appears on the logo, the window icon and a licence."""
from _svg import CREAM, INK, LETTUCE, MUSTARD, TOMATO, element, group, inked, line, path, rect

BUN = "#F0A446"
SEEDS = [(62, 38, -30), (90, 25, -10), (120, 28, 15), (146, 44, 35), (104, 46, 5), (76, 55, -15), (130, 56, 20),
         (44, 57, -40)]


def burger(x, y, width):
    """The burger is drawn 200 wide and 172 tall, then scaled; (x, y) is its top left corner."""
    layers = inked(
        path("M18 138H182Q184 166 154 166H46Q16 166 18 138Z", fill=BUN),
        rect(10, 112, 180, 31, 15, fill="#7A4128"),
        path("M16 106H184L180 118H158L134 138L106 118H72L54 131L38 118H20Z", fill=MUSTARD),
        rect(17, 90, 166, 20, 10, fill=TOMATO),
        path("M14 76Q0 92 18 95Q28 104 41 94Q55 106 70 95Q85 106 100 95Q115 106 130 95Q145 106 159 94Q172 104 182 95"
             "Q200 92 186 76Z", fill=LETTUCE),
        path("M14 68C16 26 56 6 100 6S184 26 186 68Q186 81 172 81H28Q14 81 14 68Z", fill=BUN), width=7)
    shading = (line("M27 73H173", 7, "#DC8733") + line("M34 44Q46 26 68 19", 6, "#FFD08A")
               + line("M44 157H156", 6, "#DC8733") + line("M76 131H98M160 131H172", 4, INK, opacity=0.4))
    seeds = "".join(element("ellipse", rx=6, ry=3.2, fill=CREAM, transform=f"translate({sx} {sy}) rotate({turn})")
                    for sx, sy, turn in SEEDS)
    return group(layers, shading, seeds, transform=f"translate({x} {y}) scale({width / 200})")
