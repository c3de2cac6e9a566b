"""Who the customers are. To add one, add a line here and to assets/data/customers.json."""
from dataclasses import dataclass

import _customer_body as body
import _customer_head as head
from kit.palette import CREAM, INK, LETTUCE, MUSTARD, TEAL, TOMATO

PALE, FAIR, TAN, OLIVE, BROWN, DEEP = "#FBD9C0", "#F5C6A0", "#E3A877", "#CF9460", "#A9693F", "#80502F"
DENIM, NAVY, PLUM, ROSE, LEATHER = "#4A78B5", "#39477A", "#8E5BA8", "#F08CA4", "#7A4A2C"


@dataclass
class Look:
    build: str
    skin: str
    hair: str
    top: str
    legs: str
    shoes: str
    head: tuple
    wears: tuple
    accent: str = TOMATO  # Hats, ribbons, ties.
    shirt: str = CREAM  # Seen under an open jacket.
    sleeves: str = ""
    stripes: str = ""
    skirt: str = ""
    soles: str = CREAM
    long_sleeves: bool = False
    shorts: bool = False
    bib: bool = False
    eyes: str = "#5A3418"
    lips: str = ""
    frames: str = INK
    beard: float = 0.0
    brows: float = 0.012
    nose: float = 1.0
    jowls: float = 0.03
    lashes: bool = False
    grin: bool = False
    freckles: bool = False


CAST = {
    "poppy": Look("slim", PALE, "#E0702C", CREAM, DENIM, TOMATO, (head.pigtails,), (body.bib, body.crew_neck),
                  accent=TEAL, bib=True, eyes="#2F8F4F", lashes=True, grin=True, freckles=True, nose=0.8, brows=0.009),
    "marcus": Look("broad", DEEP, "#382A30", TOMATO, NAVY, CREAM, (head.short_hair, head.headphones),
                   (body.open_jacket, body.crew_neck), accent=MUSTARD, sleeves=CREAM, shirt=INK, long_sleeves=True,
                   grin=True, nose=1.2),
    "edith": Look("round", FAIR, "#E4E2EA", PLUM, "#E8C4AC", LEATHER, (head.bun, head.glasses),
                  (body.open_jacket, body.beads), skirt=TEAL, shirt=ROSE, long_sleeves=True, frames="#C2456B",
                  lips="#C2456B", eyes="#3A6EA8", jowls=0.08, brows=0.009, soles=INK),
    "hank": Look("round", TAN, "#8A4B26", LETTUCE, DENIM, LEATHER, (head.fringe_of_hair, head.ball_cap),
                 (body.braces,), beard=0.045, grin=True, nose=1.35, brows=0.017, jowls=0.07, soles=INK),
    "mei": Look("slim", FAIR, "#363248", CREAM, INK, TOMATO, (head.bob,), (body.collar,), stripes=NAVY, skirt=TOMATO,
                sleeves=NAVY, lashes=True, lips="#D0454F", nose=0.75, brows=0.008),
    "arjun": Look("medium", OLIVE, "#3F3036", NAVY, NAVY, LEATHER, (head.quiff, head.glasses),
                  (body.open_jacket, body.tie, body.crew_neck), shirt="#FFFFFF", long_sleeves=True, brows=0.014,
                  nose=1.1, soles=INK),
    "zuri": Look("medium", BROWN, "#4E2E26", MUSTARD, BROWN, TEAL, (head.curls, head.earrings), (body.beads,),
                 skirt=MUSTARD, lashes=True, grin=True, lips="#8E2438", brows=0.009),
    "walter": Look("slim", PALE, "#EDEBE8", "#BBD8EE", "#8B7358", LEATHER, (head.fringe_of_hair, head.moustache),
                   (body.braces, body.bow_tie, body.crew_neck), long_sleeves=True, eyes="#3A6EA8", nose=1.45,
                   brows=0.02, soles=INK),
    "finn": Look("slim", FAIR, "#F2C85B", "#F07F32", TEAL, NAVY, (head.spikes,), (body.star, body.crew_neck),
                 shorts=True, eyes="#3A8FC8", grin=True, freckles=True, nose=0.9, jowls=0),
    "rosa": Look("medium", TAN, "#5E3020", TEAL, CREAM, TOMATO, (head.long_hair,), (body.scarf,), accent=ROSE,
                 long_sleeves=True, lashes=True, lips="#C23A44", nose=0.85, brows=0.01),
    "otis": Look("round", BROWN, "#B9B4B4", "#EF6F6C", CREAM, LEATHER, (head.fringe_of_hair, head.brimmed_hat),
                 (body.flowers, body.collar, body.buttons), accent=TEAL, shorts=True, grin=True, nose=1.3, jowls=0.1),
    "juno": Look("medium", OLIVE, ROSE, "#7466C9", INK, MUSTARD, (head.bob, head.beanie), (body.hood,),
                 accent=MUSTARD, long_sleeves=True, lashes=True, nose=0.85, brows=0.01),
}
