"""The menu's tune, the three on the radio and the arcade cabinet's. _band.py explains the notation."""

from _band import MELODY, Part, Tune, produce

PIANO, ELECTRIC_PIANO, GLOCKENSPIEL, VIBRAPHONE, ORGAN = 0, 4, 9, 11, 16
NYLON_GUITAR, JAZZ_GUITAR, CLEAN_GUITAR, MUTED_GUITAR = 24, 26, 27, 28
UPRIGHT_BASS, FINGERED_BASS, PICKED_BASS, SYNTH_BASS = 32, 33, 34, 38
STRINGS, VOICES, BRASS, ALTO_SAX, TENOR_SAX, CLARINET, FLUTE, SQUARE, SAW = 48, 53, 61, 65, 66, 71, 73, 80, 81
STANDARD_KIT, ELECTRONIC_KIT, JAZZ_KIT, BRUSH_KIT = 0, 24, 32, 40

produce("menu_loop", Tune("C", 120, False, {
    "A": ("C6 | Em7 A7 | Dm7 | G7 | Em7 | A7 | D7 | Dm7 G7",
          "zG Ac e2 ce- | e2 dB ^c2 A2 | zF Ad f2 df- | f2 ed B4 | g3 e- eB de | g2 e^c- ^c2 A2 | ^FA ce- e2 d2 | "
          "c2 AB- B2 z2"),
    "a": ("C6 | Em7 A7 | Dm7 | G7 | C7 | F6 Fm6 | Dm7 G7 | C6",
          "zG Ac e2 ce- | e2 dB ^c2 A2 | zF Ad f2 df- | f2 ed B2 df | g3 e- ec _Bc | a2 fd _a2 fd | "
          "ef cA Bd- dB | c6 z2"),
    "B": ("Fmaj7 | Bb7 | Em7 | Am7 | Dm7 | D7 | Dm7 | G7",
          "a3 e- e2 fg | _a3 f- f2 d2 | g3 d- d2 ef | g2 ec- c4 | f2 zA cd fa | ^f2 zA cd ^fa | g2 f2 e2 cd- | d4 z4"),
}, "AaBa", [
    Part(VIBRAPHONE, MELODY, "xx.x", 0, -0.15),
    Part(FLUTE, MELODY, "..xx", -2, 0.2),
    Part(NYLON_GUITAR, "{c}2 z{c} z2 {C}2 | z{c} z{c} z{C} {C}2", "xxxx", -6, 0.5, lowest=52),
    Part(ELECTRIC_PIANO, "{c}4 {C}4", ".xxx", -11, -0.5, lowest=57),
    Part(UPRIGHT_BASS, "{r}3 {r} {F}3 {F} | {r}3 {f} {R}3 {a}", "xxxx", -8, lowest=33),
    Part(STANDARD_KIT, "{shaker}" * 8, "xxxx", -19, 0.4, drums=True),
    Part(JAZZ_KIT, "[{kick}{rim}]3 {rim} {kick}2 {rim}{kick} | {kick}2 {rim}{kick} {kick}{rim}2 {kick}", "xxxx", -12,
         drums=True),
]))

produce("radio_swing", Tune("F", 136, True, {
    "I": ("F6 D7 | Gm7 C7 | F6 D7 | Gm7 C7", "a2f z2d c2A ^F3 | g2d z2B G2A B3 | a2f z2d c2d ^f3 | g3 z2d c3 z3"),
    "A": ("F6 | D7 | Gm7 | C7 | Am7 D7 | Gm7 C7 | F6 D7 | Gm7 C7",
          "z2C F2A d2c- c2A | ^F2A c2_e d6 | z2D G2B f2d- d2B | A2G E2G c6 | e2c A2G ^F2A- A2d | "
          "d2B G2F E2G- G2c | A3 z2F ^F2A c2A | G6 z6"),
    "a": ("F6 | D7 | Gm7 | C7 | F7 | Bb6 Bbm6 | Gm7 C7 | F6",
          "z2C F2A d2c- c2A | ^F2A c2_e d6 | z2D G2B f2d- d2B | A2G E2G c3 d2e | f2c A2c _e2c- c2A | "
          "d2f d2B _d2B- B2G | A2B d2A c2G- G2E | F6 z6"),
    "B": ("Cm7 | F7 | Bb6 | Bb6 | Dm7 | G7 | Gm7 | C7",
          "g3 _e2c- c3 B2c | d3 c2A- A6 | f3 d2B- B3 G2B | d6 z3 d2e | f3 a2f- f3 e2d | e3 d2=B- =B6 | "
          "d2d z2B d2f z2d | e2d c2B G3 z3"),
    "S": ("F6 | D7 | Gm7 | C7 | Am7 D7 | Gm7 C7 | F6 D7 | Gm7 C7",
          "^GAc d2f a2f d2c | z2d ^f2a c'2a ^f2d | b2a g2d fdB G2A | B2^d e2g b3 z3 | z2a geg ^f2d c2A | "
          "B2d fag e2c B2G | ^G2A c2f ^f2a z2d | g2f d2B c3 z3"),
    "E": ("Gm7 C7 | F6", "B2d z2f e2g z2e | f9 z3"),
}, "IAaBaSBaE", [
    Part(ALTO_SAX, MELODY, ".xx.x..xx", 0, 0.15),
    Part(CLARINET, MELODY, "...x..x..", -1, -0.2),
    Part(PIANO, MELODY, "x....x..x", -1, -0.3),
    Part(PIANO, "{c}3 z2{c} z6 | z2{c} z3 {C}2z z3", ".xxxx.xxx", -9, -0.4, ending="{c}9 z3"),
    Part(JAZZ_GUITAR, "{c}2z {c}2z {C}2z {C}2z", "xxxxxxxxx", -10, 0.5, lowest=50, ending="{c}9 z3"),
    Part(BRASS, "z12 | z6 z2{C} {C}2z", "....x.xxx", -12, 0.35, lowest=58, ending="{c}6 z6"),
    Part(UPRIGHT_BASS, "{r}3 {t}3 {F}3 {a}3 | {r}3 {f}3 {O}3 {a}3", "xxxxxxxxx", -7, lowest=33, ending="{r}9 z3"),
    Part(JAZZ_KIT, "{ride}3 [{ride}{pedal}]2{ride} " * 2, "xxxxxxxxx", -15, 0.3, drums=True, ending="{crash}12"),
    Part(BRUSH_KIT, "{kick}3 {snare}3 {kick}3 {snare}2{snare}", ".xxxxxxxx", -13, drums=True, ending="{kick}12",
         fill="{kick}3 {snare}2{snare} {snare}{snare}{snare} {tom}2{low_tom}"),
]))

