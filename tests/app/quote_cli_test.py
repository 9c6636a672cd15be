#!/usr/bin/env python3
"""--fit --prices: a hub and three branches priced by hand, the same figures from the JSON, the
text in both languages, the summary and the spreadsheet's Quote sheet, whose formulas are
evaluated here as a spreadsheet would; and the option's errors.
   quote_cli_test.py PROGRAM"""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile
from decimal import Decimal, ROUND_HALF_UP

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
    """{sheet name: {cell: (kind, value, formula)}}: "s" text, "n" number, "f" formula."""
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
                    cells[c.get("r")] = ("f", Decimal(v.text), f.text)
                elif c.get("t") == "s":
                    cells[c.get("r")] = ("s", shared[int(v.text)], None)
                elif c.get("t") == "inlineStr":
                    cells[c.get("r")] = ("s", "".join(c.find("m:is", NS).itertext()), None)
                elif c.get("t") is None and v is not None:
                    cells[c.get("r")] = ("n", Decimal(v.text), None)
            sheets[name] = cells
    return names, sheets


def evaluate(formula, cells):
    """A Quote sheet formula as a spreadsheet computes it (products, SUM of a column skipping
    text, ROUND half away from zero), in decimal arithmetic."""
    def number(ref):
        kind, value, f = cells.get(ref, ("n", Decimal(0), None))
        return evaluate(f, cells) if kind == "f" else value

    def total(m):
        col, first, last = m.group(1), int(m.group(2)), int(m.group(4))
        return str(sum((number(f"{col}{r}") for r in range(first, last + 1)
                        if cells.get(f"{col}{r}", ("s",))[0] != "s"), Decimal(0)))
    text = re.sub(r"SUM\(([A-Z])(\d+):([A-Z])(\d+)\)", total, formula)
    text = re.sub(r"\b([A-Z]\d+)\b", lambda m: f"D('{number(m.group(1))}')", text)
    text = text.replace("ROUND(", "R(")
    return eval(text, {"D": Decimal,
                       "R": lambda x, n: x.quantize(Decimal(1).scaleb(-n), ROUND_HALF_UP)})


