#!/usr/bin/env bash
# The flight's frames on the desktop under Xvfb (bench/flight_frames.cpp):
# the picture's paints during a play beside the same window animating a
# label.
#   bench/flight_frames.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build/release}
# shellcheck source=bench/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
"$build/bench/flight_frames"
