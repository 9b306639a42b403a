"""The legacy edition of boilerfn: its 104 user functions as NumPy ufuncs.

The same functions as `boilerfn` without ``VSO2``, ``rO2``, ``rN2`` and ``rSO2``; fuel
compositions in percent (the carried-off ash fraction stays a fraction), and no fuel gas
with water vapour.
"""
from . import _legacy

globals().update(_legacy.ufuncs)

__all__ = list(_legacy.ufuncs)
