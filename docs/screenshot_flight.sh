#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# docs/screenshot-flight.png: the desktop program playing the green curve's
# flight, paused near its top, under Xvfb with a window manager.
#   docs/screenshot_flight.sh [BUILD_DIR]
set -euo pipefail
build=$(realpath "${1:-build/release}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=tests/xvfb_display.sh
source "$here/../tests/xvfb_display.sh"
start_xvfb "$work"
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$build/ui/Vrh" 'v0=10&k=0.008,0' >/dev/null 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Rovnoměrně zrychlený pohyb" | head -n1)
sleep 1
import -window root "$work/start.png"
read -r ox oy < <("$build/tests/screen_check" origin "$work/start.png")
read -r px py < <("$build/tests/screen_check" corner picture)
xdotool mousemove $((ox + px + 560)) $((oy + py + 30)) click 1
xdotool mousemove $((ox + 60)) $((oy + 200))
sleep 0.5
# Space plays, Space again pauses a little before the top.
xdotool key space
sleep 0.8
xdotool key space
sleep 0.5
import -window "$window" -frame "$here/screenshot-flight.png"
echo "docs/screenshot-flight.png written"
