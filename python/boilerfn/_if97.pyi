# Generated from the catalogue by python/tools/make_stubs.py: do not edit by hand,
# run it again when the catalogue changes.
from typing import Any


def __getattr__(name: str) -> Any: ...
