#!/bin/sh
# `cpack -G DEB` makes a package of exactly the program, its gzipped manual page and
# its bash completion under /usr, of the project's version, depending on nothing when the program is
# static and on the C library alone otherwise; unpacked, the shell and man find both.
set -eu
. "$(dirname "$0")/shared_checks.sh"
cpack=$1
build=$2
source=$3
version=$4
static=$5

require_tool dpkg-deb dpkg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single .deb in $work/out"
package=$1
dpkg-deb -c "$package"
dpkg-deb -f "$package" Package Version Depends

dpkg-deb -x "$package" "$work/root"
expect_files "$work/root" "usr/bin/optcolour
usr/share/man/man1/optcolour.1.gz
usr/share/bash-completion/completions/optcolour"
gzip -dc "$work/root/usr/share/man/man1/optcolour.1.gz" | cmp - "$source/doc/optcolour.1"
cmp "$source/completion/optcolour.bash" "$work/root/usr/share/bash-completion/completions/optcolour"

[ "$(dpkg-deb -f "$package" Version)" = "$version" ] ||
  fail "package version $(dpkg-deb -f "$package" Version), the project is $version"
depends=$(dpkg-deb -f "$package" Depends)
if [ "$static" = 1 ]; then
  [ -z "$depends" ] || fail "the static program's package depends on \"$depends\""
else
  echo "$depends" | grep -qxE 'libc6( \(>= [0-9.]+\))?' ||
    fail "the package depends on \"$depends\", expected libc6 alone"
fi

expect_version "$(PATH="$work/root/usr/bin" command -v optcolour)" "$version"
if command -v man >/dev/null 2>&1; then
  found=$(MANPATH="$work/root/usr/share/man" man -w optcolour)
  [ "$found" = "$work/root/usr/share/man/man1/optcolour.1.gz" ] || fail "man -w optcolour finds \"$found\""
fi
