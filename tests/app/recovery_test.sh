#!/usr/bin/env bash
# A sizing typed but never saved survives a `kill -9` of the program: on a virtual display
# with a window manager, type a requirement into the sizing window with real keys, kill the
# program, start it again and take the offer (Enter on Restore); the second run holds the
# work again as its own unsaved copy, and the first run's copy is gone.
#   recovery_test.sh PROGRAM
set -u
program="$1"

fail() {
    echo "recovery test: $*" >&2
    exit 1
}
for tool in Xvfb xprop openbox xdotool; do
    command -v "$tool" >/dev/null 2>&1 || fail "missing $tool; scripts/test installs it"
done

run_dir="$(mktemp -d)"
chmod 700 "$run_dir"
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -9 "${pids[i]}" 2>/dev/null
    done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$run_dir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Waits until the command "$@" succeeds, at most $1 tenths of a second.
wait_until() {
    local tenths="$1" n=0
    shift
    until "$@" >/dev/null 2>&1; do
        n=$((n + 1))
        [ "$n" -le "$tenths" ] || return 1
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$run_dir/display" \
    >"$run_dir/xvfb.log" 2>&1 &
pids+=($!)
wait_until 100 test -s "$run_dir/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$run_dir/display")"
export HOME="$run_dir" XDG_RUNTIME_DIR="$run_dir" XDG_CONFIG_HOME="$run_dir/config"
export XDG_STATE_HOME="$run_dir/state" XDG_DATA_HOME="$run_dir/data"
openbox --sm-disable >"$run_dir/openbox.log" 2>&1 &
pids+=($!)
wait_until 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"

copies="$XDG_STATE_HOME/orvane-calc"
start() {
    QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$program" >>"$run_dir/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}
holds_150() {
    grep -qs '"site": "Norte"' "$copies/unsaved-$1.orvane.json" &&
        grep -qs '"ip_phones": 150' "$copies/unsaved-$1.orvane.json"
}

start
first=$program_pid
form_title='^Trelis .* Resource Calculator'
wait_until 150 xdotool search --onlyvisible --name "$form_title" || fail "no form"
sleep 0.5
xdotool key --clearmodifiers ctrl+m
wait_until 100 sh -c "xdotool getwindowfocus getwindowname | grep -qv '$form_title'" ||
    fail "the sizing window did not open"
sleep 0.3
# The IP phones field has the focus: 150; then the site, by its access key.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 150
xdotool key --clearmodifiers alt+i
xdotool type --delay 30 Norte
wait_until 50 holds_150 "$first" || {
    ls -la "$copies" >&2 2>/dev/null
    fail "no recovery copy of the typed work after 5 s"
}
kill -9 "$first"
wait "$first" 2>/dev/null
unset 'pids[-1]'
[ -f "$copies/unsaved-$first.orvane.json" ] || fail "the copy went with the killed run"

start
second=$program_pid
# The offer comes as a question over the form; Enter takes Restore.
wait_until 150 xdotool search --onlyvisible --name '^Orvane_Calc$' || fail "no offer to restore"
sleep 0.5
xdotool key --clearmodifiers Return
wait_until 50 holds_150 "$second" || fail "the restored work is not held by the new run"
[ ! -e "$copies/unsaved-$first.orvane.json" ] || fail "the old copy stayed after Restore"
echo "recovery test: passed"
