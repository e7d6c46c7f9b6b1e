"""What the recipes are made of. A sound is an array of mono samples; times are in seconds and pitches in hertz."""

import struct
import subprocess
import tempfile
import zlib

import numpy as np
from scipy import signal

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

recipes = {}
dice = np.random.default_rng()


def cue(kind, name, recipe, level=0):
    """Names a sound of a kind (sfx, background, music or voice), `level` decibels from the others of its kind."""
    recipes[name] = (kind, recipe, level)


def cook(name):
    """The same recipe always gives the same sound."""
    dice.bit_generator.state = np.random.default_rng(zlib.crc32(name.encode())).bit_generator.state
    return recipes[name][1]()


def seconds(length):
    return np.arange(round(length * RATE)) / RATE


def curve(length, *points):
    """A line through evenly spaced values."""
    return np.interp(seconds(length), np.linspace(0, length, len(points)), points)


def decay(length, attack=0.001):
    t = seconds(length)
    return np.minimum(t / attack, 1) * np.exp(-6 * t / length) * np.minimum((length - t) / 0.005, 1)


def swell(length):
    return np.sin(np.pi * seconds(length) / length) ** 2


def band(sound, low, high):
    """Filters round the ends, so that a loop stays seamless."""
    pitches = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 0.001)
    return np.fft.irfft(np.fft.rfft(sound) / np.sqrt((1 + (low / pitches) ** 4) * (1 + (pitches / high) ** 4)), len(sound))


def noise(length, low=20, high=16000):
    sound = band(dice.standard_normal(len(seconds(length))), low, high)
    return sound / sound.std() / 3


