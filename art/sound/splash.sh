#!/bin/bash
# The jingle of the splash and the three sounds of its mini-puzzles: struck bars in D major. Needs SoX.
set -euo pipefail
out="$(dirname "$0")/../../mivra/libs/ovrisk/audio"
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

# partial NOTE CENTS SECONDS GAIN FILE
partial() {
    sox -n -r 44100 -c 1 "$5" synth 15 sine "$1" speed "$2c" rate 44100 fade l 0 "$3" "$3" fade h 0.003 vol "$4"
}

# tune NAME PEAK_DB REVERB TAIL NOTE:START:SECONDS...
tune() {
    local name=$1 peak=$2 reverb=$3 tail=$4 notes=() note start seconds
    for strike in "${@:5}"; do
        IFS=: read -r note start seconds <<<"$strike"
        partial "$note" 0 "$seconds" 0.6 "$work/a.wav"
        partial "$note" 1200 "$seconds" 0.12 "$work/b.wav"
        partial "$note" 2400 0.5 0.15 "$work/c.wav"
        notes+=("$work/${#notes[@]}.wav")
        sox -m "$work"/[abc].wav "${notes[-1]}" pad "$start"
    done
    sox --combine mix "${notes[@]}" "$work/dry.wav"
    sox -R "$work/dry.wav" -b 16 "$out/$name.wav" pad 0 "$tail" reverb "$reverb" norm "$peak" reverse \
        silence 1 0.01 -62d fade h 0.05 reverse
}

tune tarrowby -9 60 0.5 D4:0:3 A4:0.18:2.5 E5:0.36:2.5 F#5:0.54:2.5 D3:0.9:3 A4:0.9:3 D5:0.92:3 A5:0.94:3
tune onComplete -10 40 0.2 D5:0:1 F#5:0.07:1 A5:0.14:1 D6:0.21:1.4
tune onFail -12 30 0.2 F4:0:0.9 D4:0.14:1.3 G#3:0.14:1.3
tune onSelect -15 10 0 A5:0:0.4 A4:0:0.15
