"""The charts, rendered headless, checked against the library's own values."""
import numpy as np
import pytest

matplotlib = pytest.importorskip("matplotlib")
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import boilerfn  # noqa: E402
from boilerfn import charts  # noqa: E402


def line(ax, label):
    (found,) = [l for l in ax.get_lines() if l.get_label() == label]
    return found.get_xydata()


@pytest.fixture
def drawn(tmp_path):
    fig, (hs, ts) = plt.subplots(1, 2)
    states = [[13.5, boilerfn.h_tp(540, 13.5)], [1.0, 3000.0], [0.005, 2000.0]]
    charts.mollier(ax=hs, process=states)
    charts.ts_chart(ax=ts, process=states)
    fig.savefig(tmp_path / "chart.png")
    yield hs, ts, states, tmp_path / "chart.png"
    plt.close(fig)


def test_the_saturation_line_lies_where_the_library_puts_it(drawn):
    hs, ts, _, png = drawn
    s, h = line(hs, "saturation line").T
    s_ts, t = line(ts, "saturation line").T  # the same states, by temperature
    half = len(t) // 2
    liquid, vapour = slice(None, half), slice(half, None)
    assert np.array_equal(s, s_ts)
    assert np.array_equal(h[liquid], boilerfn.h1Sat(t[liquid]))
    assert np.array_equal(s[liquid], boilerfn.s1Sat(t[liquid]))
    assert np.array_equal(h[vapour], boilerfn.h2Sat(t[vapour]))
    assert np.array_equal(s[vapour], boilerfn.s2Sat(t[vapour]))
    assert t.min() == 0.01 and t.max() == 374.0
    assert png.stat().st_size > 10_000


def test_isobars_isotherms_and_the_process_line_are_the_librarys_states(drawn):
    hs, ts, states, _ = drawn
    s, h = line(hs, "p = 10 MPa").T
    s_ts, t = line(ts, "p = 10 MPa").T
    one_phase = t != boilerfn.tSat(10.0)
    assert np.array_equal(s, s_ts)
    assert np.array_equal(h[one_phase], boilerfn.h_tp(t[one_phase], 10.0))
    assert np.array_equal(s[one_phase], boilerfn.s_tp(t[one_phase], 10.0))
    s, h = line(hs, "t = 500 °C").T
    p_grid = np.geomspace(0.001, 100.0, len(s))
    assert np.array_equal(h, boilerfn.h_tp(500.0, p_grid))
    p, hp = np.array(states).T
    assert np.array_equal(line(hs, "process"), np.column_stack([boilerfn.s_ph(p, hp), hp]))
    assert np.array_equal(line(ts, "process")[:, 1], boilerfn.t_ph(p, hp))
    x0, x1 = hs.get_xlim()
    assert x0 <= boilerfn.s_ph(p, hp).min() and boilerfn.s_ph(p, hp).max() <= x1
