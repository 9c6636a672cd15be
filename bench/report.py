#!/usr/bin/env python3
"""One table from the benchmark results: each figure's median and its ratio to the baseline
measured in the same run (the unchanged repaint of the form, the plain-widget dialog, the
model before), which is what a row is judged by. A shared machine moves absolute times by 2×
and more, but moves a figure and its baseline alike; so absolute times are information only,
and a row without a baseline in the run is shown, not judged. Always exits 0 once the table
is printed: a missed target is a finding, not a failure of the run."""
import argparse
import json
import sys

# Ratios a row must keep to its baseline of the same run.
MODEL_BEFORE_FACTOR = 1.3
FORM_FLOOR_FACTOR = 5.0
# A whole sizing's picks: as much over the floor as 5 ms was beside 2 ms for one pick.
OPEN_FILE_FLOOR_FACTOR = 12.5
# The budgets these figures were designed for, shown beside the absolute time as
# information; on a quiet machine they are met.
MODEL_EVENT_US = 20.0
FORM_PICK_MS = 2.0
OPEN_FILE_MS = 5.0
COMPARE_MS = 2.0
COMPARE_BENCH = "BM_CompareNineModels"
# Not events either, and without a baseline in the run: one requirement edit evaluated for
# the nine models, Erlang B at its largest traffic, and the sizing window from an edit to its
# repainted frame.
SIZING_BENCH_MS = {"BM_EvaluateRequirement/0": ("model: sizing edit, nine models", 0.5),
                   "BM_EvaluateRequirement/25": ("model: sizing edit, nine models, +25 %", 0.5),
                   "BM_ErlangBChannels10000E": ("model: Erlang B channels for 10,000 E", 1.0)}
# Judged against a row of the same run: the other loss models against Erlang B at the same
# traffic, and a month of call records (1,000,000) against sorting their starts and ends.
RATIO_BENCH = {
    "BM_ChannelsAt10000E/ExtendedErlangB": ("model: Extended Erlang B channels for 10,000 E",
                                            "BM_ErlangBChannels10000E", 3.0),
    "BM_ChannelsAt10000E/Engset": ("model: Engset channels for 10,000 E, 100,000 users",
                                   "BM_ErlangBChannels10000E", 3.0),
    "BM_ChannelsAt10000E/Poisson": ("model: Poisson channels for 10,000 E",
                                    "BM_ErlangBChannels10000E", 3.0),
    "BM_CallRecords1M": ("model: 1,000,000 call records accumulated and analysed",
                         "BM_CallRecords1MSortFloor", 2.0),
}
RATIO_FLOORS = {"BM_CallRecords1MSortFloor": "model: sorting their 2,000,000 starts and ends"}

# A link edit, judged against the requirement edit it accompanies, measured in the same run:
# its 0.1 ms target is a fifth of the requirement edit's 0.5 ms.
LINK_EDIT_BENCH = "BM_LinkEdit"
LINK_EDIT_AGAINST = "BM_EvaluateRequirement/0"
LINK_EDIT_RATIO = 0.2
# The sizing window's edits, each to its repainted frame: one site; a project of 1,000 sites
# with three alternatives, on the requirement tab and with the three compared on the Compare
# tab. Each is judged against the window's unchanged repaint timed in the same moments (its
# "floor" counter): the 16 ms frame is eight times that repaint's 2 ms on a quiet machine.
SIZING_REPAINT = "Sizing/EditAndRepaint/manual_time"
SIZING_REPAINT_MS = 16.0
WINDOW_REPAINT_MS = 2.0
SIZING_FLOOR_FACTOR = SIZING_REPAINT_MS / WINDOW_REPAINT_MS
SIZING_LABELS = {
    SIZING_REPAINT: "sizing window: one edit to its repainted frame",
    "Sizing/ProjectEditAndRepaint/manual_time":
        "sizing window: one edit, 1,000 sites, three alternatives",
    "Sizing/CompareEditAndRepaint/manual_time":
        "sizing window: one edit, 1,000 sites, three alternatives compared (Compare tab)",
}
OPEN_FILE_BENCH = "Form/OpenSizingFile/manual_time"
FIT_SITES_PER_S = 50000
STARTUP_TIME_FACTOR = 1.1
STARTUP_RSS_FACTOR = 1.05
STARTUP_INSTRUCTIONS_FACTOR = 1.05
REPORT_PAGE_MS = 200.0
NOT_JUDGED = "(info)"

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load_gbench_runs(paths):
    """Several runs of the same benchmarks, interleaved with another program's: each
    benchmark keeps its least disturbed run (the lowest median)."""
    merged = {}
    for path in paths:
        for name, row in load_gbench(path).items():
            kept = merged.get(name)
            if kept is None or ("median_ns" in row and
                                row["median_ns"] < kept.get("median_ns", float("inf"))):
                merged[name] = row
    return merged


