#!/usr/bin/env python3
"""Start-up of the real form against a plain Qt dialog with the same widgets.

Each run spawns one program and measures, from just before the spawn:
  - first paint: the CLOCK_MONOTONIC time the child prints after its first painted frame,
  - total: until the child has exited and been reaped,
  - peak resident memory of the child (wait4's ru_maxrss).
The programs take turns in a rotating order (so a trend in the machine's load hits them
alike), after one discarded warm-up run each. The baseline makes the form's widgets (the
same kinds and number, the same items, geometry, font and stacking) the plain Qt way: the
probe's warm-up run describes them for it, so both match on this machine's fonts. With
--callgrind each program also runs once under valgrind's callgrind, which counts the
instructions up to the first frame (a dump the programs request there): a figure that does
not depend on the machine's load. Writes the runs and their summaries as JSON, labelled with
the platform they ran on.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(path, args, env):
    read_end, write_end = os.pipe()
    with tempfile.TemporaryFile() as err:
        actions = [
            (os.POSIX_SPAWN_DUP2, write_end, 1),
            (os.POSIX_SPAWN_DUP2, err.fileno(), 2),
            (os.POSIX_SPAWN_CLOSE, read_end),
        ]
        start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        pid = os.posix_spawn(path, [path] + args, env, file_actions=actions)
        os.close(write_end)
        out = b""
        while chunk := os.read(read_end, 4096):
            out += chunk
        os.close(read_end)
        _, status, usage = os.wait4(pid, 0)
        end = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        err.seek(0)
        stderr = err.read().decode(errors="replace")

    fields = {}
    for line in out.decode(errors="replace").splitlines():
        if line.startswith("first_paint_ns="):
            fields = dict(item.split("=", 1) for item in line.split())
    code = os.waitstatus_to_exitcode(status)
    if code != 0 or "first_paint_ns" not in fields:
        sys.exit(f"startup: {path} failed (exit {code}, no first frame reported)\n{stderr}")
    first_paint = int(fields["first_paint_ns"])
    if not start < first_paint < end:
        sys.exit(f"startup: {path} reported a first frame outside its run")
    return {
        "first_paint_ms": (first_paint - start) / 1e6,
        "total_ms": (end - start) / 1e6,
        "maxrss_kb": usage.ru_maxrss,
        "size": [int(fields.get("width", -1)), int(fields.get("height", -1))],
    }


def instructions_to_first_frame(path, args, env, workdir):
    """Instructions callgrind counted up to the program's first frame."""
    out = os.path.join(workdir, f"callgrind.{os.path.basename(path)}")
    for old in (out, out + ".1"):
        if os.path.exists(old):
            os.remove(old)
    done = subprocess.run(
        ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", path] + args,
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
    if done.returncode != 0 or not os.path.exists(out + ".1"):
        sys.exit(f"startup: callgrind run of {path} failed\n{done.stderr.decode(errors='replace')}")
    with open(out + ".1", encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("summary:"):
                return int(line.split()[1])
    sys.exit(f"startup: no summary in {out}.1")


def summary(values):
    ordered = sorted(values)
    quartiles = statistics.quantiles(ordered, n=4) if len(ordered) >= 2 else [ordered[0]] * 3
    return {
        "median": statistics.median(ordered),
        "min": ordered[0],
        "max": ordered[-1],
        "q1": quartiles[0],
        "q3": quartiles[2],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--probe", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--out", required=True)
    parser.add_argument("--platform", default="offscreen", help="label for the results")
    parser.add_argument("--callgrind", action="store_true",
                        help="also count the instructions to the first frame (valgrind)")
    options = parser.parse_args()
    if options.runs < 1:
        sys.exit("startup: --runs must be at least 1")

    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")

    workdir = tempfile.mkdtemp(prefix="orvane-startup-")
    description = os.path.join(workdir, "form-widgets.txt")
    # The warm-up also describes the form's widgets as this machine's fonts lay them out, so
    # the baseline makes the same ones at the same places.
    run_once(options.probe, ["--describe", description], env)
    programs = {
        "probe": (options.probe, []),
        "baseline": (options.baseline, [description]),
    }
    run_once(options.baseline, [description], env)
    runs = {name: [] for name in programs}
    names = list(programs)
    for i in range(options.runs):
        # Rotating and reversing the order, so no program always runs after the same one.
        order = names[i % len(names):] + names[:i % len(names)]
        if (i // len(names)) % 2:
            order.reverse()
        for name in order:
            path, args = programs[name]
            runs[name].append(run_once(path, args, env))

    sizes = {name: runs[name][0]["size"] for name in runs}
    if len({tuple(s) for s in sizes.values()}) != 1:
        sys.exit(f"startup: the windows differ in size: {sizes}")

    result = {"runs_each": options.runs, "size": sizes["probe"], "platform": options.platform,
              "programs": {}}
    for name, samples in runs.items():
        result["programs"][name] = {
            key: summary([s[key] for s in samples])
            for key in ("first_paint_ms", "total_ms", "maxrss_kb")
        }
        result["programs"][name]["samples"] = samples
    if options.callgrind:
        if shutil.which("valgrind") is None:
            sys.exit("startup: --callgrind needs valgrind")
        result["instructions_to_first_frame"] = {
            name: instructions_to_first_frame(path, args, env, workdir)
            for name, (path, args) in programs.items()
        }
    shutil.rmtree(workdir, ignore_errors=True)
    with open(options.out, "w", encoding="utf-8") as f:
        json.dump(result, f, indent=1)


if __name__ == "__main__":
    main()
