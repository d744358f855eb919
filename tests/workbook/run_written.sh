#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The workbook of six curves that cover its cases, written by
# tests/write_workbook, read by check_workbook.py with the options given.
# Usage: run_written.sh WRITE_WORKBOOK VRH_DATA [check_workbook.py options...]
set -euo pipefail
write=$1 data=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The initial inputs, no resistance, an error mid-curve (never turning),
# a strong resistance, heights beyond the doubles, a body that never turns.
curves=(10 0.008 10 0 10 -0.02 10 0.1 1e200 0 10 -0.5)
"$write" "$work/vrh.xlsx" "${curves[@]}"
exec "$(dirname "$0")/check_workbook.py" --vrh-data "$data" "$@" "$work/vrh.xlsx" "${curves[@]}"
