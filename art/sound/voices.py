"""The customers' voice packs, and assets/data/voices.json that lists them.

An order is sorted burger, fries, drink, ice cream, and its lines play back to back. So the first line opens a
sentence and the others continue it: "Can I get a cheeseburger" "with some fries" "and a cola".
"""

import json
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

import numpy as np

from _output import ASSETS, LOUD, NORMAL, levelled, write
from _samples import RATE, fade, samples

BURGERS = {"BasicBurger": "a basic burger", "Hamburger": "a hamburger", "Cheeseburger": "a cheeseburger",
           "BaconBurger": "a bacon burger"}
FRIES = {"Fries": "some fries"}
DRINKS = {"Cola": "a cola", "SparklingWater": "a sparkling water", "IcedTea": "an iced tea", "Lemonade": "a lemonade"}
ICE_CREAMS = {"IceCream_Vanilla": "a vanilla ice cream", "IceCream_Chocolate": "a chocolate ice cream",
              "IceCream_Strawberry": "a strawberry ice cream"}


@dataclass
class Pack:
    name: str
    voice: str
    pitch: int  # Mean pitch in hertz, before `size` applies.
    size: int  # Cents by which the whole voice is shifted: a smaller or a larger throat.
    pace: float  # Length of the speech sounds; above 1 is slower.
    openers: tuple
    greetings: tuple
    complaints: tuple
    thanks: tuple
    cries: tuple


PACKS = [
    Pack("female_bright", "slt", 205, 170, 1.04, ("Can I get", "I'd love"),
         ("Hi there!", "Hello!", "Hey, it smells great in here!"),
         ("Oops, that's not my order.", "Wait, I didn't ask for that.", "That doesn't look right."),
         ("Thank you so much!", "Yummy, thanks!", "That looks amazing!"), ("Ouch!", "Hey!", "My hair!")),
    Pack("female_warm", "slt", 180, 0, 1.02, ("I'd like", "Could I have"),
         ("Good morning!", "Hello, how are you?", "Hi, nice to see you."),
         ("Sorry, that's not what I ordered.", "I think something is wrong.", "Could you check my order?"),
         ("Thank you!", "Lovely, thanks.", "Thanks, have a nice day!"), ("Ouch!", "Watch it!", "Excuse me!")),
    Pack("female_low", "slt", 170, -140, 1.02, ("I'll have", "May I have"),
         ("Hello, dear.", "Good day to you.", "Well, hello there."),
         ("Oh dear, that's not right.", "That isn't mine, dear.", "No, try again, please."),
         ("Thank you, dear.", "How wonderful.", "Just the way I like it."), ("Oh my!", "Goodness!", "How rude!")),
    Pack("male_deep", "rms", 98, -130, 0.88, ("Give me", "I'll take"),
         ("Howdy.", "Morning, chief.", "Boy, am I hungry."),
         ("That's not what I ordered.", "Nope, that's not it.", "Something's off here, chief."),
         ("Much obliged.", "Thanks, chief.", "Now that's a meal."), ("Hey!", "Ouch!", "Cut it out!")),
    Pack("male_easy", "rms", 116, 110, 0.96, ("Let me get", "Can I have"),
         ("Hey there!", "Hey, how's it going?", "What's cooking?"),
         ("Hey, that's not my order.", "I don't think that's mine.", "Close, but not quite."),
         ("Awesome, thanks!", "Thanks a lot!", "Looks great!"), ("Whoa!", "Ouch!", "Not cool!")),
    Pack("male_brisk", "awb", 132, 30, 1.04, ("I'll have", "I would like"),
         ("Hello there!", "Good morning!", "Fine day for it!"),
         ("That's not quite right.", "I'm afraid that's wrong.", "I didn't order that."),
         ("Cheers!", "Brilliant, thank you.", "Thanks very much!"), ("Ouch!", "Steady on!", "Mind my head!")),
]


