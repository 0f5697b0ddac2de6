#!/bin/sh
# `cmake --install` puts exactly the program, its manual page and its bash completion
# under the prefix, DESTDIR moves the whole tree, and the installed program is the
# project's version.
set -eu
. "$(dirname "$0")/shared_checks.sh"
cmake=$1
build=$2
source=$3
version=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

installed="bin/optcolour
share/man/man1/optcolour.1
share/bash-completion/completions/optcolour"

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
expect_files "$work/prefix" "$installed"
cmp "$source/doc/optcolour.1" "$work/prefix/share/man/man1/optcolour.1"
cmp "$source/completion/optcolour.bash" "$work/prefix/share/bash-completion/completions/optcolour"
expect_version "$work/prefix/bin/optcolour" "$version"

DESTDIR="$work/staging" "$cmake" --install "$build" --prefix /opt/optcolour >/dev/null
expect_files "$work/staging" "$(printf '%s\n' "$installed" | sed 's|^|opt/optcolour/|')"
