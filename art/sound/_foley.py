"""Small models of things being struck, rubbed and poured, from which the effects are layered."""

import numpy as np

from _samples import (band, between, burst, clock, curve, decay, fade, flutter, mix, noise, note, resonate, ring,
                      samples, scatter, shape, swept_noise, tone, RATE)

WOOD = ((1, 1), (1.58, 0.6), (2.31, 0.55), (3.4, 0.35), (4.9, 0.2))
SHELL = ((1, 1), (1.42, 0.7), (2.17, 0.8), (2.9, 0.5), (4.3, 0.4), (6.1, 0.3))
DISC = ((1, 1), (1.73, 0.8), (2.33, 0.6), (3.91, 0.3))
TUNED_BAR = ((1, 1), (3.99, 0.3), (9.9, 0.08))
BELL = ((1, 1), (1.003, 0.4), (2, 0.2), (2.76, 0.3), (5.4, 0.12), (8.93, 0.04))


def thud(pitch, time_constant=0.03):
    """A soft mass landing."""
    time = clock(time_constant * 6)
    body = decay(tone(pitch * (1 + 0.6 * np.exp(-time / 0.012)), (1, 0.3)), time_constant, 0.002)
    return mix((0, 1, body), (0, 0.7, burst(pitch, pitch * 5, time_constant * 0.6, 0.002)))


def knock(pitch, time_constant=0.025, modes=WOOD):
    pitch *= between(0.96, 1.04)
    return mix((0, 1, ring(pitch, time_constant, modes)), (0, 0.6, burst(pitch, min(pitch * 8, 11000), 0.004)))


def click(pitch=1800):
    return knock(pitch, 0.007, SHELL)


def switch(pitch, travel=0.06):
    """A sprung key going down and coming back."""
    return mix((0, 1, click(pitch)), (0.002, 0.6, knock(pitch / 4, 0.015)), (travel, 0.4, click(pitch * 1.3)))


def clang(pitch, time_constant=0.12):
    """Sheet steel or wire: many unrelated modes."""
    return knock(pitch, time_constant, [(1, 1)] + [(between(1.2, 12), between(0.2, 0.8)) for _ in range(22)])


def coin(time_constant=0.06):
    return knock(between(2900, 4400), time_constant, DISC)


def bounce(strike, gap, count=4, keep=0.55):
    """A thing coming to rest: each strike is sooner and weaker than the last."""
    return mix(*[(gap * (1 - 0.7 ** index) / 0.3, keep ** index, strike()) for index in range(count)])


def crackle(seconds, count, low, high, density=(1, 1)):
    def snap():
        pitch = low * (high / low) ** between(0, 1)
        return burst(pitch * 0.7, pitch * 1.4, between(0.0006, 0.003), 0.0002)
    return scatter(seconds, count, snap, density)


def rub(seconds, low, high, gains=(0, 1, 0.4, 0)):
    return shape(noise(seconds, low, high) * flutter(seconds, 70, 0.9), *gains)


def rustle(seconds, low=1500, high=7000):
    return mix((0, 1, crackle(seconds, int(seconds * 350), low, high, (0.5, 1, 0.5, 0.1))),
               (0, 0.35, rub(seconds, low / 2, high)))


def whoosh(seconds, pitch):
    air = swept_noise(seconds, (pitch * 0.5, pitch * 1.3, pitch, pitch * 0.5))
    return shape(air, 0, 0.3, 1, 0.7, 0.3, 0.1, 0)


def bubble(low, high):
    """A bubble rings at a pitch set by its size, rising as it nears the surface."""
    pitch = low * (high / low) ** between(0, 1)
    life = between(5, 10) / pitch
    return decay(tone(curve(life * 6, pitch, pitch * 1.7)), life)


def bubbles(seconds, count, low, high, density=(1, 1)):
    return scatter(seconds, count, lambda: bubble(low, high), density)


def squelch(seconds, pitch=1100):
    smear = swept_noise(seconds, (pitch * 1.5, pitch * 0.7, pitch), 0.4) * flutter(seconds, 90, 1)
    return mix((0, 0.8, shape(smear, 0, 1, 0.5, 0.2, 0)), (0, 0.6, bubbles(seconds, 16, pitch, pitch * 4, (1, 0.2))))


def creak(seconds, rates, body):
    """Stick and slip: a train of jolts, `rates` a second, through a body that resonates at `body`."""
    turns = np.cumsum(curve(seconds, *rates) * flutter(seconds, 40, 0.2)) / RATE
    jolts = np.diff(np.floor(turns), prepend=0) * flutter(seconds, 60, 0.7)
    return shape(sum(gain * resonate(jolts, body * ratio, 14) for ratio, gain in WOOD), 0, 1, 0.8, 0.9, 0)


def sizzle(seconds):
    """Fat spitting on hot steel. The last pops ring on past `seconds`."""
    return mix((0, 0.4, noise(seconds, 2800, 9000) * flutter(seconds, 14, 0.5)),
               (0, 0.7, crackle(seconds, int(seconds * 500), 2500, 10000)),
               (0, 0.8, crackle(seconds, int(seconds * 14), 900, 3500)))


def marimba(number, time_constant=0.11):
    return mix((0, 1, ring(note(number), time_constant, TUNED_BAR)), (0, 0.15, burst(500, 3000, 0.003)))


def chime(number, time_constant=0.3):
    return mix((0, 1, ring(note(number), time_constant, BELL)), (0, 0.1, burst(3000, 9000, 0.002)))


def phrase(instrument, numbers, step):
    return mix(*[(index * step, 1, instrument(number)) for index, number in enumerate(numbers)])


def chip(number, seconds=0.09):
    """A pulse wave through a small loudspeaker."""
    pulse = [np.sin(np.pi * harmonic / 4) / harmonic for harmonic in range(1, 16)]
    wave = tone(np.full(samples(seconds), note(number)), pulse)
    return fade(band(shape(wave, 1, 0.6, 0.4, 0), 200, 5000), 0.002)
