import json
import os
import subprocess

import numpy as np
import pytest


@pytest.fixture(scope="session")
def host_cases(tmp_path_factory):
    """The host-level case tables with the host's outcomes, per edition (host_tests)."""
    program = os.environ.get("BOILERFN_HOST_TESTS")
    if not program:
        pytest.skip("BOILERFN_HOST_TESTS names no host_tests program")
    cases = {}
    for edition, extra in (("current", []), ("legacy", ["--legacy"]),
                           ("if97", ["--edition", "if97"])):
        log = tmp_path_factory.mktemp("cases") / f"{edition}.jsonl"
        subprocess.run([program, *extra, f"--log-cases={log}", "--gtest_filter=*HostCaseTest*"],
                       check=True, stdout=subprocess.DEVNULL)
        cases[edition] = [json.loads(line) for line in log.read_text().splitlines()]
    return cases


def bits(values):
    """The raw bits of float64 values, as unsigned integers."""
    return np.asarray(values, dtype=np.float64).view(np.uint64)
