#!/usr/bin/env bash
# Runs the package check scripts/package runs (files, dependencies, lintian, appstreamcli)
# on the .deb make_package.sh made.
#   check_package.sh <scratch dir> <scripts/check-package>
set -euo pipefail
out_dir="$1" check="$2"
debs=("$out_dir"/*.deb)
exec "$check" "${debs[0]}"
