"""Levels a finished sound and writes it below assets/audio."""

import subprocess
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from _samples import RATE, fade, reseed, samples

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# Loudness of a clip's loudest tenth of a second, in dB below full scale.
FAINT, SOFT, NORMAL, LOUD = -30, -25, -20, -16
# Low enough that the encoder's overshoot still does not clip.
CEILING = 10 ** (-3 / 20)


def loudness(sound, window=0.1):
    """The level of the loudest `window` seconds, discounting the bass that small speakers lose."""
    heard = signal.sosfilt(signal.butter(1, 150, "highpass", fs=RATE, output="sos"), sound, axis=0)
    power = (heard ** 2).reshape(len(sound), -1).mean(axis=1)
    return 10 * np.log10(ndimage.uniform_filter1d(power, samples(window), mode="constant").max())


def levelled(sound, level, window=0.1):
    return sound * 10 ** ((level - loudness(sound, window)) / 20)


def limited(sound):
    """Ducks smoothly around the peaks that pass the ceiling."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    needed = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), 129, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(needed, 129, mode="wrap")).T


def trimmed(sound):
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() / 700)
    return fade(sound[audible[0]:audible[-1] + 1], 0.0003, 0.01)


def write(name, sound, quality=3, rate=RATE):
    path = ASSETS / "audio" / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(limited(sound) * 32767).astype("<i2")
    resample = ["--resample", str(rate)] if rate != RATE else []
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={quality}", *resample, f"--output={path}", "-"], input=pcm.tobytes(), check=True)


def render(name, recipe, level=NORMAL):
    """Writes what `recipe()` returns. A name ending in `_loop` keeps its exact length."""
    reseed(name)
    sound = recipe()
    write(name, levelled(sound if name.endswith("_loop") else trimmed(sound), level))


def effect(group, level=NORMAL, variants=1):
    """Renders the decorated recipe as `group/<its name>`, with `_1`, `_2`... appended when there are variants."""
    def decorate(recipe):
        for suffix in [""] if variants == 1 else [f"_{number + 1}" for number in range(variants)]:
            render(f"{group}/{recipe.__name__}{suffix}", recipe, level)
        return recipe
    return decorate
