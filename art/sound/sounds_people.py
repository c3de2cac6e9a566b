"""What bodies do: the player's steps, climbing and zoom, and the customers' trays, chairs and bruises."""

from functools import partial

from _foley import SHELL, bounce, bubbles, clang, crackle, creak, click, knock, rub, rustle, squelch, thud
from _output import FAINT, LOUD, SOFT, effect, render
from _samples import between, burst, mix, reverb, shape, swept_noise

STEP_VARIANTS = 3


def step_concrete(pitch):
    """Heel, then sole, with a little grit."""
    sole = between(0.05, 0.075)
    return reverb(mix((0, 1, thud(125 * pitch, 0.018)), (0, 0.55, knock(520 * pitch, 0.009)),
                      (sole, 0.5, burst(350 * pitch, 2600 * pitch, 0.012)), (sole, 0.35, thud(170 * pitch, 0.012)),
                      (0.01, 0.12, crackle(0.12, 18, 2000, 7000)), (sole, 0.1, rub(0.1, 900, 4000))), 0.3)


def step_shallow_water(pitch):
    return mix((0, 0.6, thud(125 * pitch, 0.02)), (0, 1, burst(900 * pitch, 6000, 0.045, 0.008)),
               (0.03, 0.7, bubbles(0.3, 40, 800 * pitch, 4000, (1, 0.5, 0.15))))


def step_deep_water(pitch):
    slosh = shape(swept_noise(0.55, (300 * pitch, 1000 * pitch, 450), 0.8), 0, 1, 0.7, 0.25, 0)
    return mix((0, 1, slosh), (0.05, 0.9, bubbles(0.4, 22, 170 * pitch, 700)),
               (0.15, 0.35, bubbles(0.45, 30, 900, 3000, (1, 0.2))))


for step in (step_concrete, step_shallow_water, step_deep_water):
    for foot, foot_pitch in (("left", 0.94), ("right", 1.06)):
        for variant in range(1, STEP_VARIANTS + 1):
            render(f"player/{step.__name__}_{foot}_{variant}", partial(step, foot_pitch), SOFT - 2)


@effect("player")
def ladder_climb():
    def rung(index):
        return mix((0, 1, thud(140, 0.02)), (0, 0.6, clang(280 + 25 * index, 0.07)), (0.08, 0.2, rub(0.2, 500, 3000)))
    return reverb(mix(*[(index * 0.29, between(0.7, 1), rung(index)) for index in range(5)]))


def zoom(pitches):
    return mix((0, 1, shape(swept_noise(0.22, pitches, 0.35), 0, 0.7, 1, 0)), (0.2, 0.3, click(pitches[-1])))


@effect("player", FAINT)
def zoom_in():
    return zoom((600, 2200))


@effect("player", FAINT)
def zoom_out():
    return zoom((2000, 550))


@effect("customers", SOFT - 2)
def footstep():
    return step_concrete(1.2)


@effect("customers")
def tray_grab():
    return reverb(mix((0, 0.6, rub(0.2, 700, 3500, (0, 0.7, 1, 0))), (0.15, 1, knock(520, 0.016, SHELL)),
                      (0.17, 0.3, rustle(0.14))))


@effect("customers")
def tray_drop():
    return reverb(mix((0, 1, bounce(lambda: knock(390, 0.022, SHELL), 0.07, 5)), (0, 0.6, thud(150)),
                      (0.03, 0.3, rustle(0.2))), 0.4, 0.18)


@effect("customers", SOFT - 2)
def clothes():
    return mix((0, 1, rub(0.35, 500, 3500)), (0.22, 0.7, rub(0.4, 800, 5000)), (0.1, 0.2, rustle(0.4, 900, 3500)))


@effect("customers")
def chair_sit_down():
    return reverb(mix((0, 0.6, creak(0.25, (110, 170, 120), 340)), (0.3, 1, thud(105, 0.05)),
                      (0.3, 0.3, burst(500, 2500, 0.08, 0.03)), (0.36, 0.3, creak(0.22, (70, 30), 620))))


@effect("customers")
def chair_stand_up():
    return reverb(mix((0, 0.4, creak(0.18, (35, 80), 620)), (0.14, 1, creak(0.36, (100, 190, 160, 90), 320)),
                      (0.5, 0.6, bounce(lambda: knock(260), 0.06, 2))))


@effect("customers", LOUD, variants=3)
def hit_impact():
    return reverb(mix((0, 1, thud(between(115, 170), 0.045)), (0, 0.9, burst(500, between(2200, 4000), 0.018)),
                      (0.004, 0.5, knock(between(280, 420), 0.04)), (0.01, 0.35, squelch(0.14))))