def speak(pack, text, excitement):
    """Returns the speech and the (start, end) of each phrase in it."""
    speed = 2 ** (pack.size / 1200)
    # The rms voice ignores the pitch it is asked for, so its excitement is added afterwards.
    lift = ["pitch", str(1200 * np.log2(excitement))] if pack.voice == "rms" and excitement > 1 else []
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        timings = subprocess.check_output(
            ["flite", "-voice", pack.voice, "--setf", f"int_f0_target_mean={pack.pitch * excitement}",
             "--setf", f"int_f0_target_stddev={pack.pitch * excitement * 0.17}",
             "--setf", f"duration_stretch={pack.pace}", "-psdur", "-t", text, "-o", wave.name], text=True)
        pcm = subprocess.check_output(
            ["sox", "-R", wave.name, "-t", "f32", "-", "gain", "-10", *lift, "speed", str(speed), "rate", str(RATE),
             "highpass", "80", "equalizer", "3200", "1q", "4"])
    segments = [(name, float(end) / speed) for name, end in (entry.split(":") for entry in timings.split())]
    pauses = [index for index, (name, _) in enumerate(segments) if name == "pau"]
    phrases = [(segments[before][1], segments[after - 1][1]) for before, after in zip(pauses, pauses[1:])]
    return np.frombuffer(pcm, np.float32).astype(float), phrases


def record(pack, clip, text, lead_in="", level=NORMAL + 2, excitement=1.0):
    """Writes one line. `lead_in` is spoken first and cut off, which leaves the intonation of mid-sentence."""
    speech, phrases = speak(pack, lead_in + text, excitement)
    start, end = phrases[1 if lead_in else 0][0], phrases[-1][1]
    line = fade(speech[samples(max(start - 0.03, 0)):samples(end + 0.06)], 0.015, 0.04)
    name = f"voices/{pack.name}/{clip}"
    write(name, levelled(line, level, window=0.3), quality=2, rate=22050)
    return name


def entry(clips, menu="None"):
    return {"FoodMenu": menu, "VoicesLines": clips}


def clip_name(menu):
    return "".join(f"_{letter.lower()}" if letter.isupper() else letter for letter in menu.replace("_", ""))[1:]


def record_pack(pack):
    def remarks(clip, texts, **manner):
        return entry([record(pack, f"{clip}_{number}", text, **manner) for number, text in enumerate(texts, 1)])

    def opening(menus):
        return [entry([record(pack, f"first_{clip_name(menu)}_{number}", f"{opener} {words}.")
                       for number, opener in enumerate(pack.openers, 1)], menu) for menu, words in menus.items()]

    def continuing(menus, wording):
        return [entry([record(pack, f"then_{clip_name(menu)}", wording.format(words), lead_in="A burger, ")], menu)
                for menu, words in menus.items()]

    return {
        "VoicesLines_Greeting": remarks("greeting", pack.greetings, excitement=1.08),
        "VoicesLines_GetHit": remarks("cry", pack.cries, level=LOUD, excitement=1.4),
        "VoicesLines_Order": (opening(BURGERS) + continuing(FRIES, "with {}.") + continuing(DRINKS, "and {}.")
                              + continuing(ICE_CREAMS, "plus {}.")),
        "VoicesLines_Order_Fries_First": opening(FRIES),
        "VoicesLines_Order_Drinks_First": opening(DRINKS),
        "VoicesLines_Order_IceCream_First": opening(ICE_CREAMS),
        "VoicesLines_Order_Wrong": [remarks("complaint", pack.complaints)],
        "VoicesLines_Order_Thanks": [remarks("thanks", pack.thanks, excitement=1.1)],
    }


def as_json(packs):
    """One entry a line, so that the file can be read."""
    def field(name, value):
        if isinstance(value, dict):
            return f'    "{name}": {json.dumps(value)}'
        return f'    "{name}": [\n' + ",\n".join(f"      {json.dumps(item)}" for item in value) + "\n    ]"
    blocks = (f'  "{name}": {{\n' + ",\n".join(field(*item) for item in fields.items()) + "\n  }"
              for name, fields in packs.items())
    return "{\n" + ",\n".join(blocks) + "\n}\n"


shutil.rmtree(ASSETS / "audio/voices", ignore_errors=True)
with ThreadPoolExecutor(3) as pool:
    recorded = dict(zip((pack.name for pack in PACKS), pool.map(record_pack, PACKS)))
(ASSETS / "data").mkdir(exist_ok=True)
(ASSETS / "data/voices.json").write_text(as_json(recorded))
