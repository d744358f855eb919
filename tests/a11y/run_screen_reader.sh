#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# What a screen reader says: Debian's Orca reads the desktop program and the
# web page (in Firefox ESR and in Chromium), driven with the keyboard
# (xdotool), and screen_reader.py checks the words in Orca's debug log.
#
# The desk: a real X server (Xvfb) with openbox, a private D-Bus session with
# its accessibility bus, and Speech Dispatcher with espeak-ng whose sound goes
# to libao's null driver, so that no sound card is needed (Speech Dispatcher
# hangs at its first utterance without one otherwise). Everything lives in
# WORKDIR, the home folder included; nothing of the machine's settings is read
# or left.
#   run_screen_reader.sh PROGRAM SITE_DIR WORKDIR [unittest arguments...]
# SITE_DIR may be "" (no page tests then).
set -euo pipefail
program=$(realpath "$1")
site=${2:+$(realpath "$2")}
work=$3
shift 3
rm -rf "$work"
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

# Qt and the browsers turn their accessibility on because a screen reader
# runs (Orca says so on the accessibility bus), not because they are told.
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export GSETTINGS_BACKEND=memory
# Orca's own words in English, whatever the machine's locale; the program's
# texts are Czech anyway.
export LANG=C.UTF-8 LANGUAGE=
unset LC_ALL
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# libao's user configuration: every sound to the null driver.
echo "default_driver=null" >"$HOME/.libao"
# Speech Dispatcher's own configuration: espeak-ng through libao, its log here.
speechd="$work/speech-dispatcher"
mkdir -p "$speechd/modules"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$speechd/modules/"
cat >"$speechd/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogLevel 3
LogDir "$speechd"
CONF

openbox >"$work/openbox.log" 2>&1 &
wm=$!

export VRH_PROGRAM=$program VRH_SITE=$site VRH_WORK=$work VRH_SPEECHD_CONFIG=$speechd
cd "$here"
if [ $# -eq 0 ]; then
  set -- screen_reader
fi
# Debian's python3, where Orca's and pyatspi's modules are. The session bus
# and what it started end with it.
dbus-run-session -- /usr/bin/python3 -W ignore::DeprecationWarning -m unittest -v "$@"
