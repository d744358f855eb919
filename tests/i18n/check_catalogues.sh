#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# The catalogues against the code:
#   - po/vrh.pot is what scripts/update-pot extracts from the sources now;
#   - every po/CODE.po passes msgfmt --check (its header, its plural forms,
#     and each c-format translation's placeholders against its msgid's);
#   - it translates every text of the template, none fuzzy and none empty,
#     and holds no text the template lacks.
#   check_catalogues.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

"$source_dir/scripts/update-pot" "$work/vrh.pot"
if ! diff -u <(grep -v '^"POT-Creation-Date:' "$source_dir/po/vrh.pot") \
             <(grep -v '^"POT-Creation-Date:' "$work/vrh.pot"); then
  echo "FAIL: po/vrh.pot is not the template of the sources: run scripts/update-pot" >&2
  failed=1
fi

shopt -s nullglob
for po in "$source_dir"/po/*.po; do
  name=$(basename "$po")
  if ! msgfmt --check -o /dev/null "$po"; then
    echo "FAIL: $name does not pass msgfmt --check" >&2
    failed=1
    continue
  fi
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$po" | grep -c '^msgid ' || true)
  untranslated=$(msgattrib --untranslated --no-obsolete "$po" | grep -c '^msgid ' || true)
  if [ "$fuzzy" -ne 0 ] || [ "$untranslated" -ne 0 ]; then
    echo "FAIL: $name has $fuzzy fuzzy and $untranslated untranslated entries" >&2
    failed=1
  fi
  # Every text of the template in the catalogue, and nothing more.
  if ! msgcmp "$po" "$source_dir/po/vrh.pot"; then
    echo "FAIL: $name lacks texts of the template: msgmerge it against po/vrh.pot" >&2
    failed=1
  fi
  if ! msgcmp --use-untranslated "$source_dir/po/vrh.pot" <(msgattrib --no-obsolete "$po"); then
    echo "FAIL: $name has texts the template does not: msgmerge it against po/vrh.pot" >&2
    failed=1
  fi
  echo "$name: $(msgfmt --statistics -o /dev/null "$po" 2>&1)"
done
exit $failed
