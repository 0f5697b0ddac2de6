#!/bin/sh
# `cmake --install` puts exactly the program and its manual page under the prefix,
# DESTDIR moves the whole tree, and the installed program is the project's version.
set -eu
. "$(dirname "$0")/shared_checks.sh"
cmake=$1
build=$2
page=$3
version=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
expect_files "$work/prefix" "bin/optcolour
share/man/man1/optcolour.1"
cmp "$page" "$work/prefix/share/man/man1/optcolour.1"
expect_version "$work/prefix/bin/optcolour" "$version"

DESTDIR="$work/staging" "$cmake" --install "$build" --prefix /opt/optcolour >/dev/null
expect_files "$work/staging" "opt/optcolour/bin/optcolour
opt/optcolour/share/man/man1/optcolour.1"
