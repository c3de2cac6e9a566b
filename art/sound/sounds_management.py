"""The computer, deliveries, cleaning and trash."""

from _foley import bounce, clang, crackle, creak, knock, rub, rustle, switch, thud, whoosh
from _output import LOUD, SOFT, effect
from _samples import burst, curve, fade, flutter, mix, resonate, reverb, shape, swept_noise, tone


@effect("management", SOFT)
def computer_click():
    return reverb(switch(2300, 0.07), 0.15)


@effect("management", LOUD)
def delivery_arrived():
    """A van idling outside toots twice."""
    def toot(seconds):
        reeds = sum(tone(curve(seconds, pitch * 0.96, pitch, pitch, pitch, pitch), [1 / n for n in range(1, 12)])
                    for pitch in (349, 440))
        return fade(reeds + 3 * resonate(reeds, 1500, 3), 0.012, 0.04)
    return reverb(mix((0, 0.3, creak(1.3, (34, 28, 24, 22), 110)), (0.08, 1, toot(0.13)), (0.3, 1, toot(0.3)),
                      (0.8, 0.25, burst(2500, 7000, 0.09, 0.02))), 0.8, 0.3)


@effect("management")
def box_open():
    return reverb(mix((0, 0.8, creak(0.2, (180, 420, 300), 950)), (0, 0.5, crackle(0.2, 60, 1200, 6000)),
                      (0.17, 0.5, rub(0.2, 350, 2200)), (0.32, 0.9, bounce(lambda: thud(190, 0.018), 0.07, 2, 0.7))))


@effect("management")
def box_close():
    def flap():
        return mix((0, 1, thud(160, 0.025)), (0, 0.7, burst(400, 2200, 0.018)))
    return reverb(mix((0, 0.4, rub(0.18, 350, 2200)), (0.13, 1, bounce(flap, 0.1, 2, 0.9))))


@effect("management")
def refill():
    return mix((0, 0.4, whoosh(0.09, 1800)), (0.03, 1, fade(shape(tone(curve(0.06, 330, 720), (1, 0.2)), 1, 0.5, 0))),
               (0.04, 0.5, knock(560, 0.012)))


def broom_stroke(pitches):
    return mix((0, 1, shape(swept_noise(0.34, pitches, 0.8) * flutter(0.34, 120, 0.7), 0, 0.8, 1, 0.4, 0)),
               (0, 0.5, crackle(0.3, 130, 2500, 9000, (0.3, 1, 0.2))), (0, 0.25, rub(0.25, 200, 800)))


@effect("management", SOFT + 2)
def brushing_a():
    return broom_stroke((1700, 3600, 3000))


@effect("management", SOFT + 2)
def brushing_b():
    return broom_stroke((3000, 2200, 1300))


@effect("management")
def trash_throw_in():
    return reverb(mix((0, 0.7, rustle(0.3, 1500, 9000)), (0.07, 1, thud(115, 0.05)), (0.07, 0.4, clang(190, 0.08))))


@effect("management")
def trash_bag_put_back():
    return reverb(mix((0, 1, rustle(0.55, 1500, 9000)), (0.05, 0.5, whoosh(0.4, 500)), (0.35, 0.8, thud(105, 0.05))))


@effect("management")
def trash_bag_hit_lid():
    return reverb(mix((0, 1, thud(120, 0.04)), (0, 0.7, bounce(lambda: knock(190, 0.05), 0.09)), (0, 0.5, rustle(0.2))))


@effect("management", LOUD)
def big_bin_impact():
    return reverb(mix((0, 1, thud(80, 0.08)), (0, 0.9, clang(105, 0.3)), (0.01, 0.4, rustle(0.35))), 0.6, 0.3)


@effect("management", LOUD)
def big_bin_lid_close():
    def slam():
        return mix((0, 1, thud(95, 0.05)), (0, 0.8, knock(210, 0.04)), (0, 0.7, clang(140, 0.18)))
    return reverb(mix((0, 0.25, creak(0.25, (260, 480, 380), 900)), (0.24, 1, bounce(slam, 0.13, 4, 0.35))), 0.6, 0.2)
