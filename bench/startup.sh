#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# Start-up to the first painted window under Xvfb, the program against two
# yardsticks: a window with the same kinds of widgets as the program
# (startup_widgets: the goal is at most 1.05 times its time and memory) and a
# bare Qt 6 Widgets window (startup_bare). Each round starts all three, one
# after another, in turns (forwards, then backwards), so that they share the
# machine's load; the figures are medians over the rounds, and the ratios are
# medians of the rounds' own ratios.
#
# Time: from just before the program is started (the shell's clock) to the
# moment its first painted window has been flushed and the X server has
# answered after it (first_paint_probe.cpp's clock); not to the process's
# exit. Processor time: what the process itself used up to then (user and
# system; the X server's share is not in it), the figure that the machine's
# other load disturbs least. Memory: the peak resident size (VmHWM) then.
#   bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=${1:-build/release}
rounds=${2:-21}
names=(program widgets bare)
declare -A binary=([program]="$build/bench/startup_vrh" [widgets]="$build/bench/startup_widgets"
                   [bare]="$build/bench/startup_bare")
for name in "${names[@]}"; do
  [ -x "${binary[$name]}" ] || { echo "startup.sh: no ${binary[$name]}: build the bench targets" >&2; exit 1; }
done

# shellcheck source=bench/xvfb.sh
source "$(dirname "$0")/xvfb.sh"

measure() { # NAME: appends "wall-us peak-KiB cpu-us" to $work/NAME
  local start output painted hwm cpu
  start=${EPOCHREALTIME/./}
  output=$("${binary[$1]}" 2>/dev/null) || true
  painted=$(awk '/^first-paint-us:/ {print $2}' <<<"$output")
  cpu=$(awk '/^cpu-us:/ {print $2}' <<<"$output")
  hwm=$(awk '/^VmHWM:/ {print $2}' <<<"$output")
  if [ -z "$painted" ] || [ -z "$cpu" ] || [ -z "$hwm" ]; then
    echo "startup.sh: $1 printed no first paint" >&2
    exit 1
  fi
  echo "$((painted - start)) $hwm $cpu" >>"$work/$1"
}

for name in "${names[@]}"; do "${binary[$name]}" >/dev/null 2>&1 || true; done # warm the caches
for round in $(seq "$rounds"); do
  if ((round % 2)); then order=(program widgets bare); else order=(bare widgets program); fi
  for name in "${order[@]}"; do measure "$name"; done
done

median() { sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
column() { cut -d' ' -f"$2" "$work/$1"; }
ratios() { paste -d' ' <(column program "$2") <(column "$1" "$2") | awk '{printf "%.4f\n", $1 / $2}' | median; }

printf 'start to first paint, medians of %d rounds:\n' "$rounds"
printf '  %-8s %9s %9s %9s\n' '' 'time' 'cpu' 'memory'
for name in "${names[@]}"; do
  printf '  %-8s %6.1f ms %6.1f ms %6.1f MB\n' "$name" "$(column "$name" 1 | median | awk '{print $1 / 1000}')" \
    "$(column "$name" 3 | median | awk '{print $1 / 1000}')" "$(column "$name" 2 | median | awk '{print $1 / 1024}')"
done
for yardstick in widgets bare; do
  printf 'program / %-8s time %.2fx   cpu %.2fx   memory %.2fx   (medians of the paired ratios)\n' "$yardstick" \
    "$(ratios "$yardstick" 1)" "$(ratios "$yardstick" 3)" "$(ratios "$yardstick" 2)"
done
time_ratio=$(ratios widgets 1)
memory_ratio=$(ratios widgets 2)
if awk -v t="$time_ratio" -v m="$memory_ratio" 'BEGIN {exit !(t <= 1.05 && m <= 1.05)}'; then
  echo 'goal (program at most 1.05x the same-widgets window, time and memory): met'
else
  echo 'goal (program at most 1.05x the same-widgets window, time and memory): missed'
fi
