#!/usr/bin/env bash
# Start-up to the first painted window under Xvfb: the program against a bare
# Qt 6 Widgets window, side by side in one run (alternating, RUNS times each).
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
vrh="$build/bench/startup_vrh"
bare="$build/bench/startup_bare"

work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

measure() { # prints "milliseconds peak-KiB"
  local start end hwm
  start=$(date +%s%N)
  hwm=$("$1" 2>/dev/null | awk '/VmHWM/ {print $2}')
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) $hwm"
}

"$vrh" >/dev/null 2>&1; "$bare" >/dev/null 2>&1 # warm the caches
for _ in $(seq "$runs"); do
  measure "$vrh" >>"$work/vrh"
  measure "$bare" >>"$work/bare"
done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
vt=$(cut -d' ' -f1 "$work/vrh" | median); bt=$(cut -d' ' -f1 "$work/bare" | median)
vm=$(cut -d' ' -f2 "$work/vrh" | median); bm=$(cut -d' ' -f2 "$work/bare" | median)
printf 'start to first paint (median of %d): program %d ms, bare window %d ms, ratio %s\n' \
  "$runs" "$vt" "$bt" "$(awk -v a="$vt" -v b="$bt" 'BEGIN {printf "%.2f", a / b}')"
printf 'peak memory at first paint:          program %d KiB, bare window %d KiB, ratio %s\n' \
  "$vm" "$bm" "$(awk -v a="$vm" -v b="$bm" 'BEGIN {printf "%.2f", a / b}')"
