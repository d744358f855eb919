#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The README's picture of the workbook's chart as LibreOffice Calc shows it
# in a Czech locale: the README's three curves (v0 10; k 0.008 black, 0
# green, 0.1 yellow) written by tests/write_workbook, printed to PDF by Calc
# headless, the overview's page drawn by pdftoppm and cut to the chart.
# Usage: screenshot_workbook.sh WRITE_WORKBOOK OUT.png
set -euo pipefail
write=$1 out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$write" --colours 0,2,4 "$work/vrh.xlsx" 10 0.008 10 0 10 0.1
LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 HOME=$work soffice -env:UserInstallation="file://$work/profile" \
  --headless --norestore --convert-to pdf --outdir "$work" "$work/vrh.xlsx" >/dev/null
pdftoppm -r 110 -png -f 1 -l 1 -singlefile "$work/vrh.pdf" "$work/page"
convert "$work/page.png" -trim +repage -bordercolor white -border 8 "$out"
