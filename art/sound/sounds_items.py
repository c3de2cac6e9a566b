"""Each material being grabbed, put down, thrown and hitting something: items/<material>_<action>."""

from _foley import SHELL, bounce, clang, crackle, knock, rub, rustle, squelch, thud, whoosh
from _output import NORMAL, SOFT, render
from _samples import burst, mix, reverb, scatter

# material: (one strike, the sound of handling it, seconds to its first rebound, pitch of the air it moves)
MATERIALS = {
    "food": (lambda: mix((0, 1, thud(170, 0.022)), (0, 0.7, burst(600, 3000, 0.012)), (0.005, 0.5, squelch(0.11))),
             lambda: mix((0, 1, squelch(0.13, 1400)), (0, 0.4, rub(0.12, 400, 2500))), 0, 900),
    "paper": (lambda: mix((0, 1, burst(350, 2800, 0.014)), (0, 0.5, thud(240, 0.012)), (0, 0.5, rustle(0.08))),
              lambda: rustle(0.17), 0.07, 1700),
    "cup": (lambda: mix((0, 1, knock(470, 0.022, SHELL)), (0, 0.5, burst(700, 1500, 0.02))),
            lambda: mix((0, 1, rub(0.13, 900, 3200)), (0.02, 0.5, crackle(0.08, 6, 1000, 3000))), 0.1, 1300),
    "plastic": (lambda: mix((0, 1, knock(680, 0.016, SHELL)), (0, 0.7, thud(210, 0.016))),
                lambda: rub(0.1, 1300, 5000), 0.07, 1100),
    "metal": (lambda: mix((0, 1, clang(520, 0.1)), (0, 0.5, thud(190, 0.015))),
              lambda: scatter(0.12, 6, lambda: clang(1100, 0.04)), 0.075, 1000),
    "cardboard": (lambda: mix((0, 1, thud(125, 0.035)), (0, 0.8, knock(230, 0.02)), (0, 0.6, burst(400, 2000, 0.025))),
                  lambda: mix((0, 1, rub(0.2, 400, 2600)), (0, 0.4, crackle(0.15, 14, 600, 2500))), 0.09, 600),
    "wood": (lambda: mix((0, 1, knock(410, 0.035)), (0, 0.4, thud(160, 0.015))),
             lambda: rub(0.14, 700, 3500), 0.11, 750),
    "bag": (lambda: mix((0, 1, thud(100, 0.05)), (0, 0.7, rustle(0.25, 1200, 8000)), (0.04, 0.2, clang(800, 0.03))),
            lambda: rustle(0.35, 1800, 9500), 0, 520),
}


def render_material(material, strike, handle, rebound, air):
    def grab():
        return mix((0, 0.5, strike()), (0.008, 1, handle()))

    def drop():
        return reverb(mix((0, 1, bounce(strike, rebound / 2, 2, 0.3)), (0.02, 0.2, handle())), 0.25)

    def collision():
        return reverb(bounce(strike, rebound, 4, 0.45), 0.35, 0.18)

    def throw():
        return mix((0, 0.4, handle()), (0.01, 1, whoosh(0.33, air)))

    for recipe, level in ((grab, SOFT + 1), (drop, NORMAL - 2), (collision, NORMAL), (throw, SOFT + 1)):
        render(f"items/{material}_{recipe.__name__}", recipe, level)


for name, model in MATERIALS.items():
    render_material(name, *model)
