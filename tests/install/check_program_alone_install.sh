#!/bin/sh
# The README's first command builds the program alone; `cmake --install` after it puts
# the program, its manual page, completion, copyright and changelog under the prefix and
# no Python module, though the module could be built there (the module is a component
# of its own). Checked in a clean copy of the project's tracked files, built afresh.
set -eu
. "$(dirname "$0")/shared_checks.sh"
cmake=$1
source=$2
version=$3
static=$4

require_tool git git
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/source"
git -C "$source" ls-files -z | tar -C "$source" --null -T - -cf - | tar -xf - -C "$work/source"
"$cmake" -S "$work/source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
"$cmake" --build "$work/build" -j2 --target optcolour >/dev/null
"$cmake" --install "$work/build" --strip --prefix "$work/prefix" >/dev/null

installed=$(program_files "$static")
expect_files "$work/prefix" "$installed"
expect_version "$work/prefix/bin/optcolour" "$version"
