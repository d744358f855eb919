#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The page's cases of cases.json in one browser engine: chromium (Debian's
# chromium and chromium-driver), firefox (Debian's firefox-esr through
# puppeteer-core, installed with axe-core into ARTEFACTS/../node) or webkit (Debian's
# webkit2gtk-driver and its MiniBrowser, under Xvfb); screenshots land in
# ARTEFACTS/ENGINE.
# Usage: run_engine_tests.sh SITE_DIR DESKTOP_PICTURE_TOOL ENGINE ARTEFACTS [unittest arguments...]
set -euo pipefail
if [ $# -lt 4 ]; then
  echo "usage: $0 SITE_DIR DESKTOP_PICTURE_TOOL chromium|firefox|webkit ARTEFACTS [test names...]" >&2
  exit 2
fi
site=$(realpath "$1")
tool=$(realpath "$2")
engine=$3
artefacts=$(realpath -m "$4")
shift 4
if [ ! -f "$site/index.html" ]; then
  echo "run_engine_tests: no site in $site (scripts/build-web builds it)" >&2
  exit 1
fi
cd "$(dirname "$0")"
# puppeteer-core for Firefox, axe-core for every engine.
node_dir=$(dirname "$artefacts")/node
../../../scripts/install-node-modules . "$node_dir"
export VRH_SITE=$site VRH_DESKTOP_PICTURE=$tool VRH_ENGINE=$engine VRH_ARTEFACTS=$artefacts VRH_NODE_DIR=$node_dir
export QT_QPA_PLATFORM=offscreen PUPPETEER_SKIP_DOWNLOAD=1
if [ $# -eq 0 ]; then
  set -- test_engines test_probe test_projector test_flight
fi
# Debian's python3, where python3-selenium is installed.
exec /usr/bin/python3 -m unittest -v "$@"
