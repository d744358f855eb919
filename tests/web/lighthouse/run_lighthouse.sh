#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# Lighthouse on the built page, served by Debian's nginx with gzip, in
# Debian's headless Chromium on the mobile and the desktop presets
# (test_lighthouse.py). Lighthouse comes from tests/web/engines' lock into
# NODE_DIR; the reports land in ARTEFACTS.
# Usage: run_lighthouse.sh SITE_DIR NODE_DIR ARTEFACTS
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 SITE_DIR NODE_DIR ARTEFACTS" >&2
  exit 2
fi
site=$(realpath "$1")
node_dir=$(realpath -m "$2")
artefacts=$(realpath -m "$3")
if [ ! -f "$site/index.html" ]; then
  echo "run_lighthouse: no site in $site (scripts/build-web builds it)" >&2
  exit 1
fi
cd "$(dirname "$0")"
../../../scripts/install-node-modules ../engines "$node_dir"
export VRH_SITE=$site VRH_NODE_DIR=$node_dir VRH_ARTEFACTS=$artefacts
exec /usr/bin/python3 -m unittest -v test_lighthouse
