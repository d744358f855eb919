#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The flight and the curve's sound in the real program, as a pupil plays
# them: Xvfb with a window manager, the program opened on two curves (the
# link's arguments), the picture given the focus with a click; Space plays
# the newest curve (a screenshot must show its balls), Escape stops it (the
# picture must be as before, pixel for pixel); H plays its sound into a
# PulseAudio null sink of the test's own, recorded with parec and measured
# (tests/sound/measure_sound.py: its pitch against the rows' heights, its
# pan).
#   run_flight.sh PROGRAM SCREEN_CHECK VRH_DATA WORKDIR
set -euo pipefail
program=$1
check=$2
data=$3
work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  stop_pulse
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

# shellcheck source=tests/xvfb_display.sh
source "$here/../xvfb_display.sh"
# shellcheck source=tests/sound/pulse_sink.sh
source "$here/../sound/pulse_sink.sh"
start_xvfb "$work"
start_pulse "$work"
unset QT_QPA_PLATFORM

openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1

# Black k 0.008, then green k 0: the newest is the green one.
"$program" 'v0=10&k=0.008,0' >"$work/program.log" 2>&1 &
app=$!
timeout 20 xdotool search --sync --onlyvisible --name "Rovnoměrně zrychlený pohyb" >/dev/null
sleep 1
import -window root "$work/start.png"
read -r ox oy < <("$check" origin "$work/start.png")

# The focus to the picture: a click in its empty lower right corner, then
# the pointer away over the labels, so that no marker stays.
read -r px py < <("$check" corner picture)
xdotool mousemove $((ox + px + 560)) $((oy + py + 30)) click 1
xdotool mousemove $((ox + 60)) $((oy + 200))
sleep 0.5
import -window root "$work/before.png"

xdotool key space
sleep 1
import -window root "$work/playing.png"
"$check" flight "$work/playing.png" "$ox" "$oy"
echo "balls shown during the play"
xdotool key Escape
sleep 0.5
import -window root "$work/after.png"
"$check" same "$work/after.png" "$work/before.png" "$ox" "$oy"
echo "the picture as before once the play was stopped"

start_recording "$work/heard.raw"
xdotool key h
sleep 4.5
stop_recording
"$here/../sound/measure_sound.py" "$work/heard.raw" "$data" 10 0
echo "the green curve heard"
