"""Builds the extension zentrik._zentrik with the project's CMake build (the
shared library and the extension, nothing else) and ships both in the
package: the extension finds libzentrik next to itself.

    pip install --no-build-isolation ./python

needs cmake, a C++20 compiler, pybind11 and the Python headers; no network.
"""
import glob
import os
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        if not (SOURCE / "CMakeLists.txt").is_file() or not (SOURCE / "include" / "zentrik" / "zentrik.h").is_file():
            raise RuntimeError(f"the zentrik sources are not at {SOURCE} (build from the project's python/ folder)")
        build = Path(self.build_temp).resolve() / "cmake"
        build.mkdir(parents=True, exist_ok=True)
        configure = [
            "cmake", "-S", str(SOURCE), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            "-DZENTRIK_BUILD_PYTHON=ON",
            "-DZENTRIK_BUILD_TESTS=OFF",
            "-DZENTRIK_BUILD_VIEWER=OFF",
            "-DZENTRIK_BUILD_BENCHMARKS=OFF",
            "-DZENTRIK_BUILD_TOOLS=OFF",
            f"-DPython_EXECUTABLE={sys.executable}",
            # The extension looks for the library in its own folder.
            "-DCMAKE_BUILD_WITH_INSTALL_RPATH=ON",
        ]
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "2")
        subprocess.run(["cmake", "--build", str(build), "--target", "_zentrik", "-j", jobs], check=True)

        target = Path(self.get_ext_fullpath(ext.name)).resolve()
        target.parent.mkdir(parents=True, exist_ok=True)
        built = glob.glob(str(build / "python" / "zentrik" / "_zentrik*.so"))
        if len(built) != 1:
            raise RuntimeError(f"expected one built extension, found {built}")
        shutil.copy2(built[0], target)
        # The library under the name the extension asks for: its soname
        # (libzentrik.so.1) where the library is versioned, else libzentrik.so.
        versioned = [p for p in glob.glob(str(build / "lib" / "libzentrik.so.*")) if p.count(".so.") == 1
                     and p.rsplit(".so.", 1)[1].isdigit()]
        library = versioned[0] if len(versioned) == 1 else str(build / "lib" / "libzentrik.so")
        for stale in target.parent.glob("libzentrik.so*"):
            stale.unlink()
        shutil.copy2(library, target.parent / Path(library).name, follow_symlinks=True)


setup(
    ext_modules=[Extension("zentrik._zentrik", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
