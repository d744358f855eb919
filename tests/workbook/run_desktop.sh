#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# A workbook saved from the desktop program: the window (offscreen Qt) draws
# the initial inputs and k = 0 after "Nové zadání", its picture's menu item
# "Uložit tabulku (XLSX)…" saves through the file dialog
# (probe_window_tests' savedWorkbook), and check_workbook.py reads the file
# with the options given.
# Usage: run_desktop.sh PROBE_WINDOW_TESTS VRH_DATA [check_workbook.py options...]
set -euo pipefail
tests=$1 data=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
VRH_KEEP_WORKBOOK="$work/vrh.xlsx" QT_QPA_PLATFORM=offscreen "$tests" savedWorkbook
exec "$(dirname "$0")/check_workbook.py" --vrh-data "$data" "$@" "$work/vrh.xlsx" 10 0.008 10 0
