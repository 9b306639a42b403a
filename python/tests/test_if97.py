"""The IF97 edition through Python: IAPWS-IF97's values (python3-iapws as the oracle), the
current edition's checks, and NaN where IF97 has no saturated state below the host's bounds."""
import warnings

import numpy as np
import pytest

import boilerfn
import boilerfn.if97 as if97

iapws = pytest.importorskip("iapws")

K = 273.15


def test_water_and_steam_values_are_those_of_iapws_if97():
    t = np.array([20.0, 100.0, 300.0, 360.0, 540.0, 700.0])
    p = np.array([0.101325, 1.0, 10.0, 25.0, 13.5, 50.0])
    states = [iapws.IAPWS97(T=ti + K, P=pi) for ti, pi in zip(t, p)]
    for ufunc, attribute in ((if97.h_tp, "h"), (if97.s_tp, "s"), (if97.v_tp, "v"),
                             (if97.Cp, "cp"), (if97.Visc, "mu"), (if97.Lambda, "k")):
        np.testing.assert_allclose(ufunc(t, p), [getattr(w, attribute) for w in states],
                                   rtol=1e-9, err_msg=ufunc.__name__)
    np.testing.assert_allclose(if97.t_ph(p, if97.h_tp(t, p)), t, rtol=0, atol=1e-9)
    ts = np.array([20.0, 200.0, 370.0])
    np.testing.assert_allclose(if97.pSat(ts), [iapws.iapws97._PSat_T(x + K) for x in ts],
                               rtol=1e-12)
    np.testing.assert_allclose(if97.h2Sat(ts), [iapws.IAPWS97(T=x + K, x=1.0).h for x in ts],
                               rtol=1e-9)
    assert if97.h_tp(540, 13.5) != boilerfn.h_tp(540, 13.5)


def test_the_checks_and_the_edges_of_the_if97_edition():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        # Above IF97's critical point and within the checks: NaN, no warning.
        assert np.isnan(if97.h1Sat(374.0)) and np.isnan(if97.tSat(22.1))
        assert np.isnan(if97.x_ph(22.1, 2000.0)) and if97.x_ph(22.12, 2000.0) == -999.0
    # The current edition's range checks, with their codes.
    with pytest.warns(boilerfn.RangeWarning):
        assert np.isnan(if97.h_tp(900.0, 13.5))
    with pytest.raises(boilerfn.RangeError), boilerfn.errstate(range="raise"):
        if97.h1Sat(374.13)
