#!/bin/sh
# `cpack -G DEB` makes a package of exactly the files `cmake --install` puts under /usr,
# the manual page and the changelog gzipped as Debian keeps them, of the project's
# version, depending on nothing when the program is static and on the C library alone
# otherwise; its description names every mode; unpacked, the shell and man find the
# program and its page. Where the Python module is built, a second package,
# python3-optcolour, holds it with its copyright and changelog, depends on numpy and the
# Python it was built for, and imports unpacked.
set -eu
. "$(dirname "$0")/shared_checks.sh"
cpack=$1
build=$2
source=$3
version=$4
static=$5
module=$6  # its path under /usr, or - where it is not built
python=${7:-}

require_tool dpkg-deb dpkg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

package=$(make_package "$cpack" "$build" "$work/out" optcolour)
dpkg-deb -c "$package"
dpkg-deb -f "$package" Package Version Maintainer Depends

dpkg-deb -x "$package" "$work/root"
packaged="usr/bin/optcolour
usr/share/man/man1/optcolour.1.gz
usr/share/bash-completion/completions/optcolour
usr/share/doc/optcolour/copyright
usr/share/doc/optcolour/changelog.gz"
[ "$static" = 0 ] || packaged="$packaged
usr/share/lintian/overrides/optcolour"
expect_files "$work/root" "$packaged"
gzip -dc "$work/root/usr/share/man/man1/optcolour.1.gz" | cmp - "$source/doc/optcolour.1"
cmp "$source/completion/optcolour.bash" "$work/root/usr/share/bash-completion/completions/optcolour"
cmp "$source/doc/copyright" "$work/root/usr/share/doc/optcolour/copyright"
# gzip -9n: the highest level and no name or time stamp, so the bytes are those of
# compressing the changelog here.
gzip -9nc "$source/doc/changelog" | cmp - "$work/root/usr/share/doc/optcolour/changelog.gz"

[ "$(dpkg-deb -f "$package" Version)" = "$version" ] ||
  fail "package version $(dpkg-deb -f "$package" Version), the project is $version"
latest=$(head -n 1 "$source/doc/changelog")
case $latest in
  "optcolour ($version) "*) ;;
  *) fail "the changelog's latest entry is \"$latest\", the project is $version" ;;
esac
depends=$(dpkg-deb -f "$package" Depends)
if [ "$static" = 1 ]; then
  [ -z "$depends" ] || fail "the static program's package depends on \"$depends\""
else
  echo "$depends" | grep -qxE 'libc6( \(>= [0-9.]+\))?' ||
    fail "the package depends on \"$depends\", expected libc6 alone"
fi
description=$(dpkg-deb -f "$package" Description)
for mode in dialogue table plot CIE observer illuminant; do
  printf '%s\n' "$description" | grep -qF -- "$mode" || fail "the package's description does not name $mode"
done

expect_version "$(PATH="$work/root/usr/bin" command -v optcolour)" "$version"
if command -v man >/dev/null 2>&1; then
  found=$(MANPATH="$work/root/usr/share/man" man -w optcolour)
  [ "$found" = "$work/root/usr/share/man/man1/optcolour.1.gz" ] || fail "man -w optcolour finds \"$found\""
fi

[ "$module" != - ] || exit 0
module_package=$(make_package "$cpack" "$build" "$work/out" python3-optcolour)
dpkg-deb -c "$module_package"
dpkg-deb -f "$module_package" Package Version Section Depends
dpkg-deb -x "$module_package" "$work/module"
expect_files "$work/module" "usr/$module
usr/share/doc/python3-optcolour/copyright
usr/share/doc/python3-optcolour/changelog.gz"
cmp "$source/doc/copyright" "$work/module/usr/share/doc/python3-optcolour/copyright"
[ "$(dpkg-deb -f "$module_package" Version)" = "$version" ] ||
  fail "python3-optcolour's version is $(dpkg-deb -f "$module_package" Version), the project is $version"
module_depends=$(dpkg-deb -f "$module_package" Depends)
for needed in python3-numpy 'python3 (>= ' 'python3 (<< '; do
  printf '%s\n' "$module_depends" | grep -qF -- "$needed" ||
    fail "python3-optcolour depends on \"$module_depends\", without $needed"
done
expect_module "$python" "$work/module/usr/${module%/*}" "$version"
