#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# Installs the built program into a scratch folder as a desktop would find
# it, builds the Debian package and checks that apt could install it, and
# that Debian's tools accept it: lintian, appstreamcli and
# desktop-file-validate, each without an error, a warning or a hint.
#   check_install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
for tool in lintian appstreamcli desktop-file-validate dpkg-parsechangelog; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps installs it)" >&2; exit 1; }
done

# Prints a tool's findings and fails when there are any.
no_findings() {
  local what=$1 findings=$2
  if [ -n "$findings" ]; then
    echo "$what:" >&2
    echo "$findings" >&2
    exit 1
  fi
}

cmake --install "$build" --prefix "$work/root/usr" >/dev/null
installed=(usr/bin/Vrh usr/bin/vrh-data usr/share/applications/vrh.desktop
           usr/share/icons/hicolor/scalable/apps/vrh.svg usr/share/metainfo/org.example.vrh.metainfo.xml
           usr/share/man/man1/Vrh.1.gz usr/share/man/man1/vrh-data.1.gz
           usr/share/doc/vrh/copyright usr/share/doc/vrh/changelog.gz)
for f in "${installed[@]}"; do
  [ -f "$work/root/$f" ] || { echo "not installed: /$f" >&2; exit 1; }
done
desktop=$work/root/usr/share/applications/vrh.desktop
grep -qx 'Name\[cs\]=Vrh svisle vzhůru' "$desktop"
grep -qx 'Exec=Vrh' "$desktop"
no_findings "desktop-file-validate" "$(desktop-file-validate "$desktop" 2>&1)"
echo "installed: program, vrh-data, desktop entry, icon, metainfo, manual pages, copyright, changelog"

# The help that the manual page is made of comes without a display.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/Vrh" --help)
grep -q '^  --version ' <<<"$help" || { echo "Vrh --help without a display: $help" >&2; exit 1; }
man_page=$(zcat "$work/root/usr/share/man/man1/Vrh.1.gz")
grep -q '^Otevře okno programu Vrh svisle vzhůru' <<<"$man_page" \
  || { echo "Vrh's manual page lacks its Czech help" >&2; exit 1; }

# The software centres' metadata, the one file and as the installed tree
# shows it (the desktop entry it launches and the icon).
metainfo=$work/root/usr/share/metainfo/org.example.vrh.metainfo.xml
for check in "validate --pedantic --no-net $metainfo" "validate-tree --pedantic --no-net $work/root"; do
  # shellcheck disable=SC2086 # the words of the check
  report=$(appstreamcli $check 2>&1) || { echo "appstreamcli $check:" >&2; echo "$report" >&2; exit 1; }
  no_findings "appstreamcli $check" "$(grep -v '^✔ Validation was successful\.$' <<<"$report" | grep -v '^$' || true)"
done
echo "appstreamcli: the metainfo is valid, with nothing to note"

# The release the changelog names is the project's and the metainfo's.
changelog=$work/changelog
zcat "$work/root/usr/share/doc/vrh/changelog.gz" >"$changelog"
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%Y-%m-%d)
grep -q "^project(Vrh VERSION $version " "$(dirname "$0")/../../CMakeLists.txt" \
  || { echo "the changelog's version $version is not the project's" >&2; exit 1; }
grep -q "<release version=\"$version\" date=\"$date\"/>" "$metainfo" \
  || { echo "the metainfo's newest release is not the changelog's $version of $date" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/vrh_*_amd64.deb)
fields=$(dpkg-deb -f "$deb" Package Depends)
grep -q '^Package: vrh$' <<<"$fields"
for dep in libqt6widgets6 libqt6gui6 fonts-liberation2; do
  grep -q "$dep" <<<"$fields" || { echo "package does not depend on $dep" >&2; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for f in "${installed[@]}"; do
  grep -q " \./$f\$" <<<"$contents" || { echo "not in the package: /$f" >&2; exit 1; }
done
echo "package: $(basename "$deb")"

# lintian at its default settings: no error, no warning.
# Its standard error is kept aside (it tells that lintian runs as root), and
# shown when lintian fails.
report=$(lintian --fail-on error,warning "$deb" 2>"$work/lintian.stderr") \
  || { echo "lintian:" >&2; echo "$report" >&2; cat "$work/lintian.stderr" >&2; exit 1; }
no_findings "lintian" "$report"
echo "lintian: nothing to report"

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  # A dry run: resolves the dependencies exactly as an installation would.
  apt-get install -s "$deb" | grep -q '^Inst vrh '
  echo "apt would install it with its dependencies"
fi
