"""The build backend's one extension, the module `optcolour`, made by the project's CMake.

CMake configures a tree of its own under build-python/ for the interpreter that runs pip,
builds the module's target alone and hands the shared object to setuptools. Where
OPTCOLOUR_CMAKE_BUILD_DIR names a tree already configured, its module is built (or found
built) there instead, as CI does with the tree its tests ran in.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = pathlib.Path(__file__).resolve().parent
BUILD_BASE = "build-python"


def project_version():
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(optcolour VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        given = os.environ.get("OPTCOLOUR_CMAKE_BUILD_DIR")
        tree = pathlib.Path(given).resolve() if given else SOURCE / BUILD_BASE / "cmake"
        if not given:
            subprocess.run(["cmake", "-S", str(SOURCE), "-B", str(tree), "-DCMAKE_BUILD_TYPE=Release",
                            "-DOPTCOLOUR_PYTHON=ON", "-DBUILD_TESTING=OFF",
                            f"-DPython_EXECUTABLE={sys.executable}"], check=True)
        subprocess.run(["cmake", "--build", str(tree), "-j2", "--target", "optcolour_python"], check=True)
        built = tree / "python" / os.path.basename(self.get_ext_filename(ext.name))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    version=project_version(),
    packages=[],
    py_modules=[],
    ext_modules=[Extension("optcolour", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": BUILD_BASE}},
)
