#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The built program in a real X window, driven as a person would: Xvfb with a
# window manager, xdotool clicks "Kreslení", a screenshot must show the curve
# and the tick marks; the pointer on the curve's top must show the probe's
# marker, and once it has left, the picture must be as before; the close box must bring the confirmation, and Yes must
# end the program.
#   run_e2e.sh PROGRAM SCREEN_CHECK WORKDIR
set -euo pipefail
program=$1
check=$2
work=$3
mkdir -p "$work"
rm -f "$work"/*.png

cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

# shellcheck source=tests/xvfb_display.sh
source "$(dirname "$0")/../xvfb_display.sh"
start_xvfb "$work"
unset QT_QPA_PLATFORM

openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1

"$program" >"$work/program.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Rovnoměrně zrychlený pohyb" | head -n1)
sleep 1

import -window root "$work/start.png"
read -r ox oy < <("$check" origin "$work/start.png")
echo "content origin: $ox $oy"

# "Kreslení": click its middle.
read -r cx cy < <("$check" centre drawButton)
xdotool mousemove $((ox + cx)) $((oy + cy)) click 1
sleep 1
import -window root "$work/drawn.png"
"$check" plot "$work/drawn.png" "$ox" "$oy"
echo "curve and tick marks seen"

# The pointer on the curve's top (picture (216, 109)), then away from the
# picture, over the labels.
read -r px py < <("$check" corner picture)
xdotool mousemove $((ox + px + 216)) $((oy + py + 109))
sleep 1
import -window root "$work/probe.png"
"$check" probe "$work/probe.png" "$ox" "$oy"
xdotool mousemove $((ox + 60)) $((oy + 200))
sleep 1
import -window root "$work/left.png"
"$check" same "$work/left.png" "$work/drawn.png" "$ox" "$oy"
echo "probe shown over the picture and gone without a trace"

# The close box sits at the right end of the title bar, above the client area.
info=$(xwininfo -id "$window")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
width=$(sed -n 's/.*Width: *//p' <<<"$info")
read -r _ _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
xdotool mousemove $((x + width - 11)) $((y - top / 2 - 1)) click 1
timeout 10 xdotool search --sync --onlyvisible --name "^Confirm$" >/dev/null
import -window root "$work/confirm.png"
echo "confirmation shown"
kill -0 "$app"

xdotool key Return
for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  echo "the program did not end after Yes" >&2
  exit 1
fi
wait "$app" || true
app=
echo "Yes ended the program"
