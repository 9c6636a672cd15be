#!/usr/bin/env bash
# A package that ships files the check does not know must fail the check scripts/package
# runs, each file named on stderr: a stray library, an extra program beside ours, and a name with a space (named
# whole). The .deb is make_package.sh's, unpacked and packed again with the files added.
#   unexpected_file_test.sh <scratch dir> <scripts/check-package>
set -euo pipefail
out_dir="$1" check="$2"
debs=("$out_dir"/*.deb)
work="$out_dir/planted"
rm -rf "$work"
mkdir -p "$work"
dpkg-deb -R "${debs[0]}" "$work/tree"
# Unpacked and packed again as it is, the package still passes: the check knows the files, not
# the packer's way of listing them.
dpkg-deb --root-owner-group -Zgzip -z1 -b "$work/tree" "$work/same.deb" >/dev/null
if ! "$(dirname "$check")/check-package-files" "$work/same.deb" >/dev/null 2>"$work/stderr"; then
    echo "FAIL: the check refused the package unpacked and packed again:" >&2
    cat "$work/stderr" >&2
    exit 1
fi
planted=("usr/lib/orvane-calc/libstray.so" "usr/bin/orvane-helper"
    "usr/share/doc/orvane-calc/read me.txt")
for file in "${planted[@]}"; do
    mkdir -p "$(dirname "$work/tree/$file")"
    echo stray >"$work/tree/$file"
done
# Fast compression: the check reads the file list, not the payload.
dpkg-deb --root-owner-group -Zgzip -z1 -b "$work/tree" "$work/planted.deb" >/dev/null

if "$check" "$work/planted.deb" >"$work/stdout" 2>"$work/stderr"; then
    echo "FAIL: the check passed a package with unexpected files" >&2
    exit 1
fi
status=0
for file in "${planted[@]}"; do
    if ! grep -qxF "  ./$file" "$work/stderr"; then
        echo "FAIL: the check did not name ./$file on stderr" >&2
        status=1
    fi
done
if [ -s "$work/stdout" ]; then
    echo "FAIL: the check wrote to stdout:" >&2
    cat "$work/stdout" >&2
    status=1
fi
[ $status -eq 0 ] || { echo "--- its stderr:" >&2; cat "$work/stderr" >&2; }
exit $status
