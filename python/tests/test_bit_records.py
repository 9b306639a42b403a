"""Random calls of every user function, recorded through the substitute host by the
bit-record harness (tests/bits/record_bits), replayed through Python: the host's bits."""
import collections
import os
import struct
import subprocess
import warnings

import numpy as np
import pytest

import boilerfn
import boilerfn.if97
import boilerfn.legacy

from conftest import bits

MODULES = {"current": boilerfn, "legacy": boilerfn.legacy, "if97": boilerfn.if97}


def read_record(path):
    """The header's function names and the calls of a bit record."""
    data = path.read_bytes()
    assert data.startswith(b"boilerfn-bits 1\n")
    at = 16

    def take(fmt):
        nonlocal at
        values = struct.unpack_from(fmt, data, at)
        at += struct.calcsize(fmt)
        return values

    def text():
        (n,) = take("=I")
        return take(f"={n}s")[0].decode()

    text()
    take("=QQ")
    names = [text() for _ in range(take("=I")[0])]
    calls = []
    while at < len(data):
        _, function, status, nargs, nresults = take("=IIiII")
        args = np.frombuffer(data, np.float64, nargs, at)
        results = np.frombuffer(data, np.float64, nresults, at + 8 * nargs)
        at += 8 * (nargs + nresults)
        calls.append((names[function], status, args, results))
    return calls


def python_arguments(row, values):
    """The record's arguments as Python passes them: the scalars, and the first row of a
    host array (the one the adapter reads)."""
    out, at = [], 0
    for parameter in row["parameters"]:
        if parameter["kind"] == "scalar":
            out.append(values[at])
            at += 1
        else:
            rows, cols = int(values[at]), int(values[at + 1])
            cells = values[at + 2: at + 2 + rows * cols]
            out.append(cells[:cols] if rows else cells)
            at += 2 + rows * cols
    return out


@pytest.mark.parametrize("edition", sorted(MODULES))
def test_random_calls_give_the_hosts_bits(edition, tmp_path):
    program = os.environ.get("BOILERFN_RECORD_BITS")
    if not program:
        pytest.skip("BOILERFN_RECORD_BITS names no record_bits program")
    record = tmp_path / f"{edition}.bits"
    subprocess.run([program, "--edition", edition, "--out", str(record), "--count", "200000"],
                   check=True, stdout=subprocess.DEVNULL)
    rows = {row["name"]: row for row in boilerfn.catalogue(edition)}
    # The calls of each function, grouped by the length of their composition.
    groups = collections.defaultdict(list)
    for name, status, args, results in read_record(record):
        if name in rows:
            arguments = python_arguments(rows[name], args)
            shape = tuple(np.size(a) for a in arguments)
            groups[name, shape].append((status, arguments, results))
    assert {name for name, _ in groups} == set(rows)
    compared, refused = collections.Counter(), collections.Counter()
    for (name, shape), calls in groups.items():
        row, ufunc = rows[name], getattr(MODULES[edition], name)
        arguments = [np.array([c[1][k] for c in calls]) for k in range(len(shape))]
        status = np.array([c[0] for c in calls])
        # Host results: [re, im] of a scalar; rows, cols, imaginary flag and the row.
        host = np.array([c[2][0] if not row["result_columns"] else c[2][3:] for c in calls])
        try:
            with boilerfn.errstate(range="ignore"), warnings.catch_warnings():
                warnings.simplefilter("error")
                # A composition row longer than its function reads: computed as the host does.
                warnings.simplefilter("ignore", boilerfn.CompositionWarning)
                got = ufunc(*arguments)
        except ValueError:
            # A composition of a length no formula takes: no value in the host either, or a
            # fuel vector longer than the model reads.
            (composition,) = [p for p in row["parameters"] if p["kind"] != "scalar"]
            length = shape[row["composition_index"]]
            longer = composition["kind"] == "fuel vector" and length > max(composition["lengths"])
            assert longer or np.isnan(host[status == 0]).all(), name
            refused[name] += len(calls)
            continue
        ok = status == 0
        assert np.isnan(got[~ok]).all(), name
        assert np.array_equal(bits(got[ok]), bits(host[ok])), name
        compared[name] += len(calls)
    # Every function compared on many calls; the refused compositions are the minority.
    assert set(compared) == set(rows) and min(compared.values()) >= 50, compared
    assert sum(refused.values()) < 0.2 * sum(compared.values())
