"""The spoken lines. The tool writes Brannoc's into the subtitles."""

from kit import *

SUBTITLES = {
    "brannoc-startingRoom-whatsGoingOn1": "Where am I? What's going on?",
    "brannoc-endRooms-room1a": "My old bedroom. I was happy here.",
    "brannoc-endRooms-room1b": "I know this room. I grew up in it.",
    "brannoc-endRooms-room2a": "Our first flat. We had nothing, and it all fitted.",
    "brannoc-endRooms-room2b": "Our flat. Maren chose the paint.",
    "brannoc-endRooms-room3": "The same flat. She took her half.",
    "brannoc-endRooms-room4": "A hospital bed. Oh. It's mine.",
}
WARNING = "Warning. The cookie jar is open."

for name, words in SUBTITLES.items():
    cue("voice", name, lambda words=words: room(band(speak(words), 110, 3200), 1.6, 0.4))

# Their scripts show the caption.
cue("voice", "cookieJar", lambda: room(band(speak(WARNING, "slt", 1), 300, 5000)))
cue("voice", "cookieJarFromSpeaker", lambda: room(band(np.tanh(4 * speak(WARNING, "slt", 1)), 600, 2600), 1.6, 0.5))
