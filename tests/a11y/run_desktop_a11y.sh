#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The desktop program as a screen reader reads it: a real X server (Xvfb)
# with a window manager, a D-Bus session whose accessibility bus (Debian's
# at-spi2-core) is started on demand, and desktop_a11y.py, which says that a
# screen reader runs, starts the program and reads it through AT-SPI
# (python3-pyatspi), as Orca does.
#   run_desktop_a11y.sh PROGRAM WORKDIR [unittest arguments...]
set -euo pipefail
program=$(realpath "$1")
work=$2
shift 2
mkdir -p "$work"
work=$(realpath "$work")
here=$(cd "$(dirname "$0")" && pwd)

cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

# shellcheck source=tests/xvfb_display.sh
source "$(dirname "$0")/../xvfb_display.sh"
start_xvfb "$work"

# The real X server, not the offscreen one that the test command sets for the
# window tests; and Qt's accessibility only as a desktop turns it on, through
# the accessibility bus, never forced.
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
# The accessibility bus keeps its switches in GSettings: in memory, so that a
# run neither reads nor leaves the machine's settings. Set before the session
# bus starts, which hands its environment to the services it starts.
export GSETTINGS_BACKEND=memory
export XDG_RUNTIME_DIR="$work/runtime"
rm -rf "$XDG_RUNTIME_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"

openbox >"$work/openbox.log" 2>&1 &
wm=$!

export VRH_PROGRAM=$program VRH_WORK=$work
cd "$here"
if [ $# -eq 0 ]; then
  set -- desktop_a11y
fi
# Debian's python3, where python3-pyatspi is installed. The session bus and
# what it started (the accessibility bus and its registry) end with it.
dbus-run-session -- /usr/bin/python3 -W ignore::DeprecationWarning -m unittest -v "$@"