produce("radio_surf", Tune("Am", 156, False, {
    "I": ("Am | Am | F | E7", "z8 | z8 | A,A, zA, C2 A,2 | B,B, zB, E2 z2"),
    "A": ("Am | Am | C | D | Am | F | E7 | E7",
          "A,2 zA, CEDC | E3 D- DC A,2 | G,2 zG, CEGE | ^F3 D- D4 | A2 zA GEDE | C3 A,- A,C DC | "
          "B,2 ^G,B, E2 D2 | E/E/E/E/ ^G/^G/^G/^G/ E/E/E/E/ B,/B,/B,/B,/"),
    "a": ("Am | Am | C | D | Am | F | E7 | Am",
          "A,2 zA, CEDC | E3 D- DC A,2 | G,2 zG, CEGE | ^F3 A- A4 | c2 zc AEGA | F3 C- CF AF | "
          "E2 ^GE DB, ^G,2 | A,6 z2"),
    "B": ("F | G | C | Am | Dm | F | E7 | E7",
          "A3 c- cA FA | B3 d- dB GB | e2 dc- cG EG | A6 z2 | f3 d- dA df | c3 A- AF Ac | "
          "B/B/B/B/ B/B/B/B/ d/d/d/d/ d/d/d/d/ | e4 z4"),
    "S": ("Am | D | Am | D | F | G | E7 | E7",
          "ea zg ed cA | d2 ^fd- dA z2 | ea zg ed eg | a2 ^fd- d4 | cf za- af cf | dg zb- bg dg | ^g2 eB ^g2 eB | "
          "d2 B^G E2 z2"),
    "E": ("F E7 | Am", "AF CF ^GE B,E | A8"),
}, "IAaBaSBaE", [
    Part(CLEAN_GUITAR, MELODY, "xxxxx.xxx", 0, -0.1),
    Part(ORGAN, MELODY, ".....x...", -1, 0.2),
    Part(TENOR_SAX, MELODY, ".......xx", -6, 0.3),
    Part(ORGAN, "{c}4 {C}4", "...xx.xxx", -12, 0.5, lowest=60, ending="{c}8"),
    Part(MUTED_GUITAR, "[{r}{f}]" * 4 + "[{R}{F}]" * 4, "xxxxxxxxx", -9, -0.55, lowest=45),
    Part(JAZZ_GUITAR, "z2 {c}{c} z2 {C}z", "..xxxxxxx", -10, 0.55, lowest=57, ending="{c}8"),
    Part(PICKED_BASS, "{r}2 {r}{f} {O}2 {F}{R}", "xxxxxxxxx", -8, lowest=31, ending="{r}8"),
    Part(STANDARD_KIT, "{ride}" * 8, ".xxxxxxxx", -16, 0.3, drums=True, ending="{crash}8"),
    Part(STANDARD_KIT, "{kick}2 {snare}{snare} {kick}{kick} {snare}2", "xxxxxxxxx", -7, drums=True, ending="{kick}8",
         fill="{kick}2 {snare}/{snare}/{snare}/{snare}/ {tom}/{tom}/{tom} {low_tom}/{low_tom}/{low_tom}"),
], room=0.45))

