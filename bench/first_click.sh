#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The first "Kreslení" of the program against later ones, under Xvfb: each
# round starts the program afresh (bench/first_click_probe.cpp), waits until
# its window is painted and a pupil would have typed, and times the first
# click and then later ones (each after "Mazání"), from the click sent
# through the event loop to the picture's pixels at the X server. The figure
# is the median of the first clicks beside the median of the later ones, all
# of the same run; the goal is at most 1.3 times. Beside them, the median of
# later clicks made after the same pause as the first (the program idle as
# long): what of the first click's cost is the idle machine, not a first time.
#   bench/first_click.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=${1:-build/release}
rounds=${2:-15}
probe="$build/bench/first_click_probe"
[ -x "$probe" ] || { echo "first_click.sh: no $probe: build the bench targets" >&2; exit 1; }

# shellcheck source=bench/xvfb.sh
source "$(dirname "$0")/xvfb.sh"

for _ in $(seq "$rounds"); do
  output=$("$probe" 2>/dev/null) || true
  first=$(awk '/^first-us:/ {print $2}' <<<"$output")
  later=$(awk '/^later-us:/ {for (i = 2; i <= NF; i++) print $i}' <<<"$output")
  if [ -z "$first" ] || [ "$first" -lt 0 ] || [ -z "$later" ]; then
    echo "first_click.sh: the probe timed no click" >&2
    exit 1
  fi
  paused=$(awk '/^paused-us:/ {for (i = 2; i <= NF; i++) print $i}' <<<"$output")
  echo "$first" >>"$work/first"
  echo "$later" >>"$work/later"
  [ -z "$paused" ] || echo "$paused" >>"$work/paused"
done

median() { sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
first=$(median <"$work/first")
later=$(median <"$work/later")
ms() { awk -v x="$1" 'BEGIN {printf "%6.2f", x / 1000}'; }
ratio=$(awk -v f="$first" -v l="$later" 'BEGIN {printf "%.2f", f / l}')
printf 'Kreslení, click to the pixels at the X server, medians of %d fresh starts:\n' "$rounds"
printf '  first click %s ms   later clicks %s ms   ratio %s\n' "$(ms "$first")" "$(ms "$later")" "$ratio"
if [ -s "$work/paused" ]; then
  paused=$(median <"$work/paused")
  printf '  later clicks after the same pause as the first %s ms   first / these %s\n' "$(ms "$paused")" \
    "$(awk -v f="$first" -v p="$paused" 'BEGIN {printf "%.2f", f / p}')"
fi
if awk -v r="$ratio" 'BEGIN {exit !(r <= 1.3)}'; then
  echo 'goal (the first click at most 1.3x a later one): met'
else
  echo 'goal (the first click at most 1.3x a later one): missed'
fi
