#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The flight's frames on the desktop under Xvfb (bench/flight_frames.cpp):
# the picture's paints during a play beside the same window animating a
# label.
#   bench/flight_frames.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build/release}
# shellcheck source=bench/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
"$build/bench/flight_frames"
