#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# A test catalogue made from the template: every text "translated" as itself
# with "⟦" before each of its lines, under English plural rules, compiled to a
# .mo file. A text that shows without its "⟦" did not go through the
# catalogue.
#   make_pseudo_catalogue.sh po/vrh.pot pseudo.mo
set -eu
template=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The template's header made a translation's: not fuzzy, with a language
# and its plural rule.
sed -e '0,/^#, fuzzy$/{/^#, fuzzy$/d}' \
    -e 's/^"Language: \\n"$/"Language: en\\n"/' \
    -e 's/YEAR-MO-DA HO:MI+ZONE/2027-01-01 00:00+0000/' -e 's/FULL NAME <EMAIL@ADDRESS>/Vrh/' \
    -e 's/LANGUAGE <LL@li.org>/Vrh/' \
    -e 's/^"Plural-Forms: .*"$/"Plural-Forms: nplurals=2; plural=(n != 1);\\n"/' \
    "$template" > "$work/template.po"
msgen "$work/template.po" -o "$work/english.po"
msgfilter --keep-header -i "$work/english.po" -o "$work/pseudo.po" sed -e 's/^/⟦/'
msgfmt --check -o "$output" "$work/pseudo.po"
