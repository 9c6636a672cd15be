#!/usr/bin/env python3
"""--erlang as scripts use it, with no display: the documented JSON, the text in both
languages, and one message naming the value and its range for each figure out of range.
   erlang_cli_test.py PROGRAM"""
import json
import os
import subprocess
import sys

program = os.path.abspath(sys.argv[1])
env = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
failures = []


def run(*args):
    p = subprocess.run([program, "--erlang", *args], capture_output=True, env=env, timeout=60)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def check(ok, what):
    if not ok:
        failures.append(what)


status, out, err = run("channels=15", "gos=0.01")
check(status == 0 and err == "" and json.loads(out) == {
    "format": "orvane-calc-erlang", "version": 1, "solved_for": "traffic", "model": "erlang-b",
    "recall": None, "users": None, "traffic": 8.108, "channels": 15, "gos": 0.01,
    "blocking": json.loads(out).get("blocking")} and json.loads(out)["blocking"] <= 0.01,
      f"json: {status} {out!r} {err!r}")

status, out, err = run("--format", "csv", "--model", "engset", "users=40", "traffic=8.95",
                       "gos=1%")
check(status == 0 and out.startswith(
    "solved_for,model,recall,users,traffic,channels,gos,blocking\r\nchannels,engset,,40,8.95,16,"
    "0.01,"), f"csv: {out!r}")

for args, expected in (
        (["--format", "text", "traffic=20", "gos=0.02"],
         "20 E at a grade of 2 % need 28 channels, which block 1.88 % of calls (Erlang B).\n"),
        (["--format", "text", "--lang", "es", "traffic=8.95", "channels=24"],
         "24 canales a los que se ofrecen 8,95 E bloquean menos del 0,01 % de las llamadas "
         "(Erlang B).\n")):
    status, out, err = run(*args)
    check(status == 0 and out == expected, f"text {args}: {out!r}")

# Out of range: one line naming the value as given and its range, exit 1, nothing on stdout.
for args, message in (
        (["traffic=100001", "gos=0.01"], "traffic=100001 is out of range: from 0 to 100000 E"),
        (["traffic=-1", "channels=3"], "traffic=-1 is out of range: from 0 to 100000 E"),
        (["channels=0", "gos=0.01"], "channels=0 is out of range: from 1 to 200000"),
        (["channels=2.5", "gos=0.01"], "channels=2.5 is not a whole number: from 1 to 200000"),
        (["traffic=3", "gos=0.6"],
         "gos=0.6 is out of range: from 0.0001 to 0.5 (0.01 % to 50 %)"),
        (["traffic=abc", "gos=1%"], "traffic=abc is not a number: from 0 to 100000 E"),
        (["--model", "engset", "users=30", "traffic=31", "gos=0.01"],
         "traffic=31 is out of range: from 0 to 30 E (one per user at most)"),
        (["--model", "engset", "users=0", "traffic=1", "gos=0.01"],
         "users=0 is out of range: from 1 to 100000"),
        (["--model", "extended-erlang-b", "--recall", "1.5", "traffic=3", "gos=0.01"],
         "--recall 1.5 is out of range: from 0 to 1 (0 % to 100 %)")):
    status, out, err = run(*args)
    check(status == 1 and out == "" and err == f"Orvane_Calc: {message}\n",
          f"range {args}: {status} {err!r}")

# What is asked, not its values, is a usage error (exit 2).
for args in (["traffic=3"], ["traffic=3", "channels=4", "gos=0.1"], ["traffic=3", "lines=4"],
             ["traffic=3", "traffic=4"], ["--model", "auto", "traffic=3", "gos=0.1"],
             ["--model", "engset", "traffic=3", "gos=0.1"], ["users=3", "traffic=3", "gos=0.1"],
             ["--margin", "5", "traffic=3", "gos=0.1"]):
    status, out, err = run(*args)
    check(status == 2 and err.count("\n") == 1, f"usage {args}: {status} {err!r}")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
