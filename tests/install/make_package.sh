#!/usr/bin/env bash
# Packs the build tree into one .deb in a scratch folder, for the package tests to check.
#   make_package.sh <build dir> <scratch dir>
set -euo pipefail
build_dir="$1" out_dir="$2"
rm -rf "$out_dir"
mkdir -p "$out_dir"
(cd "$build_dir" && cpack -G DEB -B "$out_dir" >/dev/null)
debs=("$out_dir"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single .deb made in $out_dir" >&2; exit 1; }
