"""Building blocks of every sound. A sound is a NumPy array of samples at RATE; times are seconds, pitches hertz."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100
_random = np.random.default_rng(0)


def reseed(name):
    """Gives each clip its own random stream, so that editing one recipe leaves all other files as they were."""
    global _random
    _random = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """A line through `values`, evenly spaced over `seconds`."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def note(number):
    """The pitch of a MIDI note number."""
    return 440 * 2 ** ((number - 69) / 12)


def unit(sound):
    return sound / (np.abs(sound).max() + 1e-12)


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound, axis=0)


def resonate(sound, pitch, sharpness):
    return signal.lfilter(*signal.iirpeak(pitch, sharpness, fs=RATE), sound)


def fade(sound, start=0.001, end=0.01):
    index = np.arange(len(sound))
    gain = np.minimum(index / (start * RATE), 1) * np.minimum(index[::-1] / (end * RATE), 1)
    return (sound.T * gain).T


def shape(sound, *gains):
    return sound * curve(len(sound) / RATE, *gains)


def decay(sound, time_constant, attack=0.0005):
    return fade(sound * np.exp(-np.arange(len(sound)) / RATE / time_constant), attack, time_constant / 2)


def mix(*layers):
    """Sums layers given as (start time, gain, sound), each brought to full scale before its gain."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, gain, sound in layers:
        total[samples(start):samples(start) + len(sound)] += gain * unit(sound)
    return total


def wrap(sound, seconds):
    """A seamless loop: whatever rings on past `seconds` is folded back onto the start."""
    length = samples(seconds)
    loop = np.zeros((length,) + sound.shape[1:])
    for start in range(0, len(sound), length):
        piece = sound[start:start + length]
        loop[:len(piece)] += piece
    return loop


def noise(seconds, low, high):
    """Noise between two pitches. It is filtered in the frequency domain, so it loops without a seam."""
    length = samples(seconds)
    pitches = np.fft.rfftfreq(length, 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / pitches) ** 4) * (1 + (pitches / high) ** 6))
    return unit(np.fft.irfft(np.fft.rfft(_random.standard_normal(length)) * gain, length))


def flutter(seconds, speed, depth):
    """A gain that wanders around 1, and loops."""
    return 1 + depth * noise(seconds, speed / 4, speed)


def swept_noise(seconds, pitches, octaves=0.5):
    """Noise through a resonance that glides along `pitches`: moving air, a vessel filling."""
    bins, times, spectrum = signal.stft(_random.standard_normal(samples(seconds)), RATE, nperseg=512)
    centre = np.interp(times, np.linspace(0, seconds, len(pitches)), np.log2(pitches))
    spectrum *= np.exp(-0.5 * ((np.log2(bins + 1)[:, None] - centre) / octaves) ** 2)
    return unit(signal.istft(spectrum, RATE)[1][:samples(seconds)])


def tone(pitches, harmonics=(1,)):
    """An oscillator following one pitch per sample."""
    phase = 2 * np.pi * np.cumsum(pitches) / RATE
    return sum(gain * np.sin(number * phase) * (number * pitches < RATE / 2.2)
               for number, gain in enumerate(harmonics, 1))


def ring(pitch, time_constant, modes):
    """A struck body. `modes` are (pitch ratio, gain); the higher a mode, the sooner it dies."""
    time = clock(time_constant * 6)
    partials = (gain * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-time * ratio ** 0.6 / time_constant)
                for ratio, gain in modes if pitch * ratio < RATE / 2.2)
    return fade(sum(partials), 0.0003, time_constant)


def burst(low, high, time_constant, attack=0.0005):
    return decay(noise(time_constant * 6 + attack, low, high), time_constant, attack)


def scatter(seconds, count, grain, density=(1, 1)):
    """Many small events at random times, mostly faint and a few loud. `density` is their gain over time."""
    starts = [between(0, seconds) for _ in range(count)]
    gains = np.interp(starts, np.linspace(0, seconds, len(density)), density)
    return mix(*[(start, gain * between(0.35, 1) ** 3, grain()) for start, gain in zip(starts, gains)])


def reverb(sound, seconds=0.35, wet=0.12):
    """Puts a mono sound in a room whose echoes last `seconds`."""
    room = mix((0.011, 1, burst(250, 2500, seconds / 6)), (0.008, 0.6, burst(2500, 7000, seconds / 12)))
    room *= wet / np.linalg.norm(room)
    room[0] = 1
    return signal.fftconvolve(sound, room)
