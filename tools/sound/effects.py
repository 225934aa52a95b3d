"""Every sound effect. Tuned ones keep to D, A and their neighbours, to sit well on the music."""

from synth import (BELL, CHIME, GLASS, HOLLOW, IRON, RATE, ROUND, WOOD, decay, fade, growl, hall,
                   highpass, horn, hz, lowpass, mix, noise, normalise, pluck, puff, run, scatter,
                   strike, swish, thump, tone, tremolo)

RECIPES = {}


def effect(peak_db):
    """Registers a recipe under its name. The more often a sound plays, the lower its peak."""
    def register(recipe):
        RECIPES[recipe.__name__] = (recipe, peak_db)
        return recipe
    return register


def render(name):
    recipe, peak_db = RECIPES[name]
    sound = normalise(highpass(lowpass(recipe() + [0.0] * (RATE // 20), 7000), 60))
    while abs(sound[-1]) < 0.002:
        sound.pop()
    return normalise(fade(sound, 0.002, 0.008), peak_db)


# Shared voices


def chime(pitch):
    return strike(pitch, 0.55, CHIME)


def glint(pitch):
    return strike(pitch, 0.25, GLASS)


def bubble(pitch):
    return decay(tone((pitch, pitch * 2.2), 0.08), 0.005)


def spark(pitch):
    return puff(pitch, 0.018, 3)


def knock(pitch):
    return strike(pitch, 0.07, WOOD)


def latch(pitch):
    return mix((0, 0.7, strike(pitch, 0.06, IRON)), (0, 0.4, puff(pitch * 1.5, 0.025)))


def clank(pitch):
    return strike(pitch, 0.25, IRON)


def creak(pitch, length):
    return growl(pitch, (600, 1000, 800), length, rasp=45)


def brass(notes, length):
    return run(notes, 0, lambda pitch: horn(pitch, length))


# Interface


@effect(-12)
def click():
    return mix((0, 1, knock(hz("A5"))), (0, 0.5, thump((420, 300), 0.05)))


@effect(-11)
def pop():
    return decay(tone((330, 900, 1100), 0.11, (1, 0.15)), 0.005)


@effect(-13)
def whoosh():
    return swish((350, 1700, 700), 0.3)


@effect(-16)
def denied():
    return run("F4 D4", 0.12, lambda f: fade(tone((f, f * 0.94), 0.11, HOLLOW), 0.008, 0.06))


@effect(-7)
def purchase():
    return mix((0, 0.5, latch(600)), (0.02, 0.3, scatter(5, 0.15, 1800, 2800, glint)),
               (0.07, 1, run("D5 A5 D6", 0.06, chime)))


@effect(-13)
def reel_spin():
    ticks, time = [], 0.0
    while time < 2.45:
        ticks.append((time, *((0.7, knock(880)) if len(ticks) % 2 else (1, knock(1047)))))
        time += 0.05 + 0.07 * (time / 2.45) ** 3
    return mix(*ticks, (0, 0.12, fade(noise((600, 300), 2.5, 3), 0.1, 1.2)))


@effect(-8)
def reel_stop():
    return mix((0, 1, thump((300, 150), 0.14)), (0, 0.6, latch(700)), (0.03, 0.5, glint(hz("A5"))))


@effect(-6)
def talent_reveal():
    return hall(mix((0, 0.35, swish((400, 2600), 0.45)),
                    (0, 0.6, run("D4 A4 D5 E5 A5", 0.06, lambda f: pluck(f, 0.6))),
                    (0.32, 1, run("D5 F#5 A5 E6", 0.015, lambda f: strike(f, 1.1, CHIME))),
                    (0.4, 0.15, scatter(7, 0.5, 2000, 3400, glint))), 0.5, 0.8)


# Currency


@effect(-19)
def coin_spawn():
    return mix((0, 0.6, bubble(600)), (0.012, 1, strike(hz("D6"), 0.09, CHIME)))


@effect(-23)
def coin_fly():
    return swish((900, 2400), 0.16, 5)


@effect(-16)
def coin_collect():
    return mix((0, 0.25, latch(1200)), (0, 0.6, strike(hz("D6"), 0.08, CHIME)),
               (0.03, 1, strike(hz("A6"), 0.18, CHIME)))


@effect(-15)
def gem_collect():
    return run("A5 E6 D7", 0.035, glint)


# Character


@effect(-22)
def step_left():
    return mix((0, 1, thump((210, 130), 0.07)), (0.006, 0.7, puff(700, 0.07)))


@effect(-22)
def step_right():
    return mix((0, 1, thump((240, 150), 0.065)), (0.008, 0.7, puff(880, 0.06)))


@effect(-7)
def player_hit():
    return mix((0, 1, thump((260, 80), 0.2)), (0, 0.7, puff((1500, 400), 0.12)),
               (0.02, 0.55, growl((390, 220), (950, 500), 0.2, rasp=12)))


@effect(-8)
def heal():
    def glow(pitch):
        return decay(tone(pitch, 0.6, (1, 0.15), vibrato=0.005), 0.03)
    return hall(run("F4 A4 C5 F5 A5", 0.075, glow), 0.6, 0.6)


@effect(-8)
def armor():
    return mix((0, 0.6, latch(480)), (0.09, 0.6, thump((240, 140), 0.14)),
               (0.09, 1, strike(hz("A4"), 0.5, IRON)), (0.14, 0.4, run("A5 E6", 0.04, chime)))


@effect(-7)
def weapon_pickup():
    return mix((0, 0.4, swish((600, 2200), 0.16)), (0.1, 0.8, latch(650)), (0.18, 1, latch(900)),
               (0.2, 0.9, run("A4 D5 A5", 0.055, lambda f: pluck(f, 0.5))))


# Weapons


@effect(-13)
def shot_pistol():
    return mix((0, 1, thump((820, 330, 200), 0.12)), (0, 0.6, puff((2400, 900), 0.05)))


@effect(-14)
def recharge_pistol():
    return mix((0, 0.7, latch(820)), (0.04, 0.25, swish((900, 1900), 0.1)), (0.15, 1, latch(1100)))


@effect(-12)
def shot_crossbow():
    return mix((0, 1, pluck(hz("G3"), 0.22, 0.9)), (0, 0.6, knock(520)),
               (0.01, 0.35, swish((2600, 1100), 0.13, 3)))


@effect(-14)
def recharge_crossbow():
    ratchet = [(i * 0.05, 0.55, knock(560 + 60 * i)) for i in range(5)]
    return mix(*ratchet, (0, 0.15, creak((90, 150), 0.26)), (0.29, 1, knock(440)))


@effect(-9)
def shot_shotgun():
    return mix((0, 0.9, thump((230, 70), 0.22)), (0, 1, puff((1900, 350), 0.28, 0.7)),
               (0, 0.3, decay(horn(hz("D3"), 0.18))), (0.02, 0.3, scatter(6, 0.1, 1200, 2600, spark)))


@effect(-13)
def recharge_shotgun():
    return mix((0, 0.45, swish((500, 1100), 0.11)), (0.07, 0.8, latch(400)),
               (0.15, 0.45, swish((1100, 550), 0.1)), (0.23, 1, latch(540)),
               (0.23, 0.6, thump((220, 140), 0.08)))


@effect(-17)
def shot_repeater():
    return mix((0, 0.7, decay(tone((560, 290), 0.055, HOLLOW))), (0, 1, puff((1900, 1000), 0.06, 2)))


@effect(-15)
def recharge_repeater():
    whirr = fade(tremolo(tone((220, 660), 0.3, HOLLOW), 34, 0.9), 0.06, 0.08)
    return mix((0, 0.45, whirr), (0, 0.4, scatter(7, 0.28, 1300, 2600, spark)), (0.3, 1, latch(980)))


@effect(-9)
def shot_rifle():
    return hall(mix((0, 1, puff((3000, 700), 0.08)), (0, 0.8, thump((340, 90), 0.18)),
                    (0, 0.5, decay(tone((1700, 700, 480), 0.36, (1, 0.2))))), 0.5, 0.4)


@effect(-13)
def recharge_rifle():
    return mix((0, 0.6, latch(720)), (0.05, 0.35, swish((1700, 800), 0.14, 4)),
               (0.18, 0.5, latch(560)), (0.23, 0.35, swish((800, 1900), 0.12, 4)),
               (0.35, 1, latch(860)), (0.36, 0.2, glint(hz("E6"))))


@effect(-7)
def shot_cannon():
    return mix((0, 1, thump((190, 70, 48), 0.45)), (0, 0.8, puff((900, 200), 0.35)),
               (0.02, 0.6, tremolo(swish((300, 800, 250), 0.5), 26, 0.4)),
               (0.1, 0.15, scatter(8, 0.4, 900, 2200, spark)))


@effect(-12)
def recharge_cannon():
    heat = fade(tone((110, 294), 0.45, ROUND, vibrato=0.03, vibrato_rate=18), 0.3, 0.1)
    return mix((0, 0.3, heat), (0, 0.5, swish((250, 1100), 0.48)), (0.42, 1, clank(hz("D4"))))


@effect(-21)
def bullet_hit():
    return mix((0, 1, puff((1700, 800), 0.045, 1.5)), (0, 0.6, thump((600, 350), 0.04)))


# Enemies


@effect(-17)
def enemy_hit_1():
    return mix((0, 1, thump((380, 170), 0.09)), (0, 0.55, puff(1000, 0.05)))


@effect(-17)
def enemy_hit_2():
    return mix((0, 1, thump((470, 230), 0.075)), (0, 0.5, knock(620)), (0, 0.4, puff(1400, 0.04)))


@effect(-17)
def enemy_hit_3():
    return mix((0, 1, thump((300, 150), 0.1)), (0, 0.55, puff(750, 0.07)), (0.012, 0.35, bubble(380)))


@effect(-18)
def enemy_spawn():
    rise = fade(tone((150, 420), 0.28, HOLLOW, vibrato=0.06, vibrato_rate=22), 0.15, 0.1)
    return mix((0, 1, swish((250, 1000), 0.32, 2)), (0, 0.4, rise), (0.22, 0.6, bubble(330)))


@effect(-15)
def attack_slime():
    lunge = decay(tone((190, 480, 260), 0.18, ROUND, vibrato=0.12, vibrato_rate=32), 0.012)
    return mix((0, 1, lunge), (0.02, 0.6, puff((600, 1500), 0.12, 4)))


@effect(-13)
def die_slime():
    return mix((0, 0.8, puff((1500, 350), 0.16, 3)), (0, 0.8, thump((420, 130), 0.14)),
               (0.04, 0.8, scatter(5, 0.2, 300, 750, bubble)))


@effect(-15)
def attack_imp():
    return mix((0, 0.8, swish((2600, 1100), 0.11, 2)), (0, 1, growl((560, 800, 640), 1500, 0.13, 55)))


@effect(-13)
def die_imp():
    return mix((0, 1, growl((760, 900, 520, 300), (1800, 800), 0.3, 24)),
               (0.2, 0.6, puff((1200, 500), 0.16)))


@effect(-10)
def attack_brute():
    return mix((0, 0.5, growl((125, 95), (600, 380), 0.2)), (0.02, 1, thump((190, 60), 0.28)),
               (0.02, 0.7, puff((750, 220), 0.2)))


@effect(-9)
def die_brute():
    return mix((0, 0.8, growl((140, 120, 65), (750, 300), 0.48, 24)), (0.34, 1, thump((160, 55), 0.3)),
               (0.34, 0.6, puff((600, 200), 0.28)))


@effect(-14)
def attack_cinderling():
    return mix((0, 1, tremolo(swish((450, 1500, 650), 0.22), 40, 0.5)),
               (0, 0.4, thump((280, 170), 0.1)), (0.03, 0.6, scatter(5, 0.18, 1400, 3000, spark)))


@effect(-13)
def die_cinderling():
    return mix((0, 0.8, thump((330, 110), 0.12)), (0, 0.7, puff((3000, 1200), 0.5, 2)),
               (0.02, 0.7, scatter(10, 0.36, 900, 2600, spark)), (0.1, 0.4, scatter(3, 0.2, 350, 650, knock)))


@effect(-11)
def attack_knight():
    return mix((0, 0.9, swish((900, 2500, 900), 0.14, 2)), (0.05, 0.8, clank(hz("G5"))),
               (0.05, 0.6, thump((250, 130), 0.1)))


@effect(-9)
def die_knight():
    return mix((0, 0.8, clank(370)), (0, 0.4, growl((170, 100), 450, 0.3)),
               (0.16, 0.8, thump((190, 70), 0.22)), (0.14, 1, scatter(6, 0.42, 300, 820, clank)))


@effect(-7)
def attack_slime_king():
    wobble = decay(tone((210, 90, 150, 75), 0.5, ROUND, vibrato=0.15, vibrato_rate=15), 0.008)
    return mix((0, 0.8, wobble), (0, 1, puff((1200, 250), 0.3, 2.5)),
               (0.08, 0.6, scatter(6, 0.32, 180, 480, bubble)))


@effect(-6)
def die_slime_king():
    return hall(mix((0, 0.8, growl((190, 220, 120, 55), (500, 900, 260), 0.95, 11)),
                    (0.8, 1, thump((260, 55), 0.4)), (0.8, 0.9, puff((1700, 250), 0.4, 2)),
                    (0.85, 0.7, scatter(16, 0.75, 200, 850, bubble))), 0.35, 0.6)


@effect(-6)
def roar_slime_king():
    return hall(mix((0, 1, growl((80, 135, 120, 70), (300, 850, 600, 280), 1.3, 13)),
                    (0, 0.3, tremolo(swish((300, 900, 300), 1.2, 4), 13, 0.8)),
                    (0.15, 0.4, scatter(15, 1.1, 160, 520, bubble))), 0.4, 0.7)


@effect(-7)
def attack_warden():
    return mix((0, 0.6, swish((1300, 350), 0.14)), (0.05, 1, thump((170, 50), 0.4)),
               (0.05, 0.8, strike(hz("A3"), 0.6, IRON)), (0.05, 0.6, puff((1100, 250), 0.35)),
               (0.12, 0.2, scatter(7, 0.35, 900, 2300, spark)))


@effect(-6)
def die_warden():
    return hall(mix((0, 0.8, growl((125, 110, 80, 45), (950, 600, 250), 1.1, 36)),
                    (0.4, 0.4, scatter(8, 0.8, 200, 620, clank)), (0.95, 1, thump((150, 45), 0.6)),
                    (0.95, 0.7, strike(hz("D4"), 1.3, BELL)), (0.95, 0.5, puff((1500, 250), 1.0))), 0.5, 0.9)


@effect(-6)
def roar_warden():
    mouth = (350, 1000, 850, 380)
    return hall(mix((0, 1, growl((68, 104, 98, 62), mouth, 1.4, 38)),
                    (0.04, 0.6, growl((96, 147, 139, 88), mouth, 1.3, 29)),
                    (0, 0.6, swish((300, 1400, 400), 1.4)), (0, 0.35, strike(hz("D3"), 1.2, IRON))), 0.6, 0.9)


# Rooms


@effect(-9)
def door_open():
    return hall(mix((0, 0.7, latch(360)), (0.05, 0.55, tremolo(swish((240, 520), 0.6, 2), 19, 0.6)),
                    (0.08, 0.3, scatter(9, 0.45, 500, 800, latch)), (0.58, 1, thump((170, 80), 0.22)),
                    (0.58, 0.4, knock(300))), 0.4, 0.5)


@effect(-12)
def item_appear():
    return mix((0, 1, bubble(360)), (0, 0.3, puff((800, 2000), 0.14)), (0.05, 0.6, run("A5 D6", 0.05, glint)))


@effect(-9)
def chest_open():
    rattle = [(0.14 + 0.085 * i, 0.45 + 0.07 * i, knock(260 + 25 * i + 50 * (i % 2))) for i in range(6)]
    return mix((0, 0.8, latch(700)), (0.06, 1, latch(480)), *rattle)


@effect(-11)
def chest_lid():
    return mix((0, 0.7, creak((130, 210, 190, 300), 0.42)), (0.38, 1, knock(290)))


@effect(-6)
def chest_opened():
    return hall(mix((0, 0.6, thump((240, 110), 0.2)), (0, 0.4, brass("D4 A4 F#5", 0.6)),
                    (0, 1, run("D5 F#5 A5 B5 D6 F#6", 0.05, chime)),
                    (0.2, 0.3, scatter(14, 0.7, 1500, 3200, glint))), 0.5, 0.8)


@effect(-7)
def battle_start():
    return hall(mix((0, 0.8, thump((170, 70), 0.25)), (0, 0.6, brass("A3 D4", 0.15)),
                    (0.2, 1, thump((190, 65), 0.45)), (0.2, 0.4, puff((1200, 400), 0.4)),
                    (0.2, 0.9, brass("D3 D4 A4", 0.55))), 0.5, 0.7)


@effect(-7)
def room_cleared():
    return hall(mix((0, 0.8, run("A4 C5 E5", 0.09, lambda f: pluck(f, 0.4))),
                    (0.29, 0.6, brass("D4 A4 D5", 0.45)),
                    (0.29, 1, run("D5 A5 D6", 0.02, lambda f: strike(f, 0.8, CHIME)))), 0.5, 0.7)


@effect(-6)
def level_complete():
    return hall(mix((0, 0.7, brass("D4 A4", 0.3)), (0.3, 0.6, brass("F#4 D5", 0.15)),
                    (0.45, 0.8, brass("Bb3 F4 D5", 0.42)), (0.9, 0.8, brass("C4 G4 E5", 0.28)),
                    (1.2, 1, brass("D3 D4 A4 F#5", 1.0)),
                    *[(time, 0.5, thump((150, 73), 0.35)) for time in (0, 0.45, 0.9, 1.2)],
                    (1.2, 0.5, run("D5 F#5 A5 D6 F#6 A6", 0.07, chime))), 0.5, 0.9)


@effect(-8)
def level_failed():
    return hall(mix((0, 0.8, run("A4 G4 F4 E4", 0.24, lambda f: pluck(f, 0.8))),
                    (0, 0.3, brass("G3 Bb3", 0.95)), (1.0, 0.5, brass("D3 A3 F4", 1.0)),
                    (1.0, 0.8, strike(hz("D4"), 1.5, BELL))), 0.6, 1.0)
