#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The desktop on a screen too small for its windows at the screen's scaling,
# in a real X server with a window manager: Xvfb of SIZE device pixels and
# QT_SCALE_FACTOR, window_tests' fitsTheScreen with the window manager's real
# frames (both windows and the About window's "Konec" inside the screen,
# every control where its table puts it at the one factor, the picture at
# device pixels), then the program itself with a drawing and its About
# window, in screenshots left in WORKDIR for a person to look at.
#   run_fitted.sh PROGRAM WINDOW_TESTS WIDTHxHEIGHT QT_SCALE_FACTOR WORKDIR
set -euo pipefail
program=$1
tests=$2
size=$3
factor=$4
work=$5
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
start_xvfb "$work" "$size"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor

openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1

"$tests" fitsTheScreen drawWithInitialInputs

"$program" >"$work/program.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Rovnoměrně zrychlený pohyb" | head -n1)
sleep 1
# "Kreslení": the first button of the window, found by its accessible place
# in the tab order (v0 field, then Kreslení).
xdotool windowactivate --sync "$window" key Tab key space
sleep 1
import -window root "$work/main.png"

# The window's frame inside the screen: from the window manager's own view.
frame_inside() { # WINDOW NAME
  local info x y width height left right top bottom
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/.*Width: *//p' <<<"$info")
  height=$(sed -n 's/.*Height: *//p' <<<"$info")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  local screen_width=${size%x*} screen_height=${size#*x}
  if ((x - left < 0 || y - top < 0 || x + width + right > screen_width || y + height + bottom > screen_height)); then
    echo "$2 runs past the screen: frame $((x - left)),$((y - top)) to $((x + width + right)),$((y + height + bottom))" >&2
    exit 1
  fi
  echo "$2 inside the screen: frame $((x - left)),$((y - top)) to $((x + width + right)),$((y + height + bottom))"
}
frame_inside "$window" "the main window"

# "O programu": the menu bar's first item, at the client area's top left.
x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
xdotool mousemove $((x + 30)) $((y + 8)) click 1
about=$(timeout 10 xdotool search --sync --onlyvisible --name "^O programu$" | head -n1)
sleep 1
import -window root "$work/about.png"
frame_inside "$about" "the About window"
