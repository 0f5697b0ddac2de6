#!/bin/sh
# lintian finds no error and no warning in the Debian packages.
set -eu
. "$(dirname "$0")/shared_checks.sh"
cpack=$1
build=$2
module=${3:--}  # the Python module's path, or - where it is not built

require_tool lintian lintian
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

packages=$(make_package "$cpack" "$build" "$work/out" optcolour)
[ "$module" = - ] || packages="$packages $(make_package "$cpack" "$build" "$work/out" python3-optcolour)"
for package in $packages; do
  # --display-info shows the notes that do not fail it as well.
  lintian --display-info --fail-on error,warning "$package" ||
    fail "lintian finds errors or warnings in $package"
done
