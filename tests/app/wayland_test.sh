#!/usr/bin/env bash
# The form under a Wayland compositor (weston, headless): it starts natively, its menu has no
# Move (the compositor refuses a move not started by a press on the window), it lies on the
# screen with its frame (Qt's own title bar), and asking it to maximise (that title bar's
# button) neither ends the connection nor leaves it maximised or resized.
#   wayland_test.sh <wayland_probe>
set -u
probe="$1"
runtime="$(mktemp -d)"
chmod 700 "$runtime"
weston_pid=""
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=wayland-orvane \
    --width=1366 --height=768 --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do
    [ -S "$runtime/wayland-orvane" ] && break
    sleep 0.1
done
if [ ! -S "$runtime/wayland-orvane" ]; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi
# Under the sanitizers a leak inside Mesa is known only by a full unwind (see lsan.supp).
asan_options="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
out="$(XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-orvane QT_QPA_PLATFORM=wayland \
    ASAN_OPTIONS="$asan_options" timeout 60 "$probe" 2>"$runtime/probe.err")"
status=$?
echo "$out"
if [ $status -ne 0 ] || ! grep -q '^platform=wayland move_entry=0 .* inside=1 maximised=0 size_kept=1$' <<<"$out"; then
    echo "unexpected result (exit $status)" >&2
    cat "$runtime/probe.err" >&2
    exit 1
fi
