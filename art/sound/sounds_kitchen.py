"""The grill, the fryer, the dressing board, the soda and ice-cream machines and the radio's dial."""

from _foley import (DISC, SHELL, bounce, bubbles, clang, click, crackle, creak, knock, rub, rustle, sizzle, squelch,
                    switch, thud)
from _output import LOUD, SOFT, effect
from _samples import between, curve, fade, flutter, mix, noise, reverb, scatter, shape, swept_noise, tone, wrap


def tumbling_fries(seconds):
    return scatter(seconds, int(seconds * 110), lambda: knock(between(450, 1500), 0.006), (0.5, 1, 0.6, 0.2))


@effect("kitchen", SOFT)
def grill_sizzle_loop():
    return wrap(sizzle(5), 5)


@effect("kitchen", SOFT)
def fryer_sizzle_loop():
    return wrap(mix((0, 0.9, sizzle(5)), (0, 0.7, bubbles(5, 900, 500, 3000)), (0, 0.4, bubbles(5, 90, 180, 500)),
                    (0, 0.15, noise(5, 120, 700) * flutter(5, 9, 0.8))), 5)


@effect("kitchen", LOUD)
def drop_in_oil():
    return mix((0, 0.5, clang(480, 0.06)), (0.02, 0.6, bubbles(0.5, 50, 200, 1200, (1, 0.2))),
               (0.02, 1, shape(sizzle(1.6), 0, 1, 0.9, 0.7, 0.5, 0.35, 0.2, 0.1, 0)))


@effect("kitchen")
def basket_fill():
    return reverb(mix((0, 0.5, rustle(0.25)), (0.05, 1, tumbling_fries(0.5)),
                      (0.06, 0.5, scatter(0.4, 12, lambda: clang(900, 0.04), (1, 0.3)))))


@effect("kitchen")
def basket_empty():
    return reverb(mix((0, 0.7, bounce(lambda: clang(600, 0.06), 0.12, 2, 0.8)), (0.05, 1, tumbling_fries(0.5)),
                      (0.05, 0.3, rub(0.45, 1500, 6000))))


@effect("kitchen")
def fries_box_fill():
    return mix((0, 0.4, rub(0.18, 2500, 7000)), (0.08, 1, tumbling_fries(0.33)), (0.1, 0.7, rustle(0.3)),
               (0.13, 0.5, thud(230, 0.015)))


@effect("kitchen")
def sauce_squeeze():
    return mix((0, 0.35, crackle(0.06, 5, 800, 2500)), (0.02, 0.8, creak(0.26, (130, 75, 40), 520)),
               (0.03, 1, squelch(0.3, 1200)), (0.27, 0.5, thud(240, 0.012)), (0.3, 0.2, rub(0.14, 2500, 6000)))


@effect("kitchen", SOFT)
def sauce_remove():
    return mix((0, 1, squelch(0.2, 800)), (0.02, 0.6, shape(swept_noise(0.24, (700, 3200)), 0, 0.7, 1, 0)))


@effect("kitchen", SOFT)
def soda_button():
    return reverb(mix((0, 1, switch(1100, 0.09)), (0.025, 0.4, clang(700, 0.015))), 0.2)


@effect("kitchen")
def soda_pour():
    seconds = 5.1
    stream = mix((0, 0.7, swept_noise(seconds, (480, 650, 950, 1600), 0.14) * flutter(seconds, 35, 0.9)),
                 (0, 0.9, bubbles(seconds, 1000, 500, 3200)), (0, 0.3, noise(seconds, 2500, 8000)))
    return mix((0, 0.5, click(900)), (0.02, 1, fade(stream, 0.06, 0.3)),
               (0.4, 0.3, crackle(seconds + 0.3, 2200, 5000, 11000, (0.3, 0.8, 1, 0.6, 0))))


@effect("kitchen")
def ice_pour():
    def cube():
        return mix((0, 1, knock(between(1700, 3200), 0.016, DISC)), (0, 0.6, knock(between(420, 620), 0.018, SHELL)))
    cubes = [(0.15 + index * 0.13 + between(0, 0.06), between(0.6, 1), bounce(cube, 0.06, 3)) for index in range(7)]
    return reverb(mix((0, 0.3, creak(0.9, (38, 46, 42), 260)), *cubes))


@effect("kitchen")
def lever_down():
    return reverb(mix((0, 0.5, click(1400)), (0.01, 0.5, creak(0.2, (60, 140), 800)), (0.2, 1, knock(300, 0.025)),
                      (0.2, 0.5, clang(650, 0.04))))


@effect("kitchen")
def lever_up():
    return reverb(mix((0, 0.5, creak(0.13, (150, 70), 900)), (0.12, 1, bounce(lambda: knock(430, 0.02), 0.05, 3, 0.35)),
                      (0.12, 0.4, clang(900, 0.07))))


@effect("kitchen")
def lever_locked():
    return reverb(bounce(lambda: mix((0, 1, knock(260, 0.018)), (0.004, 0.7, clang(560, 0.02))), 0.11, 3, 0.7))


@effect("kitchen", SOFT)
def ice_cream_pour_loop():
    motor = tone(curve(3, 98, 98), (0.6, 1, 0.5, 0.6, 0.2, 0.3, 0.1)) * flutter(3, 8, 0.3)
    return wrap(mix((0, 0.45, motor), (0, 1, noise(3, 400, 1700) * flutter(3, 22, 0.9)),
                    (0, 0.45, bubbles(3, 110, 500, 2400)), (0, 0.25, crackle(3, 150, 1500, 5000))), 3)


@effect("kitchen")
def radio_change_station():
    whistle = shape(tone(curve(0.26, 2400, 700, 1500)), 0, 1, 0.3, 0.8, 0)
    return mix((0, 1, switch(1300, 0.03)), (0.02, 0.6, rub(0.27, 600, 4500, (0, 1, 0.6, 1, 0))), (0.02, 0.12, whistle))