produce("radio_doo_wop", Tune("D", 76, True, {
    "I": ("D Bm | Em7 A7", "afd Adf bfd Bdf | geB GBe a3 z3"),
    "A": ("D Bm | G A7 | D F#m | Em7 A7 | D D7 | G Gm | D Bm | Em7 A7",
          "z2F A2B d3- d2F | B2A G2B A6 | z2F A2d c3- c2A | B2G D2F E6 | z2A d2e f3 e2=c | B3 d2e d3 _B2G | "
          "F2A- A2F D2F B3 | G3 FGB A3 z3"),
    "B": ("G | Gm | D | D7 | G | E7 | Em7 | A7",
          "z3 ded g3 d2B | _B3- _B2d e3 d3 | z3 ABA f3 d2A | =c9 z3 | z3 Bde g3 f2e | e3- e2d B3 ^G2B | "
          "e2e e2d g3 f2d | e9 z3"),
    "a": ("D Bm | G A7 | D F#m | Em7 A7 | D D7 | G Gm | Em7 A7 | D",
          "z2F A2B d3- d2F | B2A G2B A6 | z2F A2d c3- c2A | B2G B2d e6 | z2A d2f a3 f2d | g3 d2B _B3 d2e | "
          "g2e B2d c3 B2c | d9 z3"),
    "E": ("G Gm | D6", "Bdg b3 _Bdg _b3 | a12"),
}, "IABaE", [
    Part(TENOR_SAX, MELODY, ".xxx.", 0, 0.1, transpose=-12),
    Part(VIBRAPHONE, MELODY, "x..xx", -3, -0.3),
    Part(PIANO, "{c}" * 6 + "{C}" * 6, "xxxxx", -9, -0.45, lowest=62, ending="{c}12"),
    Part(VOICES, "{c}6 {C}3 {C}3", "xxxxx", -9, 0.45, lowest=57, ending="{c}12"),
    Part(STRINGS, "{c}6 {C}6", "..xxx", -15, -0.2, lowest=69, ending="{c}12"),
    Part(CLEAN_GUITAR, "z3 {c}z2 z3 {C}z2", ".xxx.", -14, 0.6, lowest=62),
    Part(FINGERED_BASS, "{r}3- {r}2{f} {R}3 {T}2{F}", "xxxxx", -8, lowest=31, ending="{r}12"),
    Part(JAZZ_KIT, "{hat}" * 12, "xxxxx", -19, 0.3, drums=True, ending="{ride}12"),
    Part(JAZZ_KIT, "{kick}3 {snare}2{kick} {kick}3 {snare}3", ".xxxx", -11, drums=True, ending="{kick}12",
         fill="{kick}3 {snare}2{kick} {snare}{snare}{snare} {tom}{tom}{low_tom}"),
], room=0.35))

produce("cabinet_loop", Tune("Ddor", 140, False, {
    "A": ("Dm7 | G7 | Dm7 | G7 | Fmaj7 | Em7 | Bb | C",
          "d/d/z fa zg f/g/a | b2 zg zd z2 | d/d/z fa zc' a/g/f | g3 d- d2 z2 | e/e/z ac' za e2 | d/d/z gb zg d2 | "
          "f_B df- fg f/e/d | e2 cG c2 z2"),
    "a": ("Dm7 | G7 | Dm7 | G7 | Fmaj7 | Em7 | Bb C | Dm",
          "d/d/z fa zg f/g/a | b2 zg zd z2 | d/d/z fa zc' a/g/f | g3 b- b2 z2 | c'/c'/z ae zf a2 | b/b/z gd ze g2 | "
          "fd z_B ge zc | d4 z4"),
    "B": ("Bb | C | F | Dm7 | Bb | C | G | Am7",
          "f3 _b3 a2 | g3 c3 e2 | a3 c'3 g2 | f/g/a fd- d4 | d3 f3 _b2 | c'3 g3 e2 | b/a/g dg b2 d'2 | c'z az gz ez"),
}, "AaBa", [
    Part(SQUARE, MELODY, "xxxx", 0, -0.1, transpose=-12),
    Part(GLOCKENSPIEL, MELODY, "..xx", -11, 0.4),
    Part(SAW, "{r}/{f}/{o}/{t}/ {f}/{o}/{s}/{f}/ {R}/{F}/{O}/{T}/ {F}/{O}/{S}/{F}/", ".xxx", -12, 0.45, lowest=57),
    Part(SQUARE, "z{c}/z/ z{c}/z/ z{C}/z/ z{C}/z/", "xx.x", -12, -0.5, lowest=60),
    Part(SYNTH_BASS, "{r}z/{r}/ z{o} {R}{R} z/{F}/{O}", "xxxx", -7, lowest=33),
    Part(ELECTRONIC_KIT, "{hat}{hat}/{hat}/ " * 4, "xxxx", -18, 0.3, drums=True),
    Part(ELECTRONIC_KIT, "{kick}2 {snare}z/{kick}/ z{kick} [{snare}{clap}]2", "xxxx", -8, drums=True,
         fill="{kick}2 {snare}{kick} {snare}/{snare}/{tom} {low_tom}/{low_tom}/{snare}"),
], room=0.12))