with tempfile.TemporaryDirectory() as tmp:
    os.chdir(tmp)
    with open("lima.csv", "w", encoding="utf-8") as f:
        f.write("site,role,breakout_share,ip_phones,analog_phones,trunk_calls,wan_calls\n"
                "Lima,hub,,100,2,4,8\n"        # Ivrel with IP phone licence 96
                "Arequipa,branch,0.5,20,2,4,4\n"  # Elvar
                "Cusco,branch,0.5,10,0,2,2\n"     # Brenic with IP phone licence 8
                "Trujillo,branch,0.5,40,6,4,4\n")  # Gurin with IP phone licence 32
    with open("prices.csv", "w", encoding="utf-8") as f:
        f.write("currency,PEN\n"
                "item,part_number,description,unit_price,per\n"
                "Brenic,TR-BR,,900,\n"
                "Elvar,TR-EL,Elvar base unit,\"1.450,00\",\n"
                "Gurin,TR-GU,,1800,\n"
                "Ivrel,TR-IV,,3200.00,\n"
                "IP phone licence 8,LIC-IP8,,95,\n"
                "IP phone licence 32,LIC-IP32,,320.50,\n"
                "Installation,SRV-INST,On-site installation,300,site\n"
                "Desk phone,PH-1,,\"59,90\",ip_phone\n"
                "Project management,\"=HYPERLINK(\"\"x\"\")\",,500,project\n")
    # By hand: 900 + 1450 + 1800 + 3200 + 95 + 320.50 + 4 × 300 + 170 × 59.90 (10183) + 500
    # = 19648.50; 7.5 % off: 1473.6375 → 1473.64; 18 % of 18174.86: 3271.4748 → 3271.47;
    # total 21446.33, without IP phone licence 96.
    lines = [("Brenic", 1, "900.00"), ("Elvar", 1, "1450.00"), ("Gurin", 1, "1800.00"),
             ("Ivrel", 1, "3200.00"), ("IP phone licence 8", 1, "95.00"),
             ("IP phone licence 32", 1, "320.50"), ("IP phone licence 96", 1, None),
             ("Installation", 4, "1200.00"), ("Desk phone", 170, "10183.00"),
             ("Project management", 1, "500.00")]
    sums = {"subtotal": "19648.50", "discount": "1473.64", "tax": "3271.47", "total": "21446.33"}
    terms = ("--prices", "prices.csv", "--discount", "7.5", "--tax", "18%")

    status, out, err = run("--fit", *terms, "lima.csv")
    check(status == 0 and err == "", f"json: {status} {err!r}")
    quote = json.loads(out, parse_float=Decimal)["quote"]
    check(quote["currency"] == "PEN", f"currency {quote['currency']}")
    got = [(l["item"], l["quantity"], None if l["amount"] is None else str(l["amount"]))
           for l in quote["lines"]]
    check(got == lines, f"json lines {got}")
    check({k: str(quote[k]) for k in sums} == sums, f"json sums {quote}")
    check(quote["discount_percent"] == Decimal("7.5") and quote["tax_percent"] == 18,
          f"json percentages {quote}")
    check(quote["missing"] == ["IP phone licence 96"] and quote["sites_not_quoted"] == 0,
          f"json missing {quote['missing']}")
    check(quote["lines"][0]["sites"] == 1 and quote["lines"][-1]["sites"] == 4,
          "json: the sites a line is for")

    status, out, err = run("--fit", "--format", "text", *terms, "lima.csv")
    tail = out[out.index("\nQuote\n"):]
    for line in ("  Elvar (TR-EL): 1 × PEN 1,450.00 = PEN 1,450.00\n",
                 "  Desk phone (PH-1): 170 × PEN 59.90 = PEN 10,183.00\n",
                 "  IP phone licence 96: no price in the list\n",
                 "  Subtotal: PEN 19,648.50\n  Discount (7.5 %): −PEN 1,473.64\n"
                 "  Tax (18 %): PEN 3,271.47\n  Total: PEN 21,446.33 (without 1 item)\n"):
        check(line in tail, f"text: {line!r} not in {tail!r}")
    status, out, err = run("--fit", "--format", "summary", "--lang", "es", *terms, "lima.csv")
    tail = out[out.index("\nPresupuesto\n"):]
    for line in ("  Licencia de teléfonos IP 96: sin precio en la lista\n",
                 "  Subtotal: 19.648,50 PEN\n  Descuento (7,5 %): −1473,64 PEN\n"
                 "  Impuesto (18 %): 3271,47 PEN\n  Total: 21.446,33 PEN (sin 1 artículo)\n"):
        check(line in tail, f"summary es: {line!r} not in {tail!r}")

    status, out, err = run("--fit", "--xlsx", "quote.xlsx", *terms, "lima.csv")
    check(status == 0 and out == "" and err == "", f"xlsx: {status} {out!r} {err!r}")
    names, sheets = sheets_of("quote.xlsx")
    check(names == ["Sites", "Totals", "Quote"], f"xlsx sheets {names}")
    cells = sheets["Quote"]
    check(cells["E1"][1] == "Unit price (PEN)", f"xlsx heading {cells.get('E1')}")
    rows = {cells[f"A{r}"][1]: r for r in range(2, 40) if f"A{r}" in cells}
    for item, quantity, amount in lines:
        r = rows[item]
        check(cells[f"D{r}"][1] == quantity, f"xlsx quantity of {item}: {cells.get(f'D{r}')}")
        if amount is None:
            check(cells[f"F{r}"] == ("s", "no price in the list", None), f"xlsx {item} unpriced")
        else:
            check(cells[f"F{r}"][2] == f"D{r}*E{r}", f"xlsx {item}: {cells[f'F{r}']}")
            check(evaluate(cells[f"F{r}"][2], cells) == Decimal(amount) == cells[f"F{r}"][1],
                  f"xlsx {item}: {cells[f'F{r}']}")
    check(cells[f"B{rows['Project management']}"][0] == "s", "xlsx: a part number stays text")
    for label, key in (("Subtotal", "subtotal"), ("Discount (%)", "discount"),
                       ("Tax (%)", "tax"), ("Total", "total")):
        kind, value, formula = cells[f"F{rows[label]}"]
        check(kind == "f" and evaluate(formula, cells) == Decimal(sums[key]) == value,
              f"xlsx {label}: {formula} gives {evaluate(formula, cells)}, written {value}")
    check(cells[f"G{rows['Total']}"][1] == "without 1 item", "xlsx: the total's missing item")
    # Edited in the spreadsheet, a price moves the total: the totals are the sheet's own.
    cells[f"E{rows['Desk phone']}"] = ("n", Decimal("49.90"), None)
    check(evaluate(cells[f"F{rows['Total']}"][2], cells) != Decimal(sums["total"]),
          "xlsx: the total follows the prices")

    # A bad row is told and left out; the other prices stand, the run says it.
    with open("bad.csv", "w", encoding="utf-8") as f:
        f.write("item,unit_price\nElvar,-1\nGurin,1800\n")
    status, out, err = run("--fit", "--prices", "bad.csv", "lima.csv")
    check(status == 1 and err == 'bad.csv:2:2: column "unit_price": "-1": a price is never '
          'negative; the row is left out\n', f"bad row: {status} {err!r}")
    quote = json.loads(out)["quote"]
    check("Elvar" in quote["missing"] and "Gurin" not in quote["missing"], f"bad row: {quote}")
    status, out, err = run("--fit", "--prices", "none.csv", "lima.csv")
    check(status == 1 and err.startswith("none.csv: cannot be read"), f"no list: {err!r}")
    check(json.loads(out)["quote"]["total"] == 0, "no list: nothing priced, all missing")

    for args, message in (
            (["--fit", "--discount", "5", "lima.csv"], "--discount goes with --prices"),
            (["--fit", "--prices", "prices.csv", "--discount", "120", "lima.csv"],
             '--discount: "120" is not a percentage from 0 to 100'),
            (["--fit", "--prices", "prices.csv", "--tax", "1.234", "lima.csv"],
             '--tax: "1.234" is not a percentage'),
            (["--fit", "--prices", "prices.csv", "--format", "csv", "lima.csv"],
             "--prices goes with --format json, text or summary"),
            (["--report", "out.pdf", "--prices", "prices.csv", "lima.csv"],
             "--prices goes with --fit")):
        status, out, err = run(*args)
        check(status == 2 and message in err and out == "", f"{args}: {status} {err!r}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
