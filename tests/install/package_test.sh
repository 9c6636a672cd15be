#!/usr/bin/env bash
# Packs the build tree into a .deb in a scratch folder and checks it as Debian's tools do.
#   package_test.sh <build dir> <scratch dir> <check-package script>
set -euo pipefail
build_dir="$1" out_dir="$2" check="$3"
rm -rf "$out_dir"
mkdir -p "$out_dir"
(cd "$build_dir" && cpack -G DEB -B "$out_dir" >/dev/null)
debs=("$out_dir"/*.deb)
[ -f "${debs[0]}" ] || { echo "no .deb made in $out_dir" >&2; exit 1; }
"$check" "${debs[0]}"
