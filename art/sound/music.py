"""One tune, which each area remembers differently. A bar is its chord and three beats; "-" holds and "." rests."""

from kit import *

PIANO, CELESTA, MUSIC_BOX, GUITAR, CELLO, STRINGS, HARP, ELECTRIC_PIANO = 0, 8, 10, 24, 42, 49, 46, 4

MAJOR = [
    ("D3 A3 F#4", "F#5 - A5"), ("G2 D3 B3", "E5 - D5"), ("B2 F#3 D4", "F#5 - -"), ("A2 E3 C#4", ". . A4"),
    ("G2 D3 B3", "B4 D5 E5"), ("F#2 D3 A3", "F#5 - D5"), ("E2 B2 G3", "E5 - -"), ("A2 E3 C#4", ". . ."),
    ("D3 A3 F#4", "F#5 - A5"), ("G2 D3 B3", "B5 - A5"), ("B2 F#3 D4", "F#5 - D5"), ("F#2 C#3 A3", "C#5 - A4"),
    ("G2 D3 B3", "B4 D5 G5"), ("A2 E3 G3", "F#5 - E5"), ("D3 A3 F#4", "D5 - -"), ("D2 A2 E4", ". . ."),
]
MINOR = [tuple(text.replace("F#", "F").replace("C#", "C").replace("B", "Bb") for text in bar) for bar in MAJOR]


def piece(bars, beat, lead, harmony, pad=None, octave=0, forgotten=0.0, rest=14):
    """`forgotten` is the share of the tune's notes that go missing; `rest` is the silence before it comes round."""
    notes = []
    for number, (chord, melody) in enumerate(bars):
        start = 3 * beat * number
        for step, note in enumerate(chord.split()):
            notes.append((start + step * beat + dice.uniform(0, 0.03), (3 - step) * beat, note, dice.uniform(38, 50), harmony))
            if pad is not None and step != 1:
                notes.append((start, 3 * beat, note, 34, pad))
        steps = melody.split()
        for step, note in enumerate(steps):
            if note[0] not in "-." and dice.random() >= forgotten:
                held = 1 + len(steps[step + 1:]) * (steps[step + 1:step + 2] == ["-"])
                notes.append((start + step * beat + dice.uniform(0, 0.04), held * beat, note[:-1] + str(int(note[-1]) + octave),
                              dice.uniform(58, 72), lead))
    return mix(room(perform(notes, 3 * beat * len(bars) + 4), 2.6, 0.55), np.zeros(round((3 * beat * len(bars) + rest) * RATE)))


cue("music", "theme", lambda: piece(MAJOR, 0.9, PIANO, PIANO, STRINGS, rest=7), 2)
cue("music", "between", lambda: piece(MAJOR, 1.4, CELESTA, HARP, forgotten=0.55, rest=25), -3)
cue("music", "childhood", lambda: piece(MAJOR, 0.8, MUSIC_BOX, HARP, rest=40))
cue("music", "love", lambda: piece(MAJOR, 0.85, PIANO, GUITAR, STRINGS, rest=40))
cue("music", "drift", lambda: piece(MINOR, 1.15, ELECTRIC_PIANO, ELECTRIC_PIANO, octave=-1, forgotten=0.2, rest=40))
cue("music", "fall", lambda: piece(MINOR, 1.3, CELLO, PIANO, octave=-2, forgotten=0.3, rest=40))
cue("sfx", "ending", lambda: mix(piece(MAJOR[12:15], 0.9, PIANO, PIANO, STRINGS, rest=0) * 12, every(1, 10, lambda: beep(988, 0.1) * 0.06)))
