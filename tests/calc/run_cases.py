#!/usr/bin/python3
"""Runs the calculator on the command lines of cases.py and compares what it prints.

usage: run_cases.py [--emulator PROGRAM] BOILERFN [CASE...]

Every case gives the arguments, optionally standard input, and the exact standard output,
standard error and exit status expected. Output is read as UTF-8 (an invalid byte fails the
case) with CRLF line ends taken as LF, as the Windows build writes text. The calculator runs
in this directory, so worksheets are named relative to it.
"""
import os
import subprocess
import sys

import calculator
from cases import CASES


def run(command, case):
    completed = subprocess.run(command + case["args"], input=case.get("stdin", b""),
                               capture_output=True, timeout=120,
                               cwd=os.path.dirname(os.path.abspath(__file__)))
    def text(data):
        return data.decode("utf-8").replace("\r\n", "\n")
    return text(completed.stdout), text(completed.stderr), completed.returncode


def expected(case, stream):
    """The text expected on a stream: given in the case, or in a file beside this one."""
    if stream + "_file" in case:
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), case[stream + "_file"])
        with open(path, encoding="utf-8", newline="") as f:
            return f.read()
    return case.get(stream, "")


def main():
    command, names = calculator.command(sys.argv[1:])
    wanted = set(names)
    cases = [c for c in CASES if not wanted or c["name"] in wanted]
    if wanted - {c["name"] for c in cases}:
        print("no such case:", ", ".join(sorted(wanted - {c["name"] for c in cases})))
        return 2
    failures = 0
    for case in cases:
        try:
            got = run(command, case)
        except (UnicodeDecodeError, subprocess.TimeoutExpired) as e:
            print(f"FAIL {case['name']}: {e}")
            failures += 1
            continue
        want = (expected(case, "stdout"), expected(case, "stderr"), case.get("status", 0))
        if got != want:
            failures += 1
            print(f"FAIL {case['name']}: boilerfn {case['args']!r}")
            for label, g, w in zip(("stdout", "stderr", "status"), got, want):
                if g != w:
                    print(f"  {label} expected:\n{w!r}\n  {label} got:\n{g!r}")
    print(f"{len(cases) - failures} of {len(cases)} cases pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
