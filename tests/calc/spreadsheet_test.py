#!/usr/bin/python3
"""The example worksheets written for a spreadsheet (--excel) and read back as a spreadsheet in
a European locale reads them: UTF-8 after a byte-order mark, fields separated by ';', decimal
commas. Every value must land in its own column, under its heading, and be the number the
worksheet prints.

usage: spreadsheet_test.py [--emulator PROGRAM] BOILERFN
"""
import csv
import io
import os
import subprocess
import sys
import tempfile

import calculator

EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")


def spreadsheet_number(cell):
    """A cell as such a spreadsheet reads it: a number with a decimal comma, or None."""
    if "." in cell:
        return None  # a decimal point is no decimal separator there
    try:
        return float(cell.replace(",", "."))
    except ValueError:
        return None


def printed_blocks(text):
    """The values and tables of the worksheet's printed output: ("value", label, numbers) for a
    line 'name := number ...' or 'name := [a, b, ...] ...', ("table", heading words, rows of
    numbers) for a table."""
    blocks = []
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        if " := " in line and " points)" not in line:
            label, value = line.split(" := ", 1)
            if value.startswith("["):
                numbers = [float(x) for x in value[1:value.index("]")].replace(";", ",").split(",")]
            else:
                numbers = [float(value.split()[0])]
            blocks.append(("value", label, numbers))
            i += 1
        elif " := " not in line and line.strip() and not line.startswith(("#", "\u2014")):
            heading = line.split()
            rows = []
            i += 1
            while i < len(lines) and lines[i].strip() and all(
                    c in "0123456789.-+eE " for c in lines[i]):
                rows.append([float(x) for x in lines[i].split()])
                i += 1
            blocks.append(("table", heading, rows))
        else:
            i += 1
    return blocks


def csv_blocks(records):
    """The same from the records read back: a value is a record of a label and a number, a
    table a heading record and rows up to an empty record."""
    blocks = []
    i = 0
    while i < len(records):
        record = records[i]
        if not record:
            i += 1
            continue
        if i + 1 < len(records) and records[i + 1] and len(records[i + 1]) == len(record) and \
                len(record) > 1 and spreadsheet_number(record[0]) is None and \
                all(spreadsheet_number(c) is not None for c in records[i + 1]):
            rows = []
            i += 1
            while i < len(records) and records[i]:
                rows.append(records[i])
                i += 1
            blocks.append(("table", record, rows))
        else:
            blocks.append(("value", record))
            i += 1
    return blocks


def main():
    command, _ = calculator.command(sys.argv[1:])
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    for example in ("rankine.bfw", "coal_boiler.bfw"):
        path = os.path.abspath(os.path.join(EXAMPLES, example))
        printed = subprocess.run(command + [path], capture_output=True, timeout=120)
        check(printed.returncode == 0, f"{example}: exit status {printed.returncode}")
        with tempfile.TemporaryDirectory() as folder:
            done = subprocess.run(command + ["--excel", "--out", "sheet.csv", path],
                                  capture_output=True, timeout=120, cwd=folder)
            check(done.returncode == 0 and done.stdout == b"",
                  f"{example}: --excel --out: {done.returncode} {done.stderr!r}")
            written = os.path.join(folder, "sheet.csv")
            if not os.path.exists(written):
                failures.append(f"{example}: no file written")
                continue
            with open(written, "rb") as f:
                raw = f.read()
        check(raw.startswith(b"\xef\xbb\xbf"), f"{example}: no byte-order mark")
        check(b"\r\n" in raw and b"\n" not in raw.replace(b"\r\n", b""),
              f"{example}: records end in CRLF")
        records = list(csv.reader(io.StringIO(raw.decode("utf-8-sig"), newline=""),
                                  delimiter=";"))
        text = printed.stdout.decode("utf-8").replace("\r\n", "\n")
        expected = printed_blocks(text)
        read = csv_blocks(records)
        check(len(read) == len(expected),
              f"{example}: {len(read)} values and tables read back, {len(expected)} printed")
        tables = 0
        for want, got in zip(expected, read):
            if want[0] == "value":
                label, numbers = want[1], want[2]
                ok = got[0] == "value" and got[1][0].split(" [")[0] == label and \
                    [spreadsheet_number(c) for c in got[1][1:]] == numbers
                check(ok, f"{example}: {label} = {numbers} read back as {got!r}")
                continue
            tables += 1
            heading, rows = want[1], want[2]
            check(got[0] == "table", f"{example}: a table read back as {got!r}")
            if got[0] != "table":
                continue
            got_heading, got_rows = got[1], got[2]
            check(" ".join(got_heading).split() == heading,
                  f"{example}: heading {got_heading!r}, printed {heading!r}")
            check(len(got_rows) == len(rows), f"{example}: {len(got_rows)} rows of {len(rows)}")
            for r, (row, got_row) in enumerate(zip(rows, got_rows)):
                cells = [spreadsheet_number(c) for c in got_row]
                check(len(got_row) == len(got_heading) and cells == row,
                      f"{example}: row {r} {got_row!r}, printed {row!r}")
        check(tables >= 2, f"{example}: {tables} tables")
    for f in failures:
        print("FAIL", f)
    print("spreadsheet: " + ("ok" if not failures else f"{len(failures)} failures"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
