#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""What a recording of the curve's sound holds, measured as a tuner would.

    measure_sound.py RECORDING.raw VRH_DATA V0 K

RECORDING is s16le stereo at 44100 Hz (parec's raw output). The sound is
found where the recording stops being silent; then at several rows of the
curve (vrh-data's rows for V0 and K) the pitch is measured by the rising zero
crossings of both channels summed, over 40 ms around the row's place in the
3 s tone, and compared with the pitch of the row's height: 200 Hz at height
0, 1000 Hz at the picture's top edge (v0² / 19.62), exponentially between.
The balance of the channels is checked at the start (left), the middle and
the end (right), and the clicks must sound at the top and the landing and
nowhere else. Prints each measurement; exits 1 on a mismatch.
"""
import array
import math
import subprocess
import sys

RATE = 44100
TONE = 3 * RATE


def rows_of(vrh_data, v0, k):
    out = subprocess.run([vrh_data, '--', v0, k], capture_output=True, text=True).stdout
    lines = out.split('step,t,v,h,x,y\n', 1)[1].splitlines()
    return [(abs(float(c[1])), float(c[3])) for c in (line.split(',') for line in lines)]


def expected_pitch(h, top_edge):
    return 200 * 5 ** min(max(h / top_edge, 0), 1.25)


def pitch(mono, start, end):
    first = last = None
    count = 0
    for i in range(max(start, 1), min(end, len(mono))):
        a, b = mono[i - 1], mono[i]
        if a < 0 <= b:
            at = i - 1 + a / (a - b)
            first = at if first is None else first
            last = at
            count += 1
    return 0 if count < 2 else (count - 1) * RATE / (last - first)


def rms(x, start, end):
    part = x[start:end]
    return math.sqrt(sum(v * v for v in part) / max(len(part), 1))


def main():
    recording, vrh_data, v0, k = sys.argv[1:5]
    samples = array.array('h')
    with open(recording, 'rb') as f:
        samples.frombytes(f.read())
    left, right = samples[0::2], samples[1::2]
    onset = next((i for i in range(len(left)) if abs(left[i]) + abs(right[i]) > 200), None)
    if onset is None:
        print('silence: nothing was played')
        return 1
    # The fade-in's first audible sample lies a few samples after the start.
    onset = max(onset - 20, 0)
    print(f'sound starts at {onset / RATE:.3f} s of the recording, {len(left) / RATE:.2f} s recorded')
    if len(left) < onset + TONE:
        print('the recording ends before the tone does')
        return 1
    mono = [a + b for a, b in zip(left, right)]
    rows = rows_of(vrh_data, v0, k)
    top_edge = float(v0) ** 2 / 19.62
    failures = 0
    for r in range(10, len(rows) - 10, len(rows) // 8):
        centre = onset + int(rows[r][0] / rows[-1][0] * TONE)
        measured = pitch(mono, centre - 882, centre + 882)
        want = expected_pitch(rows[r][1], top_edge)
        ok = abs(measured / want - 1) < 0.03
        failures += not ok
        print(f'row {r}: {rows[r][1]:.2f} m, {measured:.1f} Hz measured, {want:.1f} Hz expected'
              f'{"" if ok else "  MISMATCH"}')
    # The clicks: where the second difference jumps far above what a tone
    # of up to 1.5 kHz at the tone's level can make; the top's and the
    # landing's, nothing else (a sound begun abruptly, its start lost, would
    # be one more).
    sharp = []
    for i in range(2, len(mono)):
        if abs(mono[i] - 2 * mono[i - 1] + mono[i - 2]) > 0.25 * 32767 * 2 * 0.06:
            if not sharp or i - sharp[-1][1] > 100:
                sharp.append([i, i])
            sharp[-1][1] = i
    top = max(range(len(rows)), key=lambda r: (rows[r][1], -r))
    want_clicks = [rows[top][0] / rows[-1][0] * 3, 3.0] if 0 < top < len(rows) - 1 else [3.0]
    got_clicks = [(start - onset) / RATE for start, _ in sharp]
    clicks_ok = len(got_clicks) == len(want_clicks) and all(
        abs(g - w) < 0.005 for g, w in zip(got_clicks, want_clicks))
    failures += not clicks_ok
    print(f'clicks at {", ".join(f"{c:.4f}" for c in got_clicks)} s, expected at '
          f'{", ".join(f"{c:.4f}" for c in want_clicks)} s{"" if clicks_ok else "  MISMATCH"}')
    for place, want in ((0.03, 'left'), (0.5, 'both'), (0.97, 'right')):
        centre = onset + int(place * TONE)
        l, r = rms(left, centre - 1100, centre + 1100), rms(right, centre - 1100, centre + 1100)
        got = 'left' if r < 0.2 * l else 'right' if l < 0.2 * r else 'both'
        failures += got != want
        print(f'at {place:.2f} of the tone: left {l:.0f}, right {r:.0f}: {got}'
              f'{"" if got == want else "  MISMATCH, expected " + want}')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
