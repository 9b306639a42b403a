#!/usr/bin/python3
"""The calculator's --table ... --csv output read back with Python's csv module.

usage: csv_test.py [--emulator PROGRAM] BOILERFN
"""
import csv
import io
import math
import os
import subprocess
import sys
import tempfile

import calculator


def main():
    command, _ = calculator.command(sys.argv[1:])
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    def run(arguments, cwd=None):
        return subprocess.run(command + arguments, capture_output=True, timeout=120, cwd=cwd)

    table = ["--table", "t=300:600:50", "p=5:25:10", "h_tp(t, p)", "sqrt(t - 400)",
             "VspC([0.6, 0.04, 0.08, 0.01, 0.01, 0.1, 0.2, 0.9], t / 250)[0]"]
    done = run(["--csv"] + table)
    check(done.returncode == 0, f"exit status {done.returncode}: {done.stderr!r}")
    raw = done.stdout
    records = raw.split(b"\r\n")
    check(records[-1] == b"" and all(b"\n" not in r for r in records),
          "every record ends in CRLF")
    rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
    check(rows[0] == ["t [°C]", "p [MPa]", "h_tp(t, p) [kJ/kg]", "sqrt(t - 400)",
                      "VspC([0.6, 0.04, 0.08, 0.01, 0.01, 0.1, 0.2, 0.9], t / 250)[0] [m³/kg]"],
          f"header {rows[0]!r}")
    body = [[float(cell) for cell in row] for row in rows[1:]]
    check(len(body) == 7 * 3, f"{len(body)} rows, not 21")
    check([(r[0], r[1]) for r in body] ==
          [(t, p) for t in range(300, 601, 50) for p in (5, 15, 25)], "the product of ranges")
    # Each value is the one the calculator prints for the call alone.
    for t, p, h, root, _ in body[::4]:
        alone = run([f"h_tp({t:g}, {p:g})", "--no-units"]).stdout.decode().strip()
        check(h == float(alone), f"h_tp({t:g}, {p:g}): {h} in the table, {alone} alone")
        check(math.isnan(root) if t < 400 else root == float(f"{math.sqrt(t - 400):.10g}"),
              f"sqrt({t:g} - 400) read as {root}")
    # --out FILE writes the same bytes.
    with tempfile.TemporaryDirectory() as folder:
        written = run(["--csv", "--out", "table.csv"] + table, cwd=folder)
        check(written.returncode == 0 and written.stdout == b"", "--out prints nothing")
        with open(os.path.join(folder, "table.csv"), "rb") as f:
            check(f.read() == raw, "--out FILE holds what standard output shows")
    # A cell whose call fails is empty; the failure is reported and the status is 1.
    failed = run(["--csv", "--table", "t=700:900:100", "h_tp(t, 1)", "--digits", "6"])
    check(failed.returncode == 1, f"exit status {failed.returncode} with a failed cell")
    check(list(csv.reader(io.StringIO(failed.stdout.decode(), newline=""))) ==
          [["t [°C]", "h_tp(t, 1) [kJ/kg]"], ["700", "3922.44"], ["800", "4154.19"],
           ["900", ""]], f"failed cells: {failed.stdout!r}")
    for f in failures:
        print("FAIL", f)
    print("csv: " + ("ok" if not failures else f"{len(failures)} failures"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
