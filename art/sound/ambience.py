"""The quiet loop of each place. Hums are whole numbers of hertz, so that they meet themselves at the seam."""

from kit import *

LENGTH = 20


def place(name, *layers):
    cue("background", f"ambience-{name}", lambda: looped(LENGTH, *[layer() for layer in layers]))


def air(low, high, strength=1, gusts=0.3):
    return lambda: noise(LENGTH, low, high) * np.exp(2 * gusts * noise(LENGTH, 0.05, 0.2)) * strength


def hum(pitch, strength):
    return lambda: tone(LENGTH, pitch, (1, 0.5, 0.25, 0.2, 0.1)) * strength


def now_and_then(count, make, strength, echo=1.2):
    return lambda: room(scatter(LENGTH, count, make), echo, 0.7) * strength


def steady(period, make, strength):
    return lambda: room(every(period, round(LENGTH / period), make), 0.6, 0.4) * strength


def bird():
    pitch = dice.uniform(2600, 4200)
    return every(0.13, dice.integers(2, 6), lambda: tone(0.09, pitch * curve(0.09, 0.8, *dice.uniform(0.9, 1.3, 2))) * swell(0.09))


def murmur():
    """A voice too far off to follow."""
    length, pitch = dice.uniform(0.8, 2), dice.uniform(100, 230)
    voice = tone(length, pitch * curve(length, *dice.uniform(0.85, 1.2, 7)), [1] * 8)
    return band(voice * np.abs(noise(length, 2, 6)) * swell(length), 250, 700)


def passing_car():
    return noise(6, 70, 800) * swell(6) ** 2


def footsteps():
    return every(0.55, 6, lambda: wood(dice.uniform(170, 210), 0.08))


def arcade_riff():
    return tune(0.09, *dice.choice([392, 440, 523, 587, 659, 784, 1047], 6))


def glass():
    return metal(dice.uniform(2000, 3400), 0.4)


place("startingRoom", air(50, 420), hum(147, 0.015))
place("hub", air(35, 220), hum(55, 0.12), now_and_then(4, lambda: bell(dice.choice([587, 880, 1175]), 2), 0.04, 3))
place("house", air(50, 300, 0.6), steady(1, lambda: wood(1100, 0.03), 0.5), now_and_then(5, bird, 0.04))
place("school", air(60, 500, 0.6), now_and_then(9, bird, 0.08), now_and_then(14, murmur, 0.08))
place("castle", air(60, 450, 1, 0.6), now_and_then(150, lambda: click(dice.uniform(900, 3500), 0.01), 0.7, 0.4), now_and_then(3, bubble, 0.6, 2))
place("hospital", air(80, 900, 0.6, 0.1), hum(100, 0.03), steady(2, lambda: beep(988, 0.1), 0.05), now_and_then(1, footsteps, 0.15))
place("arcade", air(60, 600, 0.6), hum(100, 0.05), now_and_then(16, arcade_riff, 0.13, 0.8), now_and_then(2, coin, 0.2))
place("cinema", air(35, 200), steady(1 / 24, lambda: click(900, 0.012), 0.16), now_and_then(5, murmur, 0.07))
place("airport", air(50, 900, 0.7), now_and_then(40, murmur, 0.1, 2), now_and_then(1, lambda: tune(0.5, 659, 523, 392, voice=bell), 0.12, 2.5))
place("temple", air(200, 1600, 0.4, 0.6), now_and_then(8, bird, 0.08), now_and_then(9, lambda: bell(dice.choice([1175, 1319, 1480, 1760]), 2.5), 0.07))
place("office", air(90, 1400, 0.6, 0.05), hum(100, 0.07), steady(1, lambda: click(2000), 0.25))
place("restaurant", air(50, 350, 0.6), now_and_then(24, murmur, 0.09), now_and_then(7, glass, 0.12))
place("bar", air(50, 400, 0.6), hum(50, 0.06), now_and_then(45, murmur, 0.12, 0.6), now_and_then(5, glass, 0.15))
place("alley", air(900, 7000, 0.45, 0.15), air(40, 250, 0.5), now_and_then(90, bubble, 0.22, 0.5), now_and_then(2, passing_car, 0.7))
place("court", air(40, 320), steady(2, lambda: wood(620, 0.05), 0.4), now_and_then(2, lambda: creak(0.4, 400), 0.25, 1.8))
place("hotel", air(45, 380), hum(50, 0.06), now_and_then(2, passing_car, 0.4), now_and_then(1, lambda: bell(1047), 0.04))
place("cell", air(60, 700, 0.6, 0.1), hum(100, 0.06), steady(4, bubble, 0.5), now_and_then(1, lambda: metal(150, 1), 0.3, 2.5))
place("underpass", air(35, 260), hum(100, 0.04), now_and_then(5, passing_car, 0.9, 2), now_and_then(9, bubble, 0.6, 2.2))
