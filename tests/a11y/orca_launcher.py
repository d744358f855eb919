# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""Starts Debian's Orca as /usr/bin/orca does, with two differences that a
test needs:
- the debug file (--debug-file) is written line by line, so that what Orca
  has said is in the file when it has said it (Orca's own file is
  block-buffered and lags behind the speech);
- Orca does not look for other Orcas of the same user: each test's Orca has
  an X server and a D-Bus session of its own, and another test's Orca on the
  same machine is none of its business.

  python3 orca_launcher.py --debug-file FILE -u PREFS_DIR
"""

import sys

ORCA = "/usr/bin/orca"


def main():
    namespace = {"__name__": "orca_launcher", "__file__": ORCA}
    with open(ORCA, encoding="utf-8") as script:
        exec(compile(script.read(), ORCA, "exec"), namespace)
    debug_file = sys.argv[sys.argv.index("--debug-file") + 1]

    def line_buffered_open(file, mode="r", *args, **kwargs):
        if file == debug_file and "w" in mode:
            return open(file, mode, buffering=1, encoding="utf-8", errors="replace")
        return open(file, mode, *args, **kwargs)

    # The script's own functions look these names up in its globals first.
    namespace["open"] = line_buffered_open
    namespace["otherOrcas"] = lambda: []
    sys.argv[0] = ORCA
    return namespace["main"]()


if __name__ == "__main__":
    sys.exit(main())
