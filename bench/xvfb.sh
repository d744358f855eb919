# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# Sourced by the benchmark scripts: starts Xvfb on a free display
# (tests/xvfb_display.sh), exports DISPLAY for the xcb platform, and stops
# it (and removes $work) on exit. Leaves $work, a scratch folder, for the
# caller.
xvfb=
work=$(mktemp -d)
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
# shellcheck source=tests/xvfb_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/xvfb_display.sh"
start_xvfb "$work"
export QT_QPA_PLATFORM=xcb
