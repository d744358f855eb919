#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The page's sound as a listener hears it: a PulseAudio server of the test's
# own with a null sink (tests/sound/pulse_sink.sh), headless Chromium
# pointed at it, H pressed on the page's picture; the recording of the sink
# measured as the desktop's is (tests/sound/measure_sound.py).
#   run_chromium_sound.sh SITE_DIR VRH_DATA WORKDIR
set -euo pipefail
site=$(realpath "$1")
data=$(realpath "$2")
work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# shellcheck source=tests/sound/pulse_sink.sh
source "$here/../sound/pulse_sink.sh"
trap stop_pulse EXIT
start_pulse "$work"
start_recording "$work/heard.raw"
(cd "$here" && /usr/bin/python3 chromium_sound.py "$site")
stop_recording
"$here/../sound/measure_sound.py" "$work/heard.raw" "$data" 10 0
