#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
"""The saved workbook as real spreadsheet programs read it.

    check_workbook.py --vrh-data PATH [--libreoffice LOCALE ...] XLSX V0 K [V0 K ...]

The workbook holds the curves V0 K … in that order (as the program saved
them, or tests/write_workbook wrote them). openpyxl reads it cell by cell:
every input, result and step is a number cell equal to vrh-data's value for
those inputs within a double's rounding (vrh-data's 21 digits read as a
Python float, the nearest double to them, against the workbook's nearest
double to the model's value: at most one unit in the last place apart), no
text holds a number, and each sheet has its chart, the overview one with
every curve. Then, for each LOCALE given (cs_CZ.UTF-8, en_US.UTF-8),
LibreOffice Calc opens it headless under that locale and a UNO client asks
it: there too every one of those cells is a number (not a text) holding the
very same double, shown in the locale's way, and the charts are chart
objects, scatter charts with a series per curve. (Calc's own files would
not tell: it writes its numbers with 15 significant digits.)
"""

import argparse
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import openpyxl

COLUMNS = "ABCDEF"


def vrh_data(tool, v0, k):
    """vrh-data's blocks for one curve: its results row (texts), its step rows
    (lists of texts) and whether it ended at an error."""
    run = subprocess.run([tool, "--", v0, k], capture_output=True, text=True, check=False)
    lines = run.stdout.split("\n")
    assert lines[0] == "t_v,h_max,t_top,h_top", lines[:2]
    results = lines[1].split(",")
    assert lines[2] == "" and lines[3] == "step,t,v,h,x,y", lines[:4]
    rows = [line.split(",") for line in lines[4:] if line]
    return results, rows, run.returncode == 1


def same_double(cell, text, where):
    """The cell's number against a 21-digit text: one double's rounding; an
    empty cell for a value beyond the doubles."""
    expected = float(text)
    if math.isinf(expected):
        assert cell is None, f"{where}: {cell!r} for {text}, beyond the doubles"
        return
    assert isinstance(cell, (int, float)) and not isinstance(cell, bool), f"{where}: {cell!r} is no number"
    assert abs(cell - expected) <= math.ulp(expected), f"{where}: {cell!r} against {text}"


def looks_like_number(text):
    for candidate in (text, text.replace(",", ".")):
        try:
            float(candidate)
            return True
        except ValueError:
            pass
    return False


def check_openpyxl(path, tool, curves):
    """Every cell read by openpyxl; gives the sheets' names and their step
    counts, for the check of LibreOffice's reading."""
    book = openpyxl.load_workbook(path)
    names = book.sheetnames
    assert names[0] == "Přehled", names
    assert len(names) == len(curves) + 1, names
    overview = book[names[0]]
    assert len(overview._charts) == 1, "the overview's chart"
    assert len(overview._charts[0].series) == len(curves), "a series per curve"
    steps = []
    for i, (v0, k) in enumerate(curves):
        name = names[i + 1]
        assert re.fullmatch(rf"Křivka {i + 1} \([a-zčěřšžýáíů]+\)", name), name
        sheet = book[name]
        results, rows, error = vrh_data(tool, v0, k)
        assert [c.value for c in sheet[1]] == ["v0", "k", "t_v", "h_max", "t_top", "h_top"]
        assert [c.value for c in sheet[4][:6]] == ["step", "t", "v", "h", "x", "y"]
        same_double(sheet["A2"].value, v0, f"{name} A2")
        same_double(sheet["B2"].value, k, f"{name} B2")
        for column, text in zip("CD", results[:2]):
            cell = sheet[f"{column}2"]
            if math.isinf(float(text)):
                assert cell.value is None, f"{name} {column}2: {cell.value} for {text}, beyond the doubles"
                continue
            assert cell.number_format == "0.00", f"{name} {column}2: {cell.number_format}"
            # The red labels' two decimals, for a number in their plain form.
            if "E" not in text:
                assert f"{cell.value:.2f}" == text, f"{name} {column}2: {cell.value} shown as {text}"
        for column, text in zip("EF", results[2:]):
            if text:
                same_double(sheet[f"{column}2"].value, text, f"{name} {column}2")
            else:
                assert sheet[f"{column}2"].value is None, f"{name} {column}2: no top"
        for r, row in enumerate(rows):
            n = r + 5
            cells = [sheet[f"{c}{n}"] for c in COLUMNS]
            for cell, text in zip(cells, row):
                assert cell.data_type == "n", f"{name} {cell.coordinate}: type {cell.data_type}"
                if cell.column_letter in "AEF":
                    assert cell.value == int(text), f"{name} {cell.coordinate}: {cell.value} against {text}"
                elif text:
                    same_double(cell.value, text, f"{name} {cell.coordinate}")
                else:
                    assert cell.value is None, f"{name} {cell.coordinate}: no double holds it"
        last = len(rows) + 5
        if error:
            assert sheet[f"A{last}"].data_type == "s", f"{name}: the error's text after the rows"
            last += 1
        assert sheet.max_row == last - 1, f"{name}: {sheet.max_row} rows, vrh-data {last - 1}"
        for line in sheet.iter_rows():
            for cell in line:
                if cell.data_type == "s":
                    assert not looks_like_number(cell.value), f"{name} {cell.coordinate}: a number as text"
        assert len(sheet._charts) == 1, f"{name}: its chart"
        steps.append(len(rows))
    return names, steps


