#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# "Kreslení" from a click through the event loop to the picture's pixels at
# the X server: click_bench's ClickToScreen on the xcb platform under Xvfb,
# with ScreenRoundTrip (the one read-back each figure ends with) beside it.
#   bench/click_screen.sh [BUILD_DIR] [extra click_bench arguments...]
set -euo pipefail
build=${1:-build/release}
shift || true
bench="$build/bench/click_bench"

# shellcheck source=bench/xvfb.sh
source "$(dirname "$0")/xvfb.sh"

"$bench" --benchmark_filter='ClickToScreen|ScreenRoundTrip' "$@"
