#!/usr/bin/env bash
# Runs the program as a screen-reader user meets it: on a virtual X display of its own with a
# window manager, a private session bus and the accessibility bus, then lets the checker read
# it through libatspi and drive it with real key and wheel events.
#   atspi_session.sh PROGRAM CHECKER.py
# Every process it starts is ended by its pid; nothing outside a private directory is touched.
set -u
program="$1"
checker="$2"

fail() {
    echo "atspi test: $*" >&2
    exit 1
}

# A machine without these cannot run the test: say what is missing instead of skipping.
missing=()
for tool in Xvfb xprop dbus-daemon openbox xdotool /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || missing+=("$launcher")
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    >/dev/null 2>&1; then
    missing+=("python3 Atspi bindings")
fi
if [ ${#missing[@]} -ne 0 ]; then
    fail "missing ${missing[*]}; scripts/test installs them (Debian: xvfb x11-utils openbox" \
        "dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool)"
fi

run_dir="$(mktemp -d)"
chmod 700 "$run_dir"
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$run_dir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Waits until file $1 has a line, at most $2 tenths of a second.
wait_for_line() {
    local n=0
    until [ -s "$1" ]; do
        n=$((n + 1))
        [ "$n" -le "$2" ] || return 1
        sleep 0.1
    done
}

# Xvfb picks a free display itself (-displayfd), so parallel tests never collide; without
# -noreset it restarts whenever its last client leaves, and a client connecting then fails.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$run_dir/display" \
    >"$run_dir/xvfb.log" 2>&1 &
pids+=($!)
wait_for_line "$run_dir/display" 100 || fail "Xvfb did not start: $(cat "$run_dir/xvfb.log")"
export DISPLAY=":$(head -n1 "$run_dir/display")"

export XDG_RUNTIME_DIR="$run_dir"
export HOME="$run_dir"
export XDG_CONFIG_HOME="$run_dir/config" XDG_CACHE_HOME="$run_dir/cache"
export XDG_DATA_HOME="$run_dir/data"
export NO_AT_BRIDGE=0 GTK_A11Y=

dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$run_dir/bus" \
    >"$run_dir/dbus.log" 2>&1 &
pids+=($!)
wait_for_line "$run_dir/bus" 100 || fail "dbus-daemon did not start: $(cat "$run_dir/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$run_dir/bus")"

"$launcher" --launch-immediately >"$run_dir/atspi.log" 2>&1 &
pids+=($!)

openbox --sm-disable >"$run_dir/openbox.log" 2>&1 &
pids+=($!)
# The window manager owns the screen once it has set its check window on the root.
n=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    n=$((n + 1))
    [ "$n" -le 100 ] || fail "openbox did not start: $(cat "$run_dir/openbox.log")"
    sleep 0.1
done

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANG=C.UTF-8 \
    "$program" >"$run_dir/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

/usr/bin/python3 "$checker" "$program_pid"
status=$?
if [ "$status" -eq 0 ]; then
    # The checker saw the program end; it must also have ended cleanly (sanitizers included).
    wait "$program_pid"
    program_status=$?
    unset 'pids[-1]' # reaped: its pid may belong to someone else by now
    if [ "$program_status" -ne 0 ]; then
        echo "atspi test: the program exited with status $program_status" >&2
        status=1
    fi
fi
if [ "$status" -ne 0 ]; then
    echo "--- program output:" >&2
    cat "$run_dir/program.log" >&2
fi
exit "$status"
