#!/bin/sh
# `cmake --install --strip` puts exactly the program, its manual page, its bash
# completion, copyright and changelog (and, for the static program, its lintian
# override) under the prefix, `--component python` where it is built the Python module
# with its own copyright and changelog, DESTDIR moves the whole tree, and the installed program and module
# are the project's version.
set -eu
. "$(dirname "$0")/shared_checks.sh"
cmake=$1
build=$2
source=$3
version=$4
static=$5
module=$6  # its path under the prefix, or - where it is not built
python=${7:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

installed=$(program_files "$static")
[ "$module" = - ] || installed="$installed
$module
share/doc/python3-optcolour/copyright
share/doc/python3-optcolour/changelog"

"$cmake" --install "$build" --strip --prefix "$work/prefix" >/dev/null
[ "$module" = - ] || "$cmake" --install "$build" --strip --prefix "$work/prefix" --component python >/dev/null
expect_files "$work/prefix" "$installed"
cmp "$source/doc/optcolour.1" "$work/prefix/share/man/man1/optcolour.1"
cmp "$source/completion/optcolour.bash" "$work/prefix/share/bash-completion/completions/optcolour"
cmp "$source/doc/copyright" "$work/prefix/share/doc/optcolour/copyright"
cmp "$source/doc/changelog" "$work/prefix/share/doc/optcolour/changelog"
expect_version "$work/prefix/bin/optcolour" "$version"
[ "$module" = - ] || expect_module "$python" "$work/prefix/${module%/*}" "$version"

DESTDIR="$work/staging" "$cmake" --install "$build" --prefix /opt/optcolour >/dev/null
[ "$module" = - ] || DESTDIR="$work/staging" "$cmake" --install "$build" --prefix /opt/optcolour --component python >/dev/null
expect_files "$work/staging" "$(printf '%s\n' "$installed" | sed 's|^|opt/optcolour/|')"
