#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The desktop's sound as a listener would hear it: a PulseAudio server of
# the test's own with a null sink, the sound played through Qt Multimedia
# into it and recorded from its monitor with parec, then measured
# (measure_sound.py: the pitch at the curve's rows against their heights, the
# pan).
#   run_sound.sh PLAY_CURVE VRH_DATA WORKDIR
set -euo pipefail
play=$(realpath "$1")
data=$(realpath "$2")
work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# shellcheck source=tests/sound/pulse_sink.sh
source "$here/pulse_sink.sh"
trap stop_pulse EXIT
start_pulse "$work"

status=0
for input in "10 0.008" "10 0" "1 0.008"; do
  # shellcheck disable=SC2086
  set -- $input
  start_recording "$work/curve-$1-$2.raw"
  "$play" "$1" "$2"
  stop_recording
  echo "== v0 $1, k $2"
  "$here/measure_sound.py" "$work/curve-$1-$2.raw" "$data" "$1" "$2" || status=1
done
exit $status
