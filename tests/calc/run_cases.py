#!/usr/bin/python3
"""Runs the calculator on the command lines of cases.py and compares what it prints.

usage: run_cases.py [--emulator PROGRAM] BOILERFN [--part K/N] [CASE...]

Every case gives the arguments, optionally standard input, and the exact standard output,
standard error and exit status expected. Output is read as UTF-8 (an invalid byte fails the
case) with CRLF line ends taken as LF, as the Windows build writes text. The calculator runs
in this directory, so worksheets are named relative to it; a case with "files" runs in a
directory of its own holding them, and "files_after" gives what they hold after the run (CRLF read as LF).
Standard input may be bytes, "directory" (this directory opened), "closed", or a file of
"files" ("stdin_file"); "stdout_to" sends standard output to a file such as /dev/full (a case
the emulator cannot run is skipped under it with "native_only").
"""
import os
import subprocess
import sys
import tempfile

import calculator
from cases import CASES


def run(command, case):
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as folder:
        cwd = here
        if "files" in case:
            cwd = folder
            for name, content in case["files"].items():
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(content)
        stdin = case.get("stdin", b"")
        opened = []
        if stdin == "directory":
            opened.append(os.open(here, os.O_RDONLY))
        elif stdin == "closed":
            opened.append(None)
        elif "stdin_file" in case:
            opened.append(os.open(os.path.join(cwd, case["stdin_file"]), os.O_RDONLY))
        out = open(case["stdout_to"], "wb") if "stdout_to" in case else subprocess.PIPE
        try:
            if opened:
                fd = opened[0]
                completed = subprocess.run(
                    command + case["args"], stdin=fd if fd is not None else subprocess.DEVNULL,
                    stdout=out, stderr=subprocess.PIPE, timeout=120, cwd=cwd,
                    preexec_fn=(lambda: os.close(0)) if fd is None else None)
            else:
                completed = subprocess.run(command + case["args"], input=stdin, stdout=out,
                                           stderr=subprocess.PIPE, timeout=120, cwd=cwd)
        finally:
            for fd in opened:
                if fd is not None:
                    os.close(fd)
            if out is not subprocess.PIPE:
                out.close()
        after = {}
        for name in case.get("files_after", {}):
            path = os.path.join(cwd, name)
            after[name] = (open(path, "rb").read().replace(b"\r\n", b"\n")
                           if os.path.exists(path) else None)
        leftovers = sorted(set(os.listdir(folder)) - set(case.get("files", {})) -
                           set(case.get("files_after", {})))

    def text(data):
        return (data or b"").decode("utf-8").replace("\r\n", "\n")
    return (text(completed.stdout), text(completed.stderr), completed.returncode, after,
            leftovers)


def expected(case, stream):
    """The text expected on a stream: given in the case, or in a file beside this one."""
    if stream + "_file" in case:
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), case[stream + "_file"])
        with open(path, encoding="utf-8", newline="") as f:
            return f.read()
    return case.get(stream, "")


def main():
    command, names = calculator.command(sys.argv[1:])
    emulated = sys.argv[1:2] == ["--emulator"]
    part, parts = 1, 1
    if names[:1] == ["--part"]:  # every N-th case from the K-th: a share of a slow emulator's run
        part, parts = (int(x) for x in names[1].split("/"))
        names = names[2:]
    wanted = set(names)
    cases = [c for c in CASES if not wanted or c["name"] in wanted][part - 1::parts]
    if wanted - {c["name"] for c in cases}:
        print("no such case:", ", ".join(sorted(wanted - {c["name"] for c in cases})))
        return 2
    failures = 0
    skipped = 0
    for case in cases:
        if emulated and case.get("native_only"):
            skipped += 1
            continue
        try:
            got = run(command, case)
        except (UnicodeDecodeError, subprocess.TimeoutExpired) as e:
            print(f"FAIL {case['name']}: {e}")
            failures += 1
            continue
        want = (expected(case, "stdout"), expected(case, "stderr"), case.get("status", 0),
                case.get("files_after", {}), [])
        if got != want:
            failures += 1
            print(f"FAIL {case['name']}: boilerfn {case['args']!r}")
            for label, g, w in zip(("stdout", "stderr", "status", "files", "leftovers"), got,
                                   want):
                if g != w:
                    print(f"  {label} expected:\n{w!r}\n  {label} got:\n{g!r}")
    print(f"{len(cases) - skipped - failures} of {len(cases) - skipped} cases pass" +
          (f" ({skipped} not run under the emulator)" if skipped else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
