#!/usr/bin/env python3
"""--fit --prices: a hub and three branches priced by hand, the same figures from the JSON, the
text in both languages, the summary, the spreadsheet's Quote sheet, whose formulas are
evaluated here as a spreadsheet would, and the report's quote page; a project file's kept quote
and alternatives in its report; and the option's errors.
   quote_cli_test.py PROGRAM"""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile
from datetime import date
from decimal import Decimal, ROUND_HALF_UP

program = os.path.abspath(sys.argv[1])
env = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
failures = []


def run(*args):
    p = subprocess.run([program, *args], capture_output=True, env=env, timeout=60)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def pdf_words(path):
    p = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, timeout=60)
    return " ".join(p.stdout.decode("utf-8").split())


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

    # The report's quote page: the same figures as --fit's, after the project's page and
    # before the sites' pages.
    status, out, err = run("--report", "quote.pdf", *terms, "lima.csv")
    text = pdf_words("quote.pdf")
    check(status == 0 and out == "" and err == "", f"report: {status} {err!r}")
    for words in (f"Prices from the list of {date.today().isoformat()}, 9 items",
                  "Elvar TR-EL Elvar base unit 1 PEN 1,450.00 PEN 1,450.00 1",
                  "IP phone licence 96", "no price in the list",
                  "Subtotal: PEN 19,648.50 Discount (7.5 %): −PEN 1,473.64 "
                  "Tax (18 %): PEN 3,271.47 Total: PEN 21,446.33 (without 1 item)"):
        check(words in text, f"report: {words!r} not in {text!r}")
    check(text.index("Sites Site") < text.index("Prices from") < text.index("Site: Lima"),
          "report: the quote page between the project's page and the sites' pages")

    # A project file's kept quote prices its report without --prices, in the pages'
    # language; its alternatives are compared, the one sold named. Only the reseller's own
    # lines are priced: 2 sites × 300 + 500 = 1100.00, 5 % off 55.00, 18 % of 1045.00 188.10.
    def site(name, role, ip, wan, margin):
        sizing = {"format": "orvane-calc-sizing", "version": 3, "model": "Elvar",
                  "request": {"requirement": {"ip_phones": ip, "trunk_calls": 4,
                                              "wan_calls": wan},
                              "margin_percent": margin, "site": name}}
        return {"role": role, **({"breakout_share": 0.5} if role == "branch" else {}),
                "sizing": sizing}
    today = [site("Lima", "hub", 100, 8, 0), site("Cusco", "branch", 10, 2, 0)]
    twice = [site("Lima", "hub", 100, 8, 100), site("Cusco", "branch", 10, 2, 100)]
    project = {"format": "orvane-calc-sizing", "version": 7,
               "project": {"customer": "Lima SA"}, "sites": today,
               "alternatives": [{"name": "Today", "sold": True},
                                {"name": "Twice", "sites": twice}],
               "quote": {"list_file": "gone.csv", "list_date": "2026-12-01", "currency": "EUR",
                         "discount": 5, "tax": 18,
                         "items": [{"item": "Installation", "per": "site", "unit_price": 300},
                                   {"item": "Project management", "per": "project",
                                    "unit_price": 500}]}}
    with open("lima.orvane.json", "w", encoding="utf-8") as f:
        json.dump(project, f)
    for lang, words in (
            ("en", ("Prices from the list of 2026-12-01, 2 items",
                    "Alternative quoted: Today (sold)",
                    "Subtotal: EUR 1,100.00 Discount (5 %): −EUR 55.00 Tax (18 %): EUR 188.10 "
                    "Total: EUR 1,233.10 (without", "Alternatives side by side",
                    "Twice", "≠ differs from the first alternative")),
            ("es", ("Precios de la lista del 2026-12-01, 2 artículos",
                    "Alternativa presupuestada: Today (vendida)",
                    "Total: 1233,10 EUR (sin", "Alternativas lado a lado"))):
        status, out, err = run("--report", "kept.pdf", "--lang", lang, "lima.orvane.json")
        text = pdf_words("kept.pdf")
        check(status == 0 and err == "", f"report of a kept quote ({lang}): {status} {err!r}")
        for w in words:
            check(w in text, f"report of a kept quote ({lang}): {w!r} not in {text!r}")
    # --prices takes the place of the kept quote.
    status, out, err = run("--report", "kept.pdf", *terms, "lima.orvane.json")
    text = pdf_words("kept.pdf")
    check(status == 0 and "9 items" in text and "2026-12-01" not in text,
          f"--prices over a kept quote: {status} {err!r}")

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
            (["--calls", "--prices", "prices.csv", "lima.csv"], "--prices goes with")):
        status, out, err = run(*args)
        check(status == 2 and message in err and out == "", f"{args}: {status} {err!r}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
