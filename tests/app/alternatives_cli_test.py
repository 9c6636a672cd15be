#!/usr/bin/env python3
"""A project file's alternatives and kept quote on the command line: --fit prices the file's
own sites from the quote it keeps, adds each alternative's bill and quote (priced by hand
here), says them in the text, leaves them out of CSV with one note; --xlsx sets them side by
side on a "Compare" sheet; an alternative that cannot be sized is told once.
   alternatives_cli_test.py PROGRAM"""
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile
from decimal import Decimal

program = os.path.abspath(sys.argv[1])
env = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
failures = []


def run(*args):
    p = subprocess.run([program, *args], capture_output=True, env=env, timeout=60)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def check(condition, what):
    if not condition:
        failures.append(what)


NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}


def sheets_of(path):
    """[sheet names], {sheet name: {cell: (kind, value)}}: "s" text, "n" number."""
    with zipfile.ZipFile(path) as z:
        names = [s.get("name") for s in
                 ET.fromstring(z.read("xl/workbook.xml")).iterfind(".//m:sheet", NS)]
        shared = [] if "xl/sharedStrings.xml" not in z.namelist() else [
            "".join(si.itertext()) for si in
            ET.fromstring(z.read("xl/sharedStrings.xml")).iterfind("m:si", NS)]
        sheets = {}
        for i, name in enumerate(names, 1):
            cells = {}
            for c in ET.fromstring(z.read(f"xl/worksheets/sheet{i}.xml")).iterfind(".//m:c", NS):
                f, v = c.find("m:f", NS), c.find("m:v", NS)
                if f is not None:
                    cells[c.get("r")] = ("f", Decimal(v.text))
                elif c.get("t") == "s":
                    cells[c.get("r")] = ("s", shared[int(v.text)])
                elif c.get("t") == "inlineStr":
                    cells[c.get("r")] = ("s", "".join(c.find("m:is", NS).itertext()))
                elif c.get("t") is None and v is not None:
                    cells[c.get("r")] = ("n", Decimal(v.text))
            sheets[name] = cells
    return names, sheets


def site(name, role, share, ip_phones, analog, trunk, wan):
    entry = {"role": role,
             "sizing": {"format": "orvane-calc-sizing", "version": 1, "model": "Elvar",
                        "request": {"requirement": {"ip_phones": ip_phones,
                                                    "analog_phones": analog,
                                                    "trunk_calls": trunk, "wan_calls": wan},
                                    "site": name}}}
    if share is not None:
        entry["breakout_share"] = share
    return entry


LIMA = site("Lima", "hub", None, 100, 2, 4, 8)        # Ivrel with IP phone licence 96
AREQUIPA = site("Arequipa", "branch", 0.5, 20, 2, 4, 4)  # Elvar
TRUJILLO = site("Trujillo", "branch", 0.5, 40, 6, 4, 4)  # Gurin with IP phone licence 32
# Its branch breaks out more calls than the hub's trunk can be sized for.
HUGE = site("Huge", "branch", 1, 20, 0, 0, 9999)
ITEMS = [{"item": "Elvar", "part_number": "TR-EL", "unit_price": 1450},
         {"item": "Gurin", "part_number": "TR-GU", "unit_price": 1800},
         {"item": "Ivrel", "part_number": "TR-IV", "unit_price": 3200},
         {"item": "IP phone licence 32", "unit_price": 320.5},
         {"item": "Installation", "per": "site", "unit_price": 300}]
# By hand, both without IP phone licence 96:
# Today: 3200 + 1450 + 2 × 300 = 5250.00; 5 % off: 262.50; 18 % of 4987.50: 897.75; 5885.25.
# +3 years: 3200 + 1800 + 320.50 + 600 = 5920.50; 5 % off: 296.025 → 296.03; 18 % of 5624.47:
# 1012.4046 → 1012.40; 6636.87.
TOTALS = {"Today": Decimal("5885.25"), "+3 years": Decimal("6636.87")}

