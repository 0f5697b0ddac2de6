# Sourced by the installation tests.

fail() {
  echo "$*" >&2
  exit 1
}

# A tool the test cannot do without: where it is missing the test is skipped (exit
# 77), but under CI=true it fails, because there a skip would pass unseen.
require_tool() {  # tool, Debian package that has it
  command -v "$1" >/dev/null 2>&1 && return 0
  if [ "${CI:-}" = true ]; then
    fail "$1 is not installed (Debian: apt-get install $2); under CI=true this test must run, not skip"
  fi
  echo "$1 is not installed (Debian: apt-get install $2); skipped" >&2
  exit 77
}

# The files under a root, as paths relative to it, must be exactly the expected ones.
expect_files() {  # root, expected paths one per line
  actual=$(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
  expected=$(printf '%s\n' "$2" | LC_ALL=C sort)
  [ "$actual" = "$expected" ] || fail "files under $1:
$actual
expected:
$expected"
}

# What installing the program puts under the prefix, one path a line; the static
# program brings its lintian override.
program_files() {  # static: 1 or 0
  echo "bin/optcolour
share/man/man1/optcolour.1
share/bash-completion/completions/optcolour
share/doc/optcolour/copyright
share/doc/optcolour/changelog"
  [ "$1" = 0 ] || echo "share/lintian/overrides/optcolour"
}

# `cpack -G DEB` of the build into a directory of its own; prints the path of the
# package of the name (the program's, optcolour, or the module's, python3-optcolour).
make_package() {  # cpack, build directory, output directory, package name
  [ -d "$3" ] || "$1" -G DEB --config "$2/CPackConfig.cmake" -B "$3" >/dev/null
  set -- "$3"/"$4"_*.deb
  [ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single package $(basename "$1") in ${1%/*}"
  echo "$1"
}

# The installed module imports from the tree and is the project's version.
expect_module() {  # python, directory of the module, version
  answer=$(PYTHONPATH="$2" PYTHONDONTWRITEBYTECODE=1 "$1" -c 'import optcolour; print(optcolour.__file__, optcolour.__version__)')
  case $answer in
    "$2/optcolour."*" $3") ;;
    *) fail "the module in $2 says \"$answer\", the project is $3" ;;
  esac
}

expect_version() {  # program, version
  answer=$("$1" --version)
  [ "$answer" = "optcolour $2" ] || fail "$1 --version says \"$answer\", the project is $2"
}
