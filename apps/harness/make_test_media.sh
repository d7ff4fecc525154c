#!/usr/bin/env bash
# Makes the sound the bench's local test server hands out as audioclip.mp3: a short pentatonic
# chime synthesised here and encoded with lame (Debian packages lame and python3). Run it again
# after changing it; the result is committed under assets/standins/harness. The server draws
# texture.jpg from our own landscape, assets/art/harness/test_texture.svg, when it starts.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="$ROOT/assets/standins/harness"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
python3 - "$WORK/chime.wav" <<'PY'
import math, struct, sys, wave
rate = 22050
notes = [523.25, 587.33, 659.25, 783.99, 880.00]  # C D E G A
frames = bytearray()
for i, f in enumerate(notes):
    n = int(rate * 0.28)
    for k in range(n):
        t = k / rate
        env = math.exp(-5.0 * t) * min(1.0, k / 200.0)
        v = env * (0.6 * math.sin(2 * math.pi * f * t) + 0.2 * math.sin(4 * math.pi * f * t))
        frames += struct.pack('<h', int(max(-1.0, min(1.0, v)) * 26000))
with wave.open(sys.argv[1], 'wb') as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    w.writeframes(bytes(frames))
PY
lame --quiet -b 48 -m m "$WORK/chime.wav" "$OUT/audioclip.mp3"
