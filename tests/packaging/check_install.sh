#!/usr/bin/env bash
# Installs the built program into a scratch folder as a desktop would find
# it, builds the Debian package and checks that apt could install it.
#   check_install.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

cmake --install "$build" --prefix "$work/root/usr" >/dev/null
for f in usr/bin/Vrh usr/bin/vrh-data usr/share/applications/vrh.desktop \
         usr/share/icons/hicolor/scalable/apps/vrh.svg; do
  [ -f "$work/root/$f" ] || { echo "not installed: /$f" >&2; exit 1; }
done
grep -qx 'Name\[cs\]=Vrh svisle vzhůru' "$work/root/usr/share/applications/vrh.desktop"
grep -qx 'Exec=Vrh' "$work/root/usr/share/applications/vrh.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/root/usr/share/applications/vrh.desktop"
fi
echo "installed: program, vrh-data, desktop entry, icon"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/vrh_*_amd64.deb)
fields=$(dpkg-deb -f "$deb" Package Depends)
grep -q '^Package: vrh$' <<<"$fields"
for dep in libqt6widgets6 libqt6gui6 fonts-liberation2; do
  grep -q "$dep" <<<"$fields" || { echo "package does not depend on $dep" >&2; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/Vrh ./usr/bin/vrh-data ./usr/share/applications/vrh.desktop \
         ./usr/share/icons/hicolor/scalable/apps/vrh.svg; do
  grep -q " $f\$" <<<"$contents" || { echo "not in the package: $f" >&2; exit 1; }
done
echo "package: $(basename "$deb")"

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  # A dry run: resolves the dependencies exactly as an installation would.
  apt-get install -s "$deb" | grep -q '^Inst vrh '
  echo "apt would install it with its dependencies"
fi
