"""Panels, rewards, the register and the arcade cabinet. Tuned sounds share the key of C, so they never clash."""

from _foley import (SHELL, bounce, bubble, chime, chip, clang, click, coin, creak, knock, marimba, phrase, rub,
                    rustle, switch, thud, whoosh)
from _output import FAINT, LOUD, SOFT, effect
from _samples import burst, mix, reverb, scatter


@effect("ui", SOFT)
def click_select():
    return reverb(mix((0, 0.7, click(1500)), (0.002, 1, marimba(79, 0.03))), 0.15)


@effect("ui", SOFT)
def click_select2():
    return reverb(mix((0, 0.7, switch(1200)), (0, 0.8, marimba(72, 0.035)), (0.06, 1, marimba(79, 0.045))), 0.2)


@effect("ui")
def click_confirm():
    return reverb(mix((0, 0.5, click()), (0, 1, phrase(marimba, (72, 79, 84), 0.055)), (0.11, 0.3, chime(96, 0.1))))


@effect("ui", SOFT)
def click_back_cancel():
    return reverb(mix((0, 0.5, click(1100)), (0, 1, marimba(74, 0.04)), (0.07, 0.9, marimba(67, 0.06))), 0.2)


@effect("ui", FAINT)
def button_hover():
    return mix((0, 1, marimba(84, 0.012)), (0, 0.3, rub(0.04, 2000, 6000)))


@effect("ui")
def popup_show():
    return reverb(mix((0, 0.4, whoosh(0.18, 1600)), (0.07, 1, bubble(380, 400)), (0.1, 0.6, marimba(84, 0.07))))


@effect("ui")
def error():
    def bonk(number):
        return mix((0, 1, marimba(number, 0.06)), (0, 0.7, marimba(number + 6, 0.05)), (0, 0.5, knock(420)),
                   (0, 0.5, chip(number, 0.13)))
    return reverb(phrase(bonk, (58, 55), 0.13), 0.2)


@effect("ui", LOUD)
def objective_completed():
    return reverb(mix((0, 1, phrase(marimba, (67, 72, 76, 79), 0.07)), (0.28, 0.8, chime(84)), (0.28, 0.4, chime(88)),
                      (0.3, 0.12, scatter(0.4, 9, coin, (1, 0.2)))), 0.8, 0.25)


@effect("ui", LOUD)
def level_up():
    return reverb(mix((0, 0.8, phrase(marimba, (60, 64, 67, 65, 69, 72, 67, 71, 74, 79), 0.065)),
                      (0.2, 0.2, whoosh(0.7, 5000)), (0.7, 0.5, thud(130, 0.08)),
                      (0.7, 1, phrase(lambda number: chime(number, 0.45), (72, 79, 84, 88, 91), 0.02)),
                      (0.8, 0.25, phrase(lambda number: chime(number, 0.1), (96, 100, 103, 108), 0.09))), 1.1, 0.3)


@effect("ui", LOUD)
def end_of_day():
    return reverb(mix((0, 0.8, phrase(chime, (81, 79, 76, 74), 0.19)), (0, 0.5, phrase(marimba, (53, 55), 0.38)),
                      (0.8, 1, phrase(lambda number: chime(number, 0.55), (60, 67, 76, 84), 0.035))), 1.2, 0.3)


@effect("ui")
def coins():
    return reverb(scatter(0.4, 18, coin, (1, 0.8, 0.3)))


@effect("ui", LOUD)
def buy():
    return reverb(mix((0, 0.7, switch(1300)), (0.05, 0.5, clang(380, 0.04)), (0.13, 1, chime(96, 0.28)),
                      (0.16, 0.5, coins())))


@effect("register", SOFT)
def click_key():
    return mix((0, 1, switch(1700, 0.05)), (0.004, 0.5, chime(88, 0.025)))


@effect("register", SOFT)
def click_key2():
    return mix((0, 1, switch(1300, 0.05)), (0.004, 0.6, phrase(lambda number: chime(number, 0.03), (84, 91), 0.06)))


@effect("register")
def refuse():
    return reverb(mix((0, 0.7, switch(900)), (0, 1, phrase(lambda number: chip(number, 0.14), (55, 55), 0.16)),
                      (0, 0.7, phrase(lambda number: chip(number, 0.14), (56, 56), 0.16))), 0.2)


@effect("register")
def confirm():
    printer = [(0.25 + line * 0.085, 0.3, creak(0.07, (420, 460), 1300)) for line in range(5)]
    return reverb(mix((0, 1, phrase(lambda number: chime(number, 0.12), (84, 88, 91), 0.07)), *printer,
                      (0.7, 0.4, rustle(0.1))))


@effect("register", LOUD)
def drawer_open():
    return reverb(mix((0, 0.8, switch(1100, 0.03)), (0.04, 0.8, chime(96, 0.35)),
                      (0.05, 0.4, creak(0.27, (70, 150), 700)), (0.3, 0.8, clang(240, 0.04)), (0.3, 0.8, thud(130)),
                      (0.31, 0.45, scatter(0.2, 12, coin, (1, 0.2)))))


@effect("register")
def drawer_close():
    return reverb(mix((0, 0.4, creak(0.22, (80, 170), 650)), (0.2, 1, thud(120)), (0.2, 0.8, clang(210, 0.04)),
                      (0.23, 0.6, click(2200)), (0.22, 0.35, scatter(0.18, 10, coin, (1, 0.2)))))


@effect("register")
def change_bill():
    return mix((0, 0.6, rustle(0.13, 2000, 8000)), (0.1, 1, burst(900, 5000, 0.012)), (0.11, 0.3, rub(0.12, 900, 4000)))


@effect("register")
def change_coin():
    strike = coin(0.07)
    return reverb(mix((0, 1, bounce(lambda: strike, 0.08, 7, 0.68)), (0, 0.4, knock(600, 0.012, SHELL))), 0.2)


@effect("register")
def change_reset():
    return reverb(mix((0, 0.6, rub(0.3, 900, 5000)), (0.03, 0.6, rustle(0.25)),
                      (0.08, 1, scatter(0.35, 20, lambda: coin(0.035), (0.3, 1, 0.5)))))


@effect("arcade")
def start():
    return reverb(mix((0, 0.6, switch(1000)), (0.02, 1, phrase(chip, (62, 69, 74, 72, 77, 81), 0.055)),
                      (0.35, 0.9, chip(86, 0.3))), 0.25)


@effect("arcade", SOFT)
def land():
    return mix((0, 1, thud(150)), (0, 0.7, chip(50, 0.07)), (0, 0.4, burst(800, 4000, 0.015)))


@effect("arcade", LOUD)
def score():
    run = phrase(chip, (74, 77, 81, 86, 81, 86, 89, 93), 0.042)
    return mix((0, 1, run), (0.13, 0.3, run), (0, 0.3, whoosh(0.35, 4000)))


@effect("arcade", LOUD)
def game_over():
    return reverb(mix((0, 1, phrase(lambda number: chip(number, 0.15), (81, 77, 74, 75, 70, 67, 64), 0.11)),
                      (0.8, 1, chip(50, 0.6)), (0.8, 0.6, chip(62, 0.6)), (0.8, 0.7, burst(100, 1500, 0.12))))