with tempfile.TemporaryDirectory() as tmp:
    os.chdir(tmp)
    project = {"format": "orvane-calc-sizing", "version": 7, "project": {"customer": "Lima"},
               "sites": [LIMA, AREQUIPA],
               "alternatives": [{"name": "Today"},
                                {"name": "+3 years", "sold": True, "sites": [LIMA, TRUJILLO]},
                                {"name": "=SUM(1)", "sites": [LIMA, HUGE]}],
               "quote": {"list_file": "prices.csv", "list_date": "2026-12-01",
                         "currency": "PEN", "discount": 5, "tax": 18, "items": ITEMS}}
    with open("lima.orvane.json", "w", encoding="utf-8") as f:
        json.dump(project, f)
    told = 'lima.orvane.json: field "alternatives[2].sites[0].trunk_calls": the traffic needs'

    status, out, err = run("--fit", "lima.orvane.json")
    doc = json.loads(out, parse_float=Decimal)
    check(status == 1 and err.count("\n") == 1 and err.startswith(told),
          f"json: {status} {err!r}")
    # The main output is the alternative shown, priced from the kept quote.
    check([s["site"] for s in doc["sites"]] == ["Lima", "Arequipa"], f"sites {doc['sites']}")
    check(doc["quote"]["currency"] == "PEN" and doc["quote"]["total"] == TOTALS["Today"],
          f"kept quote {doc['quote']}")
    alternatives = doc["alternatives"]
    check([(a["name"], a["sold"], a["shown"]) for a in alternatives] ==
          [("Today", False, True), ("+3 years", True, False), ("=SUM(1)", False, False)],
          f"alternatives {alternatives}")
    check(alternatives[0]["quote"] == doc["quote"] and alternatives[0]["project"] == doc["project"],
          "the one shown is the main output's")
    later = alternatives[1]
    check(later["quote"]["total"] == TOTALS["+3 years"] and
          later["quote"]["missing"] == ["IP phone licence 96"], f"+3 years {later['quote']}")
    check(later["project"]["hub"] == "Lima" and
          later["project"]["bill_of_materials"]["models"] == {"Gurin": 1, "Ivrel": 1},
          f"+3 years {later['project']}")
    check(alternatives[2]["project"] is None and alternatives[2]["quote"] is None,
          f"not sized {alternatives[2]}")

    # --prices replaces the kept prices, for every alternative alike.
    with open("other.csv", "w", encoding="utf-8") as f:
        f.write("item,unit_price\nIvrel,1000\n")
    status, out, err = run("--fit", "--prices", "other.csv", "lima.orvane.json")
    doc = json.loads(out, parse_float=Decimal)
    check(doc["quote"]["total"] == 1000 and doc["alternatives"][1]["quote"]["total"] == 1000,
          f"--prices: {doc['quote']['total']}")

    status, out, err = run("--fit", "--format", "summary", "--lang", "es", "lima.orvane.json")
    check("\nPresupuesto\n  Alternativa presupuestada: Today; vendida: +3 years\n" in out,
          "summary: the alternative quoted")
    tail = out[out.index("\nAlternativas\n"):]
    for line in ("  Today (los sitios de arriba)\n", "  +3 years (vendida)\n",
                 "    Total: 6636,87 PEN (sin 1 artículo)\n", "    sin dimensionar: "):
        check(line in tail, f"summary: {line!r} not in {tail!r}")

    status, out, err = run("--fit", "--format", "csv", "lima.orvane.json")
    check(status == 0 and "alternatives" not in out and err.count("\n") == 1 and
          "alternatives are written by --format json, text or summary" in err,
          f"csv: {status} {err!r}")

    status, out, err = run("--fit", "--xlsx", "lima.xlsx", "lima.orvane.json")
    check(status == 1 and err.count("\n") == 1 and err.startswith(told), f"xlsx: {err!r}")
    names, sheets = sheets_of("lima.xlsx")
    check(names == ["Sites", "Totals", "Quote", "Compare"], f"xlsx sheets {names}")
    quote = sheets["Quote"]
    check(any(cell == ("s", "Total") and quote.get(f"F{ref[1:]}", (0, 0))[1] == TOTALS["Today"]
              for ref, cell in quote.items() if ref[0] == "A"), "xlsx: the kept quote's total")
    compare = sheets["Compare"]
    check([compare.get(f"{c}1") for c in "ABCD"] ==
          [("s", "Compared"), ("s", "Today"), ("s", "+3 years (sold)"), ("s", "=SUM(1)")],
          f"compare headers {[compare.get(f'{c}1') for c in 'ABCDE']}")
    rows = {cell[1]: ref[1:] for ref, cell in compare.items() if ref[0] == "A"}
    price = rows.get("Price (PEN)")
    check(price is not None and compare[f"B{price}"] == ("n", TOTALS["Today"]) and
          compare[f"C{price}"] == ("n", TOTALS["+3 years"]), f"compare prices {rows}")
    without = rows.get("Items without a price")
    check(without is not None and compare[f"C{without}"] == ("s", "without 1 item"),
          "compare: the item a total leaves out")
    model = rows.get("Trujillo: Model")
    check(model is not None and compare[f"B{model}"] == ("s", "no such site") and
          compare[f"C{model}"][1].startswith("≠ "), f"compare: a difference marked {rows}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
