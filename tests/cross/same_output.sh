#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# vrh-data of another build (another processor, run through its emulator)
# must print byte for byte what the x87 build prints.
#   tests/cross/same_output.sh X87_VRH_DATA OTHER_COMMAND...
# e.g. tests/cross/same_output.sh build/release/cli/vrh-data \
#        build/aarch64/cli/vrh-data-emulated
set -uo pipefail
reference=$1
shift

cases=(
  "10 0.008" "10 0" "20 0.008" "10 0.1" "4 0" "10 100"
  "4.95405 0.008"            # t_v is just below a half hundredth
  "0 0.008" "10 -0.02"       # the two invalid operations of the curve
  "1e2467 0" "1e2466 0.008"  # overflow of v0 * v0, and in the curve
  "5 -0.01 --all" "2 -0.25 --size 300x200"
  "-10 0.008" "-0 0" "1e-300 0.5" "3.3e-4940 0" "123456.789 -1e-12"
  "7.77 0.0123 --size 1000x800" "-3.5 2e-3 --size 141x41" "0.1 1e10"
  "2.2e19 1e-40" "1e19 0" "9.81 0.0005" "0.049 -3"
  "10 0,008" "1e" "-- -5 0.01"
)
failed=0
for c in "${cases[@]}"; do
  # shellcheck disable=SC2086 # the case is a list of arguments
  expected=$("$reference" $c 2>&1; echo "exit $?")
  # shellcheck disable=SC2086
  got=$("$@" $c 2>&1; echo "exit $?")
  if [ "$expected" != "$got" ]; then
    echo "differs: vrh-data $c"
    diff <(echo "$expected") <(echo "$got") | head -n 6
    failed=1
  fi
done
if [ $failed -eq 0 ]; then
  echo "same output for ${#cases[@]} inputs"
fi
exit $failed