def libreoffice_reading(path, locale):
    """LibreOffice Calc, headless under `locale`, opens the workbook; gives
    its document locale's language, and for each sheet its name, its cells
    A1:F… as Calc holds them (a number as a float, a text as a str, an
    empty cell as "") with the texts it shows for C2 and B6, and its charts
    as (chart type, [series colours as 0xRRGGBB]) through UNO."""
    import uno
    from com.sun.star.beans import PropertyValue
    from com.sun.star.connection import NoConnectException

    soffice = shutil.which("soffice")
    assert soffice, "LibreOffice (libreoffice-calc-nogui) is missing"
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, LANG=locale, LC_ALL=locale, HOME=work)
        pipe = f"vrh_workbook_{os.getpid()}"
        # A profile of its own: another soffice running would take the job.
        office = subprocess.Popen([soffice, f"-env:UserInstallation=file://{work}/profile", "--headless",
                                   "--invisible", "--norestore", "--nologo", f"--accept=pipe,name={pipe};urp;"],
                                  env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            local = uno.getComponentContext()
            resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
            deadline = time.monotonic() + 120
            while True:
                try:
                    context = resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
                    break
                except NoConnectException:
                    assert office.poll() is None and time.monotonic() < deadline, "LibreOffice did not start"
                    time.sleep(0.2)
            desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
            hidden = PropertyValue()
            hidden.Name, hidden.Value = "Hidden", True
            doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(path)), "_blank", 0,
                                               (hidden,))
            assert doc is not None, f"LibreOffice ({locale}) could not open {path}"
            language = doc.getPropertyValue("CharLocale").Language
            sheets = []
            for i in range(doc.Sheets.Count):
                sheet = doc.Sheets.getByIndex(i)
                cursor = sheet.createCursor()
                cursor.gotoEndOfUsedArea(False)
                last = cursor.RangeAddress.EndRow
                cells = sheet.getCellRangeByPosition(0, 0, 5, last).DataArray if last > 0 else ()
                shown = (sheet.getCellRangeByName("C2").String, sheet.getCellRangeByName("B6").String)
                charts = []
                for c in range(sheet.Charts.Count):
                    chart = sheet.Charts.getByIndex(c).EmbeddedObject
                    for system in chart.getFirstDiagram().getCoordinateSystems():
                        for kind in system.getChartTypes():
                            colours = [series.getPropertyValue("Color") for series in kind.getDataSeries()]
                            charts.append((kind.getChartType(), colours))
                sheets.append((sheet.Name, cells, shown, charts))
            doc.close(True)
            try:
                desktop.terminate()
            except Exception:  # the bridge goes down with the office
                pass
        finally:
            try:
                office.wait(timeout=60)
            except subprocess.TimeoutExpired:
                office.kill()
                office.wait()
    return language, sheets


def check_libreoffice(path, locale, names, steps, reference):
    """What LibreOffice Calc holds under `locale` against `reference`,
    openpyxl's reading of the same workbook: the same sheets, every input,
    result and step a number (never a text) equal to the very double the
    file holds, the texts no number, the charts scatter charts with a series
    per curve in its colour."""
    language, sheets = libreoffice_reading(path, locale)
    assert language == locale[:2], f"LibreOffice runs in {language}, not {locale}"
    assert [s[0] for s in sheets] == names, (locale, [s[0] for s in sheets])
    separator = "," if locale.startswith("cs") else "."
    for (name, cells, shown, charts), count in zip(sheets, [None] + steps):
        sheet = reference[name]
        expected_series = len(names) - 1 if count is None else 1
        assert len(charts) == (1 if expected_series else 0), f"{locale} {name}: charts {charts}"
        if expected_series:
            kind, colours = charts[0]
            assert kind == "com.sun.star.chart2.ScatterChartType", f"{locale} {name}: {kind}"
            written = [int(series.graphicalProperties.line.solidFill.srgbClr, 16)
                       for series in sheet._charts[0].series]
            assert colours == written, f"{locale} {name}: colours {colours} against {written}"
        if count is None:
            continue
        for n in [2] + list(range(5, 5 + count)):
            for c, column in enumerate(COLUMNS):
                expected = sheet[f"{column}{n}"].value
                value = cells[n - 1][c]
                where = f"{locale} {name} {column}{n}"
                if expected is None:
                    assert value == "", f"{where}: {value!r}"
                else:
                    assert isinstance(value, float), f"{where}: {value!r} is no number"
                    assert value == expected, f"{where}: {value!r} against {expected!r}"
        for r, row in enumerate(cells):
            for c, value in enumerate(row):
                if isinstance(value, str):
                    assert not looks_like_number(value), f"{locale} {name} row {r + 1} column {c + 1}: {value}"
        # Shown as numbers are in the locale: the red labels' two decimals.
        if abs(sheet["C2"].value) < 1e15:
            assert shown[0] == f"{sheet['C2'].value:.2f}".replace(".", separator), f"{locale} {name} C2: {shown[0]}"
        assert separator in shown[1], f"{locale} {name} B6: {shown[1]}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--vrh-data", required=True)
    parser.add_argument("--libreoffice", action="append", default=[], metavar="LOCALE")
    parser.add_argument("xlsx")
    parser.add_argument("curves", nargs="+")
    args = parser.parse_args()
    if len(args.curves) % 2:
        parser.error("the curves come as pairs V0 K")
    curves = list(zip(args.curves[::2], args.curves[1::2]))
    names, steps = check_openpyxl(args.xlsx, args.vrh_data, curves)
    print(f"openpyxl: {len(names)} sheets, {sum(steps)} step rows, every number a number", flush=True)
    reference = openpyxl.load_workbook(args.xlsx)
    for locale in args.libreoffice:
        check_libreoffice(args.xlsx, locale, names, steps, reference)
        print(f"LibreOffice {locale}: the same numbers, {len(names)} scatter charts")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as e:
        print(f"check_workbook: {e}", file=sys.stderr)
        sys.exit(1)
