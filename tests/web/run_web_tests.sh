#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The page's browser tests: headless Chromium (Debian's chromium and
# chromium-driver) through python3-selenium, against the assembled site and
# the desktop's pictures.
# Usage: run_web_tests.sh SITE_DIR DESKTOP_PICTURE_TOOL [unittest arguments...]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 SITE_DIR DESKTOP_PICTURE_TOOL [test names...]" >&2
  exit 2
fi
site=$(realpath "$1")
tool=$(realpath "$2")
shift 2
if [ ! -f "$site/index.html" ]; then
  echo "run_web_tests: no site in $site (scripts/build-web builds it)" >&2
  exit 1
fi
cd "$(dirname "$0")"
# Debian's python3, where python3-selenium is installed.
export VRH_SITE=$site VRH_DESKTOP_PICTURE=$tool QT_QPA_PLATFORM=offscreen
if [ $# -eq 0 ]; then
  set -- test_page
fi
exec /usr/bin/python3 -m unittest -v "$@"
