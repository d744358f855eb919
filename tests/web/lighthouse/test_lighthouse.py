# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""Lighthouse (npm, pinned in tests/web/engines/package-lock.json) judges the
built page in Debian's headless Chromium, on both of its presets: a phone on
a slow network (its default) and a desktop. The site is served by Debian's
nginx with gzip (nginx.conf here), as a school's web server serves static
files. Accessibility, best practices and SEO must each be 100 on both
presets, the scripts and styles minified and sent compressed; the
performance score is reported beside them, as is every failing audit.

Run by run_lighthouse.sh with VRH_SITE, VRH_NODE_DIR (where
scripts/install-node-modules put Lighthouse) and VRH_ARTEFACTS (the
reports, JSON and HTML) set."""

import json
import os
import pathlib
import shutil
import socket
import subprocess
import tempfile
import time
import unittest
import urllib.request

HERE = pathlib.Path(__file__).resolve().parent
SITE = pathlib.Path(os.environ["VRH_SITE"])
LIGHTHOUSE = pathlib.Path(os.environ["VRH_NODE_DIR"]) / "node_modules" / "lighthouse" / "cli" / "index.js"
ARTEFACTS = pathlib.Path(os.environ["VRH_ARTEFACTS"])
CHROMIUM = "/usr/bin/chromium"
NGINX = shutil.which("nginx") or "/usr/sbin/nginx"

# The presets: each row its name and Lighthouse's switches for it.
PRESETS = [
    ("mobile", []),
    ("desktop", ["--preset=desktop"]),
]
# The categories that must be 100 on every preset, and the one reported.
JUDGED = ["accessibility", "best-practices", "seo"]
REPORTED = "performance"
# The audits behind what the page's build and its server promise: the
# description for a search engine, minified scripts and styles, and text
# sent compressed.
PROMISED = ["meta-description", "unminified-javascript", "unminified-css", "uses-text-compression"]

# Chromium as the page's other tests run it; the network is closed, so
# nothing is fetched from elsewhere. The sandbox needs a user who is not root.
CHROMIUM_FLAGS = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync"]
if os.geteuid() == 0:
    CHROMIUM_FLAGS.append("--no-sandbox")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Nginx:
    """Debian's nginx on a free loopback port, with a configuration and
    logs of its own in a scratch folder (never the system's), serving the
    site until stopped."""

    def __init__(self, site):
        self.prefix = pathlib.Path(tempfile.mkdtemp(prefix="vrh-nginx-"))
        template = (HERE / "nginx.conf").read_text(encoding="utf-8")
        for attempt in range(5):
            self.port = free_port()
            config = self.prefix / "nginx.conf"
            config.write_text(template.replace("@PREFIX@", str(self.prefix)).replace("@PORT@", str(self.port))
                              .replace("@SITE@", str(site)), encoding="utf-8")
            self.process = subprocess.Popen(
                [NGINX, "-p", str(self.prefix), "-e", str(self.prefix / "error.log"), "-c", str(config)],
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if self.answers():
                return
            self.process.kill()
            self.process.wait()
        log = (self.prefix / "error.log").read_text(encoding="utf-8", errors="replace")
        raise RuntimeError(f"nginx did not start:\n{log}")

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def answers(self):
        """True once the server answers, false if it ended or kept silent
        for ten seconds (another program took the port first)."""
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and self.process.poll() is None:
            try:
                with urllib.request.urlopen(self.url, timeout=1):
                    return True
            except OSError:
                time.sleep(0.1)
        return False

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.prefix, ignore_errors=True)


def run_lighthouse(url, preset, switches):
    """Lighthouse's report (its JSON) on `url` with the preset's switches;
    the JSON and HTML reports stay in ARTEFACTS."""
    ARTEFACTS.mkdir(parents=True, exist_ok=True)
    base = ARTEFACTS / preset
    environment = dict(os.environ, CHROME_PATH=CHROMIUM)
    result = subprocess.run(
        ["node", str(LIGHTHOUSE), url, "--quiet", "--output=json", "--output=html", f"--output-path={base}",
         "--chrome-flags=" + " ".join(CHROMIUM_FLAGS), *switches],
        env=environment, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        raise AssertionError(f"Lighthouse ({preset}) failed:\n{result.stdout}\n{result.stderr}")
    return json.loads(base.with_suffix(".report.json").read_text(encoding="utf-8"))


def score(report, category):
    """A category's score out of 100; None where Lighthouse could not tell."""
    value = report["categories"][category]["score"]
    return None if value is None else round(value * 100)


def failing_audits(report, category):
    """The audits of the category that take points off, with what they found."""
    lines = []
    for ref in report["categories"][category]["auditRefs"]:
        audit = report["audits"][ref["id"]]
        if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
            lines.append(f"  {audit['id']}: {audit['title']} {audit.get('displayValue', '')}".rstrip())
    return lines


class LighthouseTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Nginx(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_presets(self):
        summary = []
        for preset, switches in PRESETS:
            with self.subTest(preset=preset):
                report = run_lighthouse(self.server.url, preset, switches)
                self.assertNotIn("runtimeError", report, report.get("runtimeError"))
                self.assertEqual(report["finalDisplayedUrl"], self.server.url)
                scores = {category: score(report, category) for category in [REPORTED, *JUDGED]}
                summary.append(f"{preset}: " + ", ".join(f"{category} {value}" for category, value in scores.items())
                               + f" (Lighthouse {report['lighthouseVersion']})")
                for category in JUDGED:
                    self.assertEqual(scores[category], 100,
                                     f"{preset}, {category}:\n" + "\n".join(failing_audits(report, category)))
                for audit in PROMISED:
                    found = report["audits"][audit]
                    self.assertEqual(found["score"], 1, f"{preset}: {audit}: {found.get('displayValue', '')}")
                if scores[REPORTED] != 100:
                    summary.extend(failing_audits(report, REPORTED))
        print("\n" + "\n".join(summary), flush=True)


if __name__ == "__main__":
    unittest.main()
