"""The examples of the docstrings run: those of every user function and of every module."""
import doctest
import importlib
import re

import pytest

import boilerfn
import boilerfn.if97

# A number of an output, not part of a name (the 2 of CO2).
NUMBER = re.compile(r"(?<![\w.])[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?(?![\w.])")


class TenDigits(doctest.OutputChecker):
    """Compares the numbers of an output at 10 significant digits, as the catalogue and the
    calculator show values."""

    @staticmethod
    def digits(text):
        return NUMBER.sub(lambda m: f"{float(m.group()):.10g}", text)

    def check_output(self, want, got, optionflags):
        return super().check_output(self.digits(want), self.digits(got), optionflags)


def failures_of(tests):
    """The reports of the failed examples of `tests`, and the number of examples run."""
    reports = []
    runner = doctest.DocTestRunner(checker=TenDigits(),
                                   optionflags=doctest.ELLIPSIS | doctest.NORMALIZE_WHITESPACE)
    for test in tests:
        runner.run(test, out=reports.append)
    return reports, runner.tries


@pytest.mark.parametrize("edition, module", [("current", "boilerfn"), ("legacy", "boilerfn.legacy"),
                                             ("if97", "boilerfn.if97")])
def test_every_user_functions_example_runs_and_gives_its_editions_value(edition, module):
    # Each edition's docstrings show the example's value in that edition; the examples give
    # fuel vectors in fractions, which the legacy edition takes in percent, so its functions
    # of a fuel vector show none.
    module = importlib.import_module(module)
    parser = doctest.DocTestParser()
    tests, fuel_vectors = [], 0
    for row in boilerfn.catalogue(edition):
        tests.append(parser.get_doctest(getattr(module, row["name"]).__doc__, {}, row["name"],
                                        None, 0))
        fuel_vectors += any(p["kind"] == "fuel vector" for p in row["parameters"])
    reports, tries = failures_of(tests)
    assert not reports, "".join(reports[:3])
    shown = len(tests) - (fuel_vectors if edition == "legacy" else 0)
    assert tries == 2 * shown  # an import and a call each


def test_the_if97_examples_show_if97_values():
    # IAPWS-IF97 at 540 °C and 13.5 MPa, where the library's own formulation gives 3437.999288.
    assert ">>> print(boilerfn.if97.h_tp(540, 13.5))\n3439.642893\n" in boilerfn.if97.h_tp.__doc__


@pytest.mark.parametrize("module", ["boilerfn", "boilerfn.if97", "boilerfn._errors", "boilerfn.states",
                                    "boilerfn.fuels", "boilerfn.balance", "boilerfn.units"])
def test_the_examples_of_the_modules_run(module):
    if module == "boilerfn.units":
        pytest.importorskip("pint")
    reports, tries = failures_of(doctest.DocTestFinder().find(importlib.import_module(module)))
    assert not reports, "".join(reports[:3])
    assert tries > 0
