# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The one way the tests and benchmarks start a real X server.
#
# Sourced: start_xvfb WORK [WIDTHxHEIGHT] starts Xvfb (1024x768 unless told)
# on a free display, its number written into WORK/display and its log into
# WORK/xvfb.log, sets $xvfb to its process and exports DISPLAY. The caller
# stops it.
#
# Run as a command (from a harness in another language):
#   xvfb_display.sh WORK [WIDTHxHEIGHT]   starts it the same way, leaves it
# running and prints its display and process, e.g. ":5 12345".
start_xvfb() {
  local size=${2:-1024x768}
  # The server writes its number into the file, again at each reset (when
  # its last client leaves): a file, unlike a pipe, never ends it.
  exec 3>"$1/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  exec 3>&-
  if [ ! -s "$1/display" ]; then
    echo "xvfb_display: Xvfb did not start (see $1/xvfb.log)" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$1/display")"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  start_xvfb "$@" </dev/null
  echo "$DISPLAY $xvfb"
fi