def tone(length, pitch, harmonics=(1,)):
    """`pitch` may be a curve."""
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(pitch, seconds(length).shape)) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def mix(*parts):
    """Each part is a sound, or (start, sound)."""
    placed = [(round(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start:start + len(sound)] += sound
    return result


def looped(length, *parts):
    """A mix whose overhang comes round to its start."""
    sound, count = mix(*parts), len(seconds(length))
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(axis=0)


def scatter(length, count, make):
    return mix(*[(dice.uniform(0, length), make() * dice.uniform(0.35, 1)) for _ in range(count)])


def every(period, count, make):
    return mix(*[(period * number, make()) for number in range(count)])


def room(sound, size=0.35, wet=0.2):
    echo = noise(size, 150, 5000) * decay(size, 0.008)
    return mix(sound, wet * signal.fftconvolve(sound, echo / np.linalg.norm(echo)))


def click(pitch=3000, length=0.015):
    return noise(length, pitch / 2, pitch * 2) * decay(length, 0.0003)


def struck(pitch, length, ratios):
    """A body that rings at these multiples of its pitch, the higher ones dying sooner."""
    modes = [tone(length / ratio ** 0.6, pitch * ratio * dice.uniform(0.99, 1.01)) * decay(length / ratio ** 0.6) / ratio ** 0.7
             for ratio in ratios if pitch * ratio < 16000]
    return mix(*modes, click(min(pitch * 4, 7000))) / 2


def wood(pitch=300, length=0.12):
    return mix(struck(pitch, length, (1, 1.6, 2.3, 3.4, 4.9)), noise(length, pitch / 2, pitch * 4) * decay(length) * 0.6)


def metal(pitch=1200, length=0.3):
    return struck(pitch, length, (1, 1.47, 2.09, 2.76, 3.9, 5.4))


def bell(pitch, length=1.2):
    return mix(*[tone(length / ratio, pitch * ratio) * decay(length / ratio, 0.003) / ratio ** 1.6 for ratio in (1, 2, 3, 4.2)])


def thud(pitch=70, length=0.25):
    return (tone(length, curve(length, pitch * 1.6, pitch, pitch, pitch)) * 0.6 + noise(length, 40, pitch * 4)) * decay(length, 0.003)


def beep(pitch, length=0.09, harmonics=(1, 0, 0.15)):
    t = seconds(length)
    return tone(length, pitch, harmonics) * np.minimum(np.minimum(t / 0.004, 1), (length - t) / 0.02) * 0.5


def tune(step, *pitches, voice=beep):
    return mix(*[(step * number, voice(pitch)) for number, pitch in enumerate(pitches)])


def scrape(length, low, high, grain=40):
    """One thing dragged over another; `grain` is how fast it catches."""
    return noise(length, low, high) * (0.35 + np.abs(noise(length, 1, grain)) * 2) * swell(length) ** 0.4


def creak(length, pitch=700):
    """A hinge that sticks and slips."""
    slips = np.diff(np.floor(np.cumsum(curve(length, *dice.uniform(35, 130, 5))) / RATE), prepend=0)
    return signal.fftconvolve(slips, struck(pitch, 0.035, (1, 1.8, 2.9)))[:len(slips)] * swell(length) * 0.45


def latch(pitch=1500):
    return mix(metal(pitch, 0.06) * 0.6, (0.055, metal(pitch * 0.7, 0.12)), (0.055, wood(220) * 0.5))


def rustle(length, pitch=4000):
    return mix(scrape(length, pitch / 3, pitch * 2, 25) * 0.5, scatter(length, round(length * 50), lambda: click(pitch, 0.01)))


def bubble():
    pitch = dice.uniform(450, 1700)
    return tone(0.06, curve(0.06, pitch, pitch * 1.7)) * decay(0.06, 0.003) * 0.4


def water(length):
    return mix(scrape(length, 700, 6000, 15) * 0.35, scatter(length, round(length * 90), bubble))


def coin():
    pitch = dice.uniform(3000, 4400)
    return mix(*[(0.16 * (1 - 0.6 ** bounce), metal(pitch, 0.2) * 0.65 ** bounce) for bounce in range(4)])


def motor(length, pitch=110):
    return (tone(length, pitch * curve(length, 0.7, 1, 1, 1, 1, 0.8), (1, 0.6, 0.5, 0.3, 0.3, 0.2)) * 0.15
            + noise(length, 200, 1800) * 0.3) * swell(length) ** 0.3


def pitch_of(note):
    """The MIDI number of a note such as "F#4"."""
    return "C D EF G A B".index(note[0]) + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)


def perform(notes, length):
    """Plays (start, seconds, note, velocity, General MIDI program) on real instruments' samples."""
    programs = sorted({note[4] for note in notes})
    events = [(0, bytes([0xC0 + channel, program])) for channel, program in enumerate(programs)]
    for start, held, note, velocity, program in notes:
        channel = programs.index(program)
        events += [(start + 0.002, bytes([0x90 + channel, pitch_of(note), round(velocity)])),
                   (start + held, bytes([0x80 + channel, pitch_of(note), 0]))]
    track, now = b"", 0
    for time, event in sorted(events, key=lambda each: each[0]) + [(length, b"\xff\x2f\x00")]:
        wait = max(round(time * 1000) - now, 0)
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 127, wait & 127]) + event
        now += wait
    with tempfile.TemporaryDirectory() as folder:
        with open(f"{folder}/in.mid", "wb") as file:
            file.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track)
        subprocess.run(["fluidsynth", "-qni", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-F", f"{folder}/out.wav", SOUNDFONT, f"{folder}/in.mid"], check=True)
        return read(f"{folder}/out.wav")[:round(length * RATE)]


def speak(words, voice="awb", pace=1.15):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", voice, "--setf", f"duration_stretch={pace}", "-t", words, "-o", file.name], check=True)
        return read(file.name)


def read(path):
    raw = subprocess.run(["sox", "-V1", path, "-t", "f32", "-r", str(RATE), "-c", "1", "-"], check=True, capture_output=True)
    return np.frombuffer(raw.stdout, np.float32).astype(float)