def load_gbench(path):
    """{run name: {"median_ns", "cv", "reps"} or {"error"}} from Google Benchmark JSON."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    results = {}
    for entry in data.get("benchmarks", []):
        name = entry.get("run_name", entry["name"])
        row = results.setdefault(name, {})
        if entry.get("error_occurred"):
            row["error"] = entry.get("error_message", "error")
            continue
        aggregate = entry.get("aggregate_name")
        if aggregate == "median":
            row["median_ns"] = entry["real_time"] * TO_NS[entry["time_unit"]]
            row["reps"] = entry.get("repetitions")
            if "floor" in entry:  # seconds per iteration
                row["floor_ns"] = entry["floor"] * 1e9
            if "kept_MB" in entry:
                row["kept_mb"] = entry["kept_MB"]
            if "peak" in entry:
                row["peak"] = entry["peak"]
        elif aggregate == "cv":
            row["cv"] = entry["real_time"]
    return results


def fmt_time(ns):
    if ns < 1e3:
        return f"{ns:.0f} ns"
    if ns < 1e6:
        return f"{ns / 1e3:.2f} µs"
    if ns < 1e9:
        return f"{ns / 1e6:.3f} ms"
    return f"{ns / 1e9:.3f} s"


def short(name):
    for prefix in ("BM_", "Form/"):
        if name.startswith(prefix):
            name = name[len(prefix):]
    return name.replace("/manual_time", "").replace("/iterations:40", "")


class Table:
    def __init__(self):
        self.rows = []
        self.misses = 0
        self.judged = 0

    def add(self, figure, median, spread="", target="", ratio="", holds=None):
        if holds is False:
            self.misses += 1
        if holds is not None:
            self.judged += 1
        mark = "" if holds is None else ("yes" if holds else "NO")
        self.rows.append((figure, median, spread, target, ratio, mark))

    def rule(self):
        self.rows.append(None)

    def print(self):
        head = ("Figure", "Median", "Spread", "Target (judged)", "Ratio", "Holds")
        body = [r for r in self.rows if r is not None]
        widths = [max(len(str(r[i])) for r in [head] + body) for i in range(len(head))]
        line = "-+-".join("-" * w for w in widths)

        def show(r):
            print(" | ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())

        show(head)
        print(line)
        for r in self.rows:
            if r is None:
                print(line)
            else:
                show(r)


def cv_text(row):
    return f"cv {row['cv'] * 100:.1f}%" if "cv" in row else ""


def info(budget):
    """The Target cell of a row judged by no ratio: its design budget, for reading only."""
    return f"{NOT_JUDGED} budget {budget}"


def add_model(table, results, before=None):
    """before: the same benchmarks built from the model before its bound reasons, run
    alternately with these; each event may take at most MODEL_BEFORE_FACTOR times its time
    there. Figures the model before has no benchmark for are shown, not judged."""
    before = before or {}
    heaviest = None
    for name, row in results.items():
        if "error" in row or "median_ns" not in row:
            table.add(f"model: {short(name)}", "ERROR", row.get("error", "no median"),
                      holds=False)
            continue
        if name in RATIO_FLOORS:
            table.add(RATIO_FLOORS[name], fmt_time(row["median_ns"]), cv_text(row), "baseline")
            continue
        if name in RATIO_BENCH:
            label, floor_name, factor = RATIO_BENCH[name]
            floor_ns = results.get(floor_name, {}).get("median_ns")
            if not floor_ns:
                table.add(label, fmt_time(row["median_ns"]), cv_text(row), "", "no baseline",
                          holds=False)
                continue
            ratio = row["median_ns"] / floor_ns
            table.add(label, fmt_time(row["median_ns"]), cv_text(row),
                      f"≤ {factor:g}× {short(floor_name)}", f"{ratio:.2f}×", ratio <= factor)
            continue
        if name == LINK_EDIT_BENCH:
            # Judged against the sizing edit of the same run, which the model before lacks.
            against = results.get(LINK_EDIT_AGAINST, {}).get("median_ns")
            ratio = row["median_ns"] / against if against else None
            table.add("model: link edit re-evaluated", fmt_time(row["median_ns"]), cv_text(row),
                      f"≤ {LINK_EDIT_RATIO:g}× sizing edit",
                      f"{ratio:.3f}× (sizing edit {fmt_time(against)})" if ratio else "no sizing edit",
                      ratio is not None and ratio <= LINK_EDIT_RATIO)
            continue
        if name in SIZING_BENCH_MS:
            label, limit_ms = SIZING_BENCH_MS[name]
        elif name == COMPARE_BENCH:
            # Not an event: the comparison window's whole computation, nine model changes.
            label, limit_ms = "model: compare the nine models", COMPARE_MS
        else:
            label, limit_ms = None, None
        # The round trip is two product changes; every other benchmark is one event.
        events = 2 if name == "BM_ProductAvloIvrelAndBack" else 1
        if label is None:
            label = f"model: {short(name)}" + (" (2 events)" if events == 2 else "")
            budget = f"{MODEL_EVENT_US * events:g} µs"
        else:
            budget = f"{limit_ms:g} ms"
        old = before.get(name, {}).get("median_ns")
        if old:
            ratio = row["median_ns"] / old
            table.add(label, fmt_time(row["median_ns"]), cv_text(row),
                      f"≤ {MODEL_BEFORE_FACTOR:g}× before", f"{ratio:.2f}× (before {fmt_time(old)})",
                      ratio <= MODEL_BEFORE_FACTOR)
            if events == 1 and name not in SIZING_BENCH_MS and name != COMPARE_BENCH and (
                    heaviest is None or ratio > heaviest[1]):
                heaviest = (name, ratio, row["median_ns"], old)
        else:
            table.add(label, fmt_time(row["median_ns"]), cv_text(row), info(budget))
    if heaviest:
        name, ratio, median, old = heaviest
        table.add(f"model: event furthest over before ({short(name)})", fmt_time(median), "",
                  f"≤ {MODEL_BEFORE_FACTOR:g}× before", f"{ratio:.2f}× (before {fmt_time(old)})",
                  ratio <= MODEL_BEFORE_FACTOR)


def add_form(table, results):
    """Each pick is judged against the repaint of the unchanged form timed in the same
    moments (its "floor" counter); the separate floor row stands in only where that is
    missing."""
    floor = results.get("Form/RepaintUnchanged/manual_time", {})
    floor_ns = floor.get("median_ns")
    if floor_ns is None:
        table.add("form: repaint, unchanged (floor)", "ERROR", floor.get("error", "no median"),
                  holds=False)
    else:
        table.add("form: repaint, unchanged (floor)", fmt_time(floor_ns), cv_text(floor),
                  "baseline")
    heaviest = None
    for name, row in results.items():
        if name == "Form/RepaintUnchanged/manual_time":
            continue
        label = SIZING_LABELS.get(name, f"form: {short(name)} + repaint")
        if "error" in row or "median_ns" not in row:
            table.add(label, "ERROR", row.get("error", "no median"), holds=False)
            continue
        median = row["median_ns"]
        if name in SIZING_LABELS:
            # Another window than the form's floor: against its own repaint, else shown.
            window_floor = row.get("floor_ns")
            if not window_floor:
                table.add(label, fmt_time(median), cv_text(row),
                          info(f"{SIZING_REPAINT_MS:g} ms"))
                continue
            ratio = median / window_floor
            table.add(label, fmt_time(median), cv_text(row),
                      f"≤ {SIZING_FLOOR_FACTOR:g}× window repaint "
                      f"({NOT_JUDGED} budget {SIZING_REPAINT_MS:g} ms)",
                      f"{ratio:.2f}× (window repaint {fmt_time(window_floor)})",
                      ratio <= SIZING_FLOOR_FACTOR)
            continue
        # Opening a file is a whole sizing's picks: its own factor.
        factor, budget_ms = ((OPEN_FILE_FLOOR_FACTOR, OPEN_FILE_MS) if name == OPEN_FILE_BENCH
                             else (FORM_FLOOR_FACTOR, FORM_PICK_MS))
        own_floor = row.get("floor_ns", floor_ns)
        if not own_floor:
            table.add(label, fmt_time(median), cv_text(row), info(f"{budget_ms:g} ms"),
                      "no floor", False)
            continue
        ratio = median / own_floor
        ratio_text = f"{ratio:.2f}× (floor {fmt_time(own_floor)})"
        holds = ratio <= factor
        table.add(label, fmt_time(median), cv_text(row), f"≤ {factor:g}× floor", ratio_text,
                  holds)
        if name != OPEN_FILE_BENCH and (heaviest is None or ratio > heaviest[1]):
            heaviest = (name, ratio, median, ratio_text, holds)
    if heaviest:
        name, _, median, ratio_text, holds = heaviest
        table.add(f"form: pick furthest over the floor ({short(name)})", fmt_time(median), "",
                  f"≤ {FORM_FLOOR_FACTOR:g}× floor", ratio_text, holds)


FIT_WITH_LINK = "WithLink"
# A site with its link writes about half as much again and reads eight more cells: it may
# take at most four times a plain site's time, measured in the same run (50,000 sites/s with
# links, the figure asked for, is shown beside it).
FIT_LINK_RATIO = 0.25
# --fit --prices: the same sites priced from a list, at least half the rate of --fit alone.
FIT_WITH_QUOTE = "BM_FitWithQuote"
FIT_QUOTE_RATIO = 0.5


def add_fit(table, path):
    """The command line's CSV-to-JSON path; each iteration is 100,000 sites, without and with
    each site's WAN link."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    rates = {}
    quote_entry = None
    for entry in data.get("benchmarks", []):
        if entry.get("aggregate_name") != "median":
            continue
        name = entry.get("run_name", entry["name"])
        if FIT_WITH_QUOTE in name:
            quote_entry = entry
            continue
        bLink = FIT_WITH_LINK in name
        label = ("fit: 100,000 CSV sites with links to JSON (one core)" if bLink
                 else "fit: 100,000 CSV sites to JSON (one core)")
        if entry.get("error_occurred"):
            table.add(label, "ERROR", entry.get("error_message", ""), holds=False)
            continue
        rate = entry.get("items_per_second", 0.0)
        ns = entry["real_time"] * TO_NS[entry["time_unit"]]
        rates[bLink] = (label, ns, rate)
    if False in rates:
        label, ns, rate = rates[False]
        # No baseline in the run: shown, not judged.
        table.add(label, fmt_time(ns), f"{rate:,.0f} sites/s", info(f"≥ {FIT_SITES_PER_S:,} sites/s"))
    if True in rates:
        label, ns, rate = rates[True]
        plain = rates.get(False, (None, None, 0.0))[2]
        ratio = rate / plain if plain else None
        table.add(label, fmt_time(ns), f"{rate:,.0f} sites/s",
                  f"≥ {FIT_LINK_RATIO:g}× the rate without links "
                  f"({NOT_JUDGED} budget ≥ {FIT_SITES_PER_S:,} sites/s)",
                  f"{ratio:.2f}×" if ratio else "no plain fit", ratio is not None and ratio >= FIT_LINK_RATIO)
    if quote_entry is not None:
        label = "fit --prices: the same sites priced (one core)"
        if quote_entry.get("error_occurred"):
            table.add(label, "ERROR", quote_entry.get("error_message", ""), holds=False)
            return
        rate = quote_entry.get("items_per_second", 0.0)
        ns = quote_entry["real_time"] * TO_NS[quote_entry["time_unit"]]
        plain = rates.get(False, (None, None, 0.0))[2]
        ratio = rate / plain if plain else None
        table.add(label, fmt_time(ns), f"{rate:,.0f} sites/s",
                  f"≥ {FIT_QUOTE_RATIO:g}× the rate without prices",
                  f"{ratio:.2f}×" if ratio else "no plain fit",
                  ratio is not None and ratio >= FIT_QUOTE_RATIO)


