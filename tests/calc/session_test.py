#!/usr/bin/python3
"""The calculator's interactive session as a person meets it: in tmux, keys sent, the pane read.

usage: session_test.py [--edits] BOILERFN

The session runs in a detached tmux session of its own; every step types a line and waits for
what it should print. --edits also checks line editing and the history kept between sessions
(a build with libedit).
"""
import os
import subprocess
import sys
import tempfile
import time

SESSION = f"boilerfn-session-{os.getpid()}"


def tmux(*args, check=True):
    # A tmux server of the test's own (socket SESSION): on the user's default server, another
    # client ending its last session stops the server under the test's new session.
    return subprocess.run(["tmux", "-L", SESSION, *args], capture_output=True, text=True,
                          check=check)


def pane():
    return tmux("capture-pane", "-p", "-J", "-t", SESSION).stdout


def wait_for(text, what, failures, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if text in pane():
            return True
        time.sleep(0.05)
    failures.append(f"{what}: {text!r} not shown; the pane:\n{pane()}")
    return False


def start(calculator, history):
    # The calculator run from a shell, as a person runs it; the shell writes its exit status to
    # a file beside the history (tmux may be slow to reap the pane's process and tell it).
    status = history + ".status"
    if os.path.exists(status):
        os.remove(status)
    tmux("kill-session", "-t", SESSION, check=False)
    tmux("new-session", "-d", "-s", SESSION, "-x", "160", "-y", "50", "sh", "-c",
         'BOILERFN_HISTORY="$1" "$0"; s=$?; echo $s > "$1.status"; exit $s', calculator,
         history)
    tmux("set-window-option", "-t", SESSION, "remain-on-exit", "on")


def ended(what, history, failures, timeout=15, again=None):
    """Waits for the calculator to end with status 0; `again` is sent each second meanwhile
    (a Ctrl-D typed before the line editor reads the terminal is the terminal's)."""
    deadline = time.monotonic() + timeout
    status = None

    def exit_status():
        try:
            with open(history + ".status", encoding="ascii") as f:
                return f.read().strip() or None
        except FileNotFoundError:
            return None
    while time.monotonic() < deadline:
        for _ in range(20):
            status = exit_status()
            if status is not None:
                break
            time.sleep(0.05)
        if status is not None:
            break
        if again is not None:
            tmux("send-keys", "-t", SESSION, again)
    if status != "0":
        failures.append(f"{what}: the session has not ended with status 0 ({status}); the "
                        f"pane:\n{pane()}")


def typed(line):
    tmux("send-keys", "-t", SESSION, "-l", line)
    tmux("send-keys", "-t", SESSION, "Enter")


def main():
    edits = "--edits" in sys.argv[1:]
    calculator = os.path.abspath([a for a in sys.argv[1:] if a != "--edits"][0])
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        history = os.path.join(folder, "history")
        start(calculator, history)
        try:
            wait_for("Ctrl-D to end", "the greeting", failures)
            wait_for("> ", "the prompt", failures)
            # Definitions are kept from line to line; a range makes a table.
            typed("p := 13.5")
            wait_for("p := 13.5", "an assignment", failures)
            typed("t := 300 : 500 : 100")
            wait_for("t := 300, 400 \u2026 500 (3 points)", "a range", failures)
            typed("h_tp(t, p), s_tp(t, p)")
            wait_for("t [°C]  h_tp(t, p) [kJ/kg]", "a table's heading", failures)
            wait_for("500           3329.5866             6.415605141", "a table's rows", failures)
            # A malformed line: a caret under its column and the message.
            typed("h_tp(540, p")
            wait_for("> h_tp(540, p\n" + " " * 13 + "^\ncolumn 12: expected ')' at end of line",
                     "a located fault", failures)
            typed("H_tp(540, p)")
            wait_for("did you mean h_tp?", "a suggestion", failures)
            # The session's commands.
            typed(":help pSat")
            wait_for("pSat(t): saturation pressure of water at a temperature", ":help NAME",
                     failures)
            typed(":list enthalpy")
            wait_for("h_ps(p, s)", ":list WORD", failures)
            if edits:
                # The last line recalled, mended at its end and run.
                tmux("send-keys", "-t", SESSION, "Up", "Up", "Up", "Up")
                tmux("send-keys", "-t", SESSION, "-l", ")")
                tmux("send-keys", "-t", SESSION, "Enter")
                wait_for("3437.999288 kJ/kg", "a recalled and edited line", failures)
            typed(":quit")
            ended(":quit", history, failures)
            if edits:
                # A new session recalls the lines of the last one, and evaluates them with
                # its own definitions.
                kept = ""
                if os.path.exists(history):
                    with open(history, encoding="utf-8") as f:
                        kept = f.read()
                if "h_tp(540,\\040p)" not in kept and "h_tp(540, p)" not in kept:
                    failures.append(f"the history file holds {kept!r}")
                start(calculator, history)
                wait_for("Ctrl-D to end", "the second greeting", failures)
                typed("p := 1")
                tmux("send-keys", "-t", SESSION, "Up", "Up", "Up")  # past p := 1 and :quit
                tmux("send-keys", "-t", SESSION, "Enter")
                wait_for("> h_tp(540, p)\n3565.290758 kJ/kg", "a line of the last session",
                         failures)
                tmux("send-keys", "-t", SESSION, "C-d")
                ended("Ctrl-D", history, failures, again="C-d")
        finally:
            tmux("kill-server", check=False)
    for f in failures:
        print("FAIL", f)
    print("session: " + ("ok" if not failures else f"{len(failures)} failures"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
