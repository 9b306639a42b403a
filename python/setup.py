"""Builds the two extension modules with the repository's CMake project (target
boilerfn_python) and packages them with the pure-Python modules."""
import os
import pathlib
import re
import shutil
import subprocess
import sys

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent
INSTALL = ("/usr/bin/python3 -m pip install --user --break-system-packages "
           "--no-build-isolation ./python")

# The package is built against the NumPy of the interpreter that builds it: without one, say
# so in one line (another python3 may come first on PATH) rather than fail deep in the build.
try:
    import numpy
    import setuptools
    import wheel  # noqa: F401  (pip builds a wheel)
except ImportError as missing:
    sys.exit(f"boilerfn: {sys.executable} has no {missing.name}; build with the Python that "
             f"has NumPy, e.g. Debian's: {INSTALL}")

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

# The CMake project's version is the package's.
VERSION = re.search(r"project\(boilerfn VERSION ([0-9.]+)",
                    (REPOSITORY / "CMakeLists.txt").read_text()).group(1)


class CMakeBuild(build_ext):
    def run(self):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        stage = build / "stage"
        subprocess.check_call([
            "cmake", "-S", str(REPOSITORY), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
            "-DBUILD_TESTING=OFF", "-DBOILERFN_PYTHON=ON",
            f"-DPython3_EXECUTABLE={sys.executable}", f"-DBOILERFN_PYTHON_DIR={stage}"])
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(os.cpu_count() or 2))
        subprocess.check_call(["cmake", "--build", str(build), "--target", "boilerfn_python",
                               "-j", jobs])
        for ext in self.extensions:
            module = ext.name.split(".")[-1]
            (built,) = (stage / "boilerfn").glob(f"{module}.*.so")
            target = pathlib.Path(self.get_ext_fullpath(ext.name))
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(built, target)
        shutil.copyfile(stage / "boilerfn" / "_build.py", target.parent / "_build.py")


setup(
    version=VERSION,
    packages=["boilerfn"],
    package_data={"boilerfn": ["*.pyi", "py.typed"]},
    ext_modules=[Extension("boilerfn._core", sources=[]),
                 Extension("boilerfn._legacy", sources=[]),
                 Extension("boilerfn._if97", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