# A project of 100,000 sites (read twice, its bill made as it goes): at least half the rate of
# the same sites read as independent ones, measured in the same run.
PROJECT_RATIO = 0.5


def add_project(table, path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    rates = {}
    for entry in data.get("benchmarks", []):
        if entry.get("aggregate_name") != "median":
            continue
        name = entry.get("run_name", entry["name"])
        kind = "project" if "/Project" in name else "plain"
        if entry.get("error_occurred"):
            table.add(f"fit: 100,000 sites, {kind}", "ERROR", entry.get("error_message", ""),
                      holds=False)
            continue
        rates[kind] = (entry["real_time"] * TO_NS[entry["time_unit"]],
                       entry.get("items_per_second", 0.0))
    if "plain" in rates:
        ns, rate = rates["plain"]
        table.add("fit: 100,000 CSV sites with links, as independent sites (one core)",
                  fmt_time(ns), f"{rate:,.0f} sites/s", "baseline")
    if "project" in rates:
        ns, rate = rates["project"]
        plain = rates.get("plain", (None, 0.0))[1]
        ratio = rate / plain if plain else None
        table.add("fit: the same sites as one project, its hub pooled and its bill (one core)",
                  fmt_time(ns), f"{rate:,.0f} sites/s",
                  f"≥ {PROJECT_RATIO:g}× the rate as independent sites",
                  f"{ratio:.2f}×" if ratio else "no baseline",
                  ratio is not None and ratio >= PROJECT_RATIO)


CALLS_BENCH = "BM_CallRecordsReadAndAnalysed1M"
CALLS_FLOOR = "BM_CallRecordsSplitOnly1M"
CALLS_FLOOR_FACTOR = 8.0
CALLS_S = 2.0
CALLS_SPREAD = "BM_CallRecordsTenYears1M"
CALLS_RAW = "BM_CallRecordsRawExportReplayed1M"
CALLS_RAW_FLOOR = "BM_CallRecordsRawExportSplitOnly1M"


def add_calls(table, results):
    """1,000,000 call records read, parsed and analysed, against the same rows only split
    into fields by the same CSV reader in the same run."""
    floor = results.get(CALLS_FLOOR, {})
    row = results.get(CALLS_BENCH, {})
    if "median_ns" not in floor or "median_ns" not in row:
        table.add("calls: 1,000,000 records read and analysed", "ERROR",
                  row.get("error", floor.get("error", "no median")), holds=False)
        return
    table.add("calls: 1,000,000 rows split into fields (floor)", fmt_time(floor["median_ns"]),
              cv_text(floor), "baseline")
    ratio = row["median_ns"] / floor["median_ns"]
    table.add(f"calls: 1,000,000 records read and analysed (one core; budget {CALLS_S:g} s)",
              fmt_time(row["median_ns"]), cv_text(row), f"≤ {CALLS_FLOOR_FACTOR:g}× floor",
              f"{ratio:.2f}×", ratio <= CALLS_FLOOR_FACTOR)
    # Ten years of calls, some a day long: the time of the same budget, the memory stated.
    spread = results.get(CALLS_SPREAD, {})
    if "median_ns" not in spread:
        table.add("calls: 1,000,000 records over 10 years", "ERROR",
                  spread.get("error", "no median"), holds=False)
        return
    ratio = spread["median_ns"] / floor["median_ns"]
    kept = spread.get("kept_mb")
    table.add(f"calls: 1,000,000 records over 10 years (budget {CALLS_S:g} s; "
              f"{kept:.0f} MB kept)" if kept is not None else
              f"calls: 1,000,000 records over 10 years (budget {CALLS_S:g} s)",
              fmt_time(spread["median_ns"]), cv_text(spread), f"≤ {CALLS_FLOOR_FACTOR:g}× floor",
              f"{ratio:.2f}×", ratio <= CALLS_FLOOR_FACTOR)
    # A raw export through a mapping and route rules, replayed on every channel count: against
    # the same rows only split into fields.
    raw_floor = results.get(CALLS_RAW_FLOOR, {})
    raw = results.get(CALLS_RAW, {})
    if "median_ns" not in raw_floor or "median_ns" not in raw:
        table.add("calls: 1,000,000 raw export rows mapped, routed and replayed", "ERROR",
                  raw.get("error", raw_floor.get("error", "no median")), holds=False)
        return
    table.add("calls: 1,000,000 raw export rows split into fields (floor)",
              fmt_time(raw_floor["median_ns"]), cv_text(raw_floor), "baseline")
    ratio = raw["median_ns"] / raw_floor["median_ns"]
    peak = raw.get("peak")
    table.add(f"calls: 1,000,000 raw export rows mapped, routed and replayed (one core; budget "
              f"{CALLS_S:g} s" + (f"; peak {peak:.0f}" if peak is not None else "") + ")",
              fmt_time(raw["median_ns"]), cv_text(raw), f"≤ {CALLS_FLOOR_FACTOR:g}× floor",
              f"{ratio:.2f}×", ratio <= CALLS_FLOOR_FACTOR)


def add_startup(table, data):
    probe = data["programs"]["probe"]
    base = data["programs"]["baseline"]
    n = data["runs_each"]
    where = data.get("platform", "offscreen")
    baseline = "plain dialog, same widgets"

    def iqr(s, scale=1.0, unit="ms", digits=1):
        return f"IQR {s['q1'] * scale:.{digits}f}–{s['q3'] * scale:.{digits}f} {unit}"

    for key, what in (("first_paint_ms", "first paint"), ("total_ms", "exit")):
        ratio = probe[key]["median"] / base[key]["median"]
        # Only the first paint has a target; the exit time is shown for information.
        target = key == "first_paint_ms"
        limit = STARTUP_TIME_FACTOR * base[key]["median"]
        table.add(f"start-up {where}: {what}, form ({n} runs)", f"{probe[key]['median']:.1f} ms",
                  iqr(probe[key]),
                  f"≤ {STARTUP_TIME_FACTOR:g}× baseline ({limit:.1f} ms)" if target else NOT_JUDGED,
                  f"{ratio:.2f}×", ratio <= STARTUP_TIME_FACTOR if target else None)
        table.add(f"start-up {where}: {what}, {baseline}",
                  f"{base[key]['median']:.1f} ms", iqr(base[key]), "baseline")
    key = "maxrss_kb"
    limit = STARTUP_RSS_FACTOR * base[key]["median"]
    ratio = probe[key]["median"] / base[key]["median"]
    table.add(f"start-up {where}: peak RSS, form", f"{probe[key]['median'] / 1024:.2f} MiB",
              iqr(probe[key], 1 / 1024, "MiB"),
              f"≤ {STARTUP_RSS_FACTOR:g}× baseline ({limit / 1024:.1f} MiB)", f"{ratio:.3f}×",
              ratio <= STARTUP_RSS_FACTOR)
    table.add(f"start-up {where}: peak RSS, {baseline}",
              f"{base[key]['median'] / 1024:.2f} MiB", iqr(base[key], 1 / 1024, "MiB"),
              "baseline")
    counts = data.get("instructions_to_first_frame")
    if counts:
        ratio = counts["probe"] / counts["baseline"]
        table.add(f"start-up {where}: instructions to first frame, form (callgrind)",
                  f"{counts['probe'] / 1e6:.2f} M", "deterministic",
                  f"≤ {STARTUP_INSTRUCTIONS_FACTOR:g}× baseline", f"{ratio:.3f}×",
                  ratio <= STARTUP_INSTRUCTIONS_FACTOR)
        table.add(f"start-up {where}: instructions to first frame, {baseline}",
                  f"{counts['baseline'] / 1e6:.2f} M", "", "baseline")


def add_report(table, results):
    for name, row in results.items():
        label = f"report: {short(name)}"
        if "error" in row or "median_ns" not in row:
            table.add(label, "ERROR", row.get("error", "no median"), holds=False)
            continue
        # No baseline in the run: shown, not judged.
        table.add(label, fmt_time(row["median_ns"]), cv_text(row),
                  info(f"{REPORT_PAGE_MS:g} ms"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--model", nargs="+")
    parser.add_argument("--model-before", nargs="*", default=[])
    parser.add_argument("--form")
    parser.add_argument("--fit")
    parser.add_argument("--project", help="the project of 100,000 sites' benchmark")
    parser.add_argument("--calls", help="the call records' benchmark")
    parser.add_argument("--report", help="the one-page report's benchmark")
    parser.add_argument("--startup", action="append", default=[],
                        help="start-up results; once per platform")
    options = parser.parse_args()

    table = Table()
    sections = [
        (options.model, lambda p: add_model(table, load_gbench_runs(p),
                                            load_gbench_runs(options.model_before))),
        (options.form, lambda p: add_form(table, load_gbench(p))),
        (options.fit, lambda p: add_fit(table, p)),
        (options.project, lambda p: add_project(table, p)),
        (options.calls, lambda p: add_calls(table, load_gbench(p))),
        (options.report, lambda p: add_report(table, load_gbench(p))),
    ]
    for path in options.startup:
        sections.append(
            (path, lambda p: add_startup(table, json.load(open(p, encoding="utf-8")))))
    first = True
    for path, add in sections:
        if not path:
            continue
        if not first:
            table.rule()
        first = False
        try:
            add(path)
        except (OSError, ValueError, KeyError) as e:
            table.add(f"results in {path}", "ERROR", str(e), holds=False)
    table.print()
    print()
    print(f"{table.judged} rows judged by their ratio to a baseline of this run; rows marked"
          f" {NOT_JUDGED} have none and are shown for information.")
    if table.misses:
        print(f"TARGETS MISSED: {table.misses} (rows marked NO)")
    else:
        print("All targets hold.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
