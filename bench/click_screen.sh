#!/usr/bin/env bash
# "Kreslení" from a click through the event loop to the picture's pixels at
# the X server: click_bench's ClickToScreen on the xcb platform under Xvfb,
# with ScreenRoundTrip (the one read-back each figure ends with) beside it.
#   bench/click_screen.sh [BUILD_DIR] [extra click_bench arguments...]
set -euo pipefail
build=${1:-build/release}
shift || true
bench="$build/bench/click_bench"

xvfb=
work=$(mktemp -d)
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

"$bench" --benchmark_filter='ClickToScreen|ScreenRoundTrip' "$@"
