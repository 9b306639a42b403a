"""The examples of the docstrings run: those of every user function and of every module."""
import doctest
import importlib
import re

import pytest

import boilerfn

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


def test_every_user_functions_example_runs_and_gives_its_value():
    parser = doctest.DocTestParser()
    tests = [parser.get_doctest(f.__doc__, {}, name, None, 0)
             for name, f in sorted(boilerfn._core.ufuncs.items())]
    reports, tries = failures_of(tests)
    assert not reports, "".join(reports[:3])
    assert tries == 2 * len(tests)  # an import and a call each


@pytest.mark.parametrize("module", ["boilerfn", "boilerfn.if97", "boilerfn._errors", "boilerfn.states",
                                    "boilerfn.fuels", "boilerfn.balance", "boilerfn.units"])
def test_the_examples_of_the_modules_run(module):
    if module == "boilerfn.units":
        pytest.importorskip("pint")
    reports, tries = failures_of(doctest.DocTestFinder().find(importlib.import_module(module)))
    assert not reports, "".join(reports[:3])
    assert tries > 0
