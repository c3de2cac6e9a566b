"""Arranges a tune from its lead sheet, plays each part through the General MIDI sound font and mixes them.

Music is written in ABC notation, in eighth notes. An accompaniment is a bar of ABC with placeholders that are
filled from the chords: {r} root, {t} third, {f} fifth, {s} sixth or seventh, {o} octave, {c} the whole chord, and
{a} the note a semitone below the next bar's root. Capitals take the chord of the bar's second half.
"""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from _output import levelled, write
from _samples import RATE, fade, reseed, reverb, samples, wrap

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC_LEVEL = -23  # Below the voices and most effects.
SPELLINGS = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10),
             "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "pedal": 44, "low_tom": 45, "tom": 48,
         "crash": 49, "ride": 51, "shaker": 70}
MELODY = None


@dataclass
class Part:
    program: int  # General MIDI instrument counted from 0, or the drum kit.
    pattern: str  # MELODY, or bars of accompaniment that repeat.
    plays: str  # One mark for each section of the form: "x" plays, "." rests.
    level: float  # dB beside the melody.
    pan: float = 0
    lowest: int = 55  # The MIDI note from which chords are voiced upwards.
    transpose: int = 0
    ending: str = ""  # Played in place of the pattern in the last bar of a tune that ends.
    fill: str = ""  # Played in place of the pattern in the last bar of each section.
    drums: bool = False


@dataclass
class Tune:
    key: str
    tempo: int
    triplets: bool  # Twelve eighths to the bar in place of eight.
    sections: dict  # Letter: (chords, melody), each with bars between "|".
    form: str
    parts: list
    room: float = 0.25  # Strength of the reverberation.


def spell(number):
    octave = number // 12 - 5
    name = SPELLINGS[number % 12]
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


def chord_notes(symbol, lowest):
    """The placeholders of one chord."""
    letter, accidental, quality = re.fullmatch(r"([A-G])([b#]?)(.*)", symbol).groups()
    pitch = SPELLINGS.index("=" + letter) + {"b": -1, "#": 1, "": 0}[accidental]
    root = lowest + (pitch - lowest) % 12
    steps = QUALITIES[quality]
    voicing = sorted(lowest + (pitch + step - lowest) % 12 for step in steps)
    notes = {"r": root, "t": root + steps[1], "f": root + 7, "s": root + (steps + (12,))[3], "o": root + 12,
             "a": root - 1}
    return {name: spell(number) for name, number in notes.items()} | {"c": f"[{''.join(map(spell, voicing))}]"}


def accompany(pattern, chords, next_chord, lowest):
    second_half = {name.upper(): notes for name, notes in chord_notes(chords[-1], lowest).items()}
    fields = chord_notes(chords[0], lowest) | second_half | {"a": chord_notes(next_chord, lowest)["a"]}
    return pattern.format(**fields, **{name: spell(number) for name, number in DRUMS.items()})


def part_bars(tune, part, loops):
    sheet = []
    for letter, mark in zip(tune.form, part.plays, strict=True):
        chords, melody = (text.split("|") for text in tune.sections[letter])
        sheet += [(index, index == len(chords) - 1, mark == "x", symbols.split(), notes.strip())
                  for index, (symbols, notes) in enumerate(zip(chords, melody, strict=True))]
    rest = "z12" if tune.triplets else "z8"
    for position, (index, closes_section, plays, chords, notes) in enumerate(sheet):
        if not plays or part.pattern is MELODY:
            yield notes if plays else rest
            continue
        patterns = part.pattern.split("|")
        pattern = part.fill if closes_section and part.fill else patterns[index % len(patterns)]
        if position == len(sheet) - 1 and not loops:
            pattern = part.ending or rest
        yield accompany(pattern, chords, sheet[(position + 1) % len(sheet)][3][0], part.lowest)
    yield from (rest, rest)


def score(tune, part, bars):
    meter, beat = ("12/8", "3/8") if tune.triplets else ("4/4", "1/4")
    return "\n".join([
        "X:1", "T:Part", f"M:{meter}", "L:1/8", f"Q:{beat}={tune.tempo}", f"K:{tune.key}",
        f"%%MIDI channel {10 if part.drums else 1}", f"%%MIDI program {part.program}",
        f"%%MIDI transpose {part.transpose}", "%%MIDI chordattack 0",
        f"%%MIDI beat 98 92 80 {3 if tune.triplets else 2}",
        *(f"{bar} |" for bar in bars), ""])


def perform(abc):
    with tempfile.TemporaryDirectory() as folder:
        source, midi, audio = (Path(folder, name) for name in ("part.abc", "part.mid", "part.raw"))
        source.write_text(abc)
        report = subprocess.check_output(["abc2midi", source, "-o", midi], text=True)
        if "Error" in report or "Warning" in report:
            raise ValueError(report + abc)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-o",
                        "synth.dynamic-sample-loading=1", "-F", audio, SOUND_FONT, midi], check=True)
        return np.fromfile(audio, np.float32).reshape(-1, 2).mean(axis=1).astype(float)


def produce(name, tune):
    """Writes music/`name`. A name ending in `_loop` runs into its own start; any other rings out."""
    reseed(name)
    loops = name.endswith("_loop")
    seconds = sum(tune.sections[letter][0].count("|") + 1 for letter in tune.form) * 240 / tune.tempo
    stereo = np.zeros((samples(seconds + 2), 2))
    for part in tune.parts:
        stem = perform(score(tune, part, part_bars(tune, part, loops)))[:len(stereo)]
        stem = levelled(stem, MUSIC_LEVEL + part.level, window=3)
        stereo[:len(stem)] += np.outer(stem, np.sqrt([1 - part.pan, 1 + part.pan]))
    stereo = np.column_stack([reverb(channel, 1.2, tune.room)[:len(stereo)] for channel in stereo.T])
    stereo = wrap(stereo, seconds) if loops else fade(stereo[:samples(seconds + 1)], 0.002, 1.5)
    write(f"music/{name}", levelled(stereo, MUSIC_LEVEL, window=3), quality=2.5)
