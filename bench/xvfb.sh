# Sourced by the benchmark scripts: starts Xvfb on a free display, exports
# DISPLAY for the xcb platform, and stops it (and removes $work) on exit.
# Leaves $work, a scratch folder, for the caller.
xvfb=
work=$(mktemp -d)
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
