#!/bin/sh
# lintian finds no error and no warning in the Debian package.
set -eu
. "$(dirname "$0")/shared_checks.sh"
cpack=$1
build=$2

require_tool lintian lintian
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

package=$(make_package "$cpack" "$build" "$work/out")
# --display-info shows the notes that do not fail it as well.
lintian --display-info --fail-on error,warning "$package" ||
  fail "lintian finds errors or warnings in $package"
