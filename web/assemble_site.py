#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""Assembles the web page's site: the page's files, the module (vrh.js and
vrh.wasm, and the same module inside a script for a page opened from a
folder), the Liberation Sans faces cut down to the characters the program
shows (with their licence), and the service worker stamped with the site's
file list and a version taken from the files' contents. The page's
stylesheets are written into index.html, so that no request holds up its
first paint. Every script and stylesheet, the one in index.html's head too,
is minified with esbuild (web/tools, pinned in its lock). The folder is made
anew, so it holds exactly what the page needs."""

import argparse
import base64
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys

# Characters kept besides those of the texts: what a pupil may type into a
# field or the help text (printable ASCII and the Czech letters), and the
# non-breaking space of the page.
CZECH = "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"
EXTRA = "".join(chr(c) for c in range(0x20, 0x7F)) + CZECH + "\u00a0"

FACES = {
    "LiberationSans-Regular": "LiberationSans-Regular.ttf",
    "LiberationSans-Bold": "LiberationSans-Bold.ttf",
}


def characters(text_files):
    """Every character of the given texts (UTF-8) and the extra ones, printable only."""
    chars = set(EXTRA)
    for path in text_files:
        chars.update(pathlib.Path(path).read_text(encoding="utf-8"))
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u00a0"))


def subset_fonts(pyftsubset, font_dir, out_dir, text):
    """The two faces cut down to `text`: woff2 where the brotli module is
    there, else woff. Returns the extension used."""
    out_dir.mkdir(parents=True, exist_ok=True)
    for flavour in ("woff2", "woff"):
        ok = True
        for name, ttf in FACES.items():
            result = subprocess.run(
                [pyftsubset, str(pathlib.Path(font_dir) / ttf),
                 f"--text={text}", f"--flavor={flavour}",
                 "--layout-features=kern,liga", "--no-hinting", "--desubroutinize",
                 "--name-IDs=*", "--name-legacy", "--name-languages=*",
                 f"--output-file={out_dir / (name + '.' + flavour)}"],
                capture_output=True, text=True)
            if result.returncode != 0:
                ok = False
                sys.stderr.write(result.stderr)
                break
        if ok:
            return flavour
        for leftover in out_dir.glob(f"*.{flavour}"):
            leftover.unlink()
    sys.exit("assemble_site: pyftsubset could not write the fonts")


# A page opened from a folder (file://) may fetch no file, so the module
# comes to it inside a script: the module's bytes in base64.
WASM_SCRIPT = """// The module (vrh.wasm) for a page opened from a folder, as base64.
"use strict";
const VrhWasmBase64 = "{}";
"""


# A language's compiled catalogue (po/CODE.po through msgfmt) for the page.
CATALOGUE_SCRIPT = """// The catalogue of the language "{code}" (po/{code}.po, compiled) for the page, as base64.
"use strict";
(self.VrhCatalogues = self.VrhCatalogues || {{}})["{code}"] = "{base64}";
"""


# The minified scripts use no syntax newer than this, nor do their sources:
# esbuild only removes comments and spaces and shortens local names, never
# rewriting the code into newer constructs. The top-level names that the
# page's scripts share stay as they are.
SCRIPT_TARGET = "es2020"


class Minifier:
    """esbuild, run under Node: a script or a stylesheet, minified."""

    def __init__(self, node, esbuild):
        self.command = [node, esbuild]

    def text(self, source, loader):
        options = ["--minify", f"--loader={loader}", "--log-level=warning"]
        if loader == "js":
            options.append(f"--target={SCRIPT_TARGET}")
        result = subprocess.run(self.command + options, input=source, capture_output=True,
                                text=True, encoding="utf-8")
        if result.returncode != 0:
            sys.exit(f"assemble_site: esbuild could not minify the page's {loader}:\n{result.stderr}")
        return result.stdout

    def file(self, path):
        path.write_text(self.text(path.read_text(encoding="utf-8"), path.suffix[1:]), encoding="utf-8")


def minify_inline_scripts(site, minifier):
    """Each <script> of index.html that has its text in the page (no src)
    minified in place."""
    page = site / "index.html"
    html = page.read_text(encoding="utf-8")

    def minified(match):
        return match.group(1) + minifier.text(match.group(2), "js").rstrip("\n") + "</script>"

    html = re.sub(r"(<script>)(.*?)</script>", minified, html, flags=re.DOTALL)
    page.write_text(html, encoding="utf-8")


def inline_stylesheets(site):
    """Each <link rel="stylesheet"> of index.html to a file of the site
    becomes a <style> with the file's text, and the file goes."""
    page = site / "index.html"
    html = page.read_text(encoding="utf-8")

    def inlined(match):
        sheet = site / match.group(1)
        css = sheet.read_text(encoding="utf-8")
        sheet.unlink()
        return "<style>" + css.rstrip("\n") + "</style>"

    html = re.sub(r'<link rel="stylesheet" href="([^"/]+\.css)">', inlined, html)
    page.write_text(html, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True)
    parser.add_argument("--module", required=True, help="the built vrh.js")
    parser.add_argument("--pyftsubset", required=True)
    parser.add_argument("--fonts", required=True, help="folder of the Liberation Sans TTF files")
    parser.add_argument("--font-license", required=True)
    parser.add_argument("--texts", nargs="+", required=True, help="files whose characters the fonts keep")
    parser.add_argument("--files", nargs="+", required=True, help="the page's own files")
    parser.add_argument("--catalogues", nargs="*", default=[], help="the compiled catalogues (CODE.mo)")
    parser.add_argument("--node", required=True, help="Node.js, which runs esbuild")
    parser.add_argument("--esbuild", required=True, help="esbuild's script (node_modules/esbuild/bin/esbuild)")
    args = parser.parse_args()

    site = pathlib.Path(args.site)
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)

    for path in args.files:
        shutil.copyfile(path, site / pathlib.Path(path).name)
    module = pathlib.Path(args.module)
    shutil.copyfile(module, site / "vrh.js")
    wasm = module.with_suffix(".wasm")
    shutil.copyfile(wasm, site / "vrh.wasm")
    (site / "vrh-wasm.js").write_text(WASM_SCRIPT.format(base64.b64encode(wasm.read_bytes()).decode("ascii")),
                                      encoding="utf-8")

    # Each language but Czech in a script of its own, loaded only when it is
    # chosen: a script, not a fetched file, so that a page opened from a
    # folder loads it too.
    for mo in args.catalogues:
        path = pathlib.Path(mo)
        (site / f"lang-{path.stem}.js").write_text(
            CATALOGUE_SCRIPT.format(code=path.stem, base64=base64.b64encode(path.read_bytes()).decode("ascii")),
            encoding="utf-8")

    fonts = site / "fonts"
    flavour = subset_fonts(args.pyftsubset, args.fonts, fonts, characters(args.texts))
    shutil.copyfile(args.font_license, fonts / "LICENSE.txt")
    if flavour != "woff2":
        css = site / "vrh.css"
        css.write_text(css.read_text(encoding="utf-8")
                       .replace('.woff2") format("woff2")', '.woff") format("woff")'), encoding="utf-8")

    # The module's copy for a folder is its bytes alone, and the service
    # worker is minified once its list is written in.
    minifier = Minifier(args.node, args.esbuild)
    for path in sorted(site.glob("*.js")) + sorted(site.glob("*.css")):
        if path.name not in ("sw.js", "vrh-wasm.js"):
            minifier.file(path)
    minify_inline_scripts(site, minifier)
    inline_stylesheets(site)

    # The service worker caches every file of the site but itself and the
    # module's copy for a folder (it serves http only); the folder's own
    # address stands for index.html too.
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*")
                   if p.is_file() and p.name not in ("sw.js", "vrh-wasm.js"))
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((site / name).read_bytes())
    worker = site / "sw.js"
    stamped = (worker.read_text(encoding="utf-8")
               .replace('"__VRH_VERSION__"', json.dumps(digest.hexdigest()[:16]))
               .replace('["__VRH_FILES__"]', json.dumps(["./"] + files)))
    worker.write_text(stamped, encoding="utf-8")
    minifier.file(worker)


if __name__ == "__main__":
    main()
