#!/usr/bin/env python3
"""The command line as scripts use it, with no display at all: exit statuses, one line on
stderr per bad input, the other sites still written, and the JSON the manual page documents.
   cli_test.py PROGRAM"""
import json
import re
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
import zipfile

program = os.path.abspath(sys.argv[1])
env = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
failures = []


def run(*args, stdin=None, preexec_fn=None):
    p = subprocess.run([program, *args], input=stdin, capture_output=True, env=env, timeout=60,
                       preexec_fn=preexec_fn)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def pdf_text(path):
    return subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True).stdout


def pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    found = re.search(r"^Pages: +(\d+)$", info, re.M)
    return int(found.group(1)) if found else -1


def peak_rss_kb(*args):
    """Runs the program and returns its exit status and its own peak resident set size."""
    p = subprocess.Popen([program, *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         env=env)
    _, status, usage = os.wait4(p.pid, 0)
    return os.waitstatus_to_exitcode(status), usage.ru_maxrss


def small_files():
    """A disk that is full after 64 KB: writes beyond it fail (EFBIG) instead of killing."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (64 * 1024, 64 * 1024))


SHEET_NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}


def workbook(path):
    """An xlsx read back: {sheet name: {cell reference: (kind, value, formula)}}, kind "s"
    (text), "n" (number), "b" (true or false) or "f" (formula, value its cached result)."""
    with zipfile.ZipFile(path) as z:
        names = [s.get("name") for s in
                 ET.fromstring(z.read("xl/workbook.xml")).iterfind(".//m:sheet", SHEET_NS)]
        shared = [] if "xl/sharedStrings.xml" not in z.namelist() else [
            "".join(si.itertext()) for si in
            ET.fromstring(z.read("xl/sharedStrings.xml")).iterfind("m:si", SHEET_NS)]
        sheets = {}
        for i, name in enumerate(names, 1):
            cells = {}
            root = ET.fromstring(z.read(f"xl/worksheets/sheet{i}.xml"))
            for c in root.iterfind(".//m:c", SHEET_NS):
                f = c.find("m:f", SHEET_NS)
                v = c.find("m:v", SHEET_NS)
                if f is not None:
                    cells[c.get("r")] = ("f", float(v.text), f.text)
                elif c.get("t") == "inlineStr":
                    cells[c.get("r")] = ("s", "".join(c.find("m:is", SHEET_NS).itertext()), None)
                elif c.get("t") == "s":
                    cells[c.get("r")] = ("s", shared[int(v.text)], None)
                elif c.get("t") == "b":
                    cells[c.get("r")] = ("b", v.text == "1", None)
                elif c.get("t") is None:
                    cells[c.get("r")] = ("n", float(v.text), None)
                else:
                    cells[c.get("r")] = (c.get("t"), v.text if v is not None else None, None)
            sheets[name] = cells
    return names, sheets


def marked_as_text(path, sheet, ref):
    """Whether a cell of an xlsx carries a style that keeps it text when edited: the quote
    prefix (a typed apostrophe) or the text number format (@, number format 49)."""
    with zipfile.ZipFile(path) as z:
        root = ET.fromstring(z.read(f"xl/worksheets/sheet{sheet}.xml"))
        cell = next(c for c in root.iterfind(".//m:c", SHEET_NS) if c.get("r") == ref)
        xfs = ET.fromstring(z.read("xl/styles.xml")).find("m:cellXfs", SHEET_NS)
        xf = list(xfs)[int(cell.get("s", "0"))]
        return xf.get("quotePrefix") == "1" or xf.get("numFmtId") == "49"


def evaluate(formula, sheets, own):
    """The value of one of the totals' formulas over the sheets as read (ROWS, COUNTA and
    COUNTIF of a column range by a cell of the totals' sheet or FALSE): what a spreadsheet
    computes, to set beside the value the program wrote."""
    m = re.fullmatch(r"(ROWS|COUNTA|COUNTIF)\('([^']+)'!\$([A-Z]+)\$(\d+):\$([A-Z]+)\$(\d+)"
                     r"(?:,(FALSE|[A-Z]+\d+))?\)", formula)
    if not m:
        return None
    function, sheet, col, first, col2, last, criterion = m.groups()
    refs = [f"{col}{r}" for r in range(int(first), int(last) + 1)]
    if function == "ROWS":
        return len(refs)
    values = [sheets[sheet][r][1] for r in refs if r in sheets[sheet]]
    if function == "COUNTA":
        return len(values)
    wanted = False if criterion == "FALSE" else own[criterion][1]
    return sum(1 for v in values if type(v) is type(wanted) and v == wanted)


def check(condition, what):
    if not condition:
        failures.append(what)


with tempfile.TemporaryDirectory() as tmp:
    os.chdir(tmp)
    with open("sites.csv", "w", encoding="utf-8") as f:
        f.write("site,ip_phones,aa,trunk_calls,wan_calls,aa_calls,users,erlangs_per_user,"
                "trunk_share\n"
                "At max,8,5,1,5,5,,,\n"
                "Bad,8,5,-2,5,5,,,\n"
                "Office,25,0,,,0,25,0.15,0.7\n")
    with open("hq.orvane.json", "w", encoding="utf-8") as f:
        f.write('{"format": "orvane-calc-sizing", "version": 1, "model": "Ivrel", "language": "es",'
                ' "request": {"requirement": {"ip_phones": 150, "analog_phones": 4,'
                ' "trunk_calls": 24}, "margin_percent": 25, "site": "Casa matriz"}}')

    status, out, err = run("--fit", "sites.csv", "hq.orvane.json")
    check(status == 1, f"a bad row: exit {status}, expected 1")
    check(err == 'sites.csv:3:4: column "trunk_calls": "-2" is not a whole number of 0 or more\n',
          f"a bad row: stderr {err!r}")
    doc = json.loads(out)
    check(doc["format"] == "orvane-calc-fit" and doc["version"] == 1, "format and version")
    names = [s["site"] for s in doc["sites"]]
    check(names == ["At max", "Office", "Casa matriz"], f"sites {names}")
    at_max = doc["sites"][0]
    check(at_max["smallest"] == "Avlo", f"at max: smallest {at_max['smallest']}")
    check([m["model"] for m in at_max["models"]] ==
          ["Avlo", "Brenic", "Casko", "Dremi", "Elvar", "Fosk", "Gurin", "Hadel", "Ivrel"],
          "nine models in catalogue order")
    office = doc["sites"][1]["requirement"]
    check(office["trunk_calls"] == 8 and office["wan_calls"] == 5,
          f"office calls from traffic: {office}")
    hq = doc["sites"][2]
    check(hq["margin_percent"] == 25 and "fits_with_margin" in hq["models"][0],
          "a sizing file's own margin applies")
    check(hq["requirement"]["ip_phones"] == 150, "the file's requirement is the site")

    status, out, err = run("--fit", "--format", "csv", "--margin", "10", "hq.orvane.json")
    rows = out.strip().split("\r\n")
    check(status == 0 and err == "" and len(rows) == 10, f"csv: exit {status}, {len(rows)} rows")
    check(rows[0].split(",")[14:17] == ["fits", "margin_percent", "fits_with_margin"], rows[0])

    status, out, err = run("--fit", "--format", "text", "-", stdin=b"site,aa\nStdin,1\n")
    check(status == 0 and out.startswith("Site: Stdin\n"), f"text from stdin: {status} {out!r}")

    # Fifty sites, some beyond every model: one line each, then the totals, which add up.
    with open("fifty.csv", "w", encoding="utf-8") as f:
        f.write("site,ip_phones,trunk_calls,recording_sessions\n" +
                "".join(f"Branch {i},{(i * 37) % 150 if i % 10 else 5000},{i % 20},{i % 3}\n"
                        for i in range(50)))
    status, out, err = run("--fit", "--format", "summary", "--margin", "25", "fifty.csv")
    lines = out.rstrip("\n").split("\n")
    check(status == 0 and err == "", f"summary: {status} {err!r}")
    check(all(lines[i].startswith(f"Branch {i}: ") for i in range(50)), f"summary: {lines[:3]}")
    check(len(lines) <= 50 + 12 and lines[50] == "" and
          lines[51] == "Totals (50 sites), by recommended model:", f"summary: {lines[50:]}")
    totals = dict(line.strip().rsplit(": ", 1) for line in lines[52:])
    check(sum(int(n) for n in totals.values()) == 50 and int(totals.get("no model carries it", 0)) >= 5,
          f"summary totals: {totals}")
    status, js, _ = run("--fit", "--margin", "25", "fifty.csv")
    recommended = [s["recommended"]["model"] for s in json.loads(js)["sites"]]
    for model, n in totals.items():
        want = recommended.count(None if model == "no model carries it" else model)
        check(int(n) == want, f"summary total of {model}: {n}, the JSON says {want}")
    for i, line in enumerate(lines[:50]):
        model = recommended[i]
        check(line.startswith(f"Branch {i}: {model} ") if model else
              f"Branch {i}: No model carries it. " in line, f"summary line {i}: {line!r}")

    status, out, err = run("--fit", "--format", "summary", "--lang", "es", "fifty.csv")
    check(status == 0 and "Branch 0: Ningún modelo lo admite. El más cercano es " in out and
          "Totales (50 sitios), por modelo recomendado:" in out, f"summary in Spanish: {out[:200]!r}")
    status, out, err = run("--fit", "--format", "text", "--lang", "es", "--margin", "25",
                           "sites.csv")
    check("Sitio: Office\n" in out and "Hora cargada: 25 usuarios de 0,15 E cada uno" in out and
          "Requisitos: 25 teléfonos IP (32 con +25 %)" in out, f"text in Spanish: {out!r}")

    status, out, err = run("--fit", "--format", "summary-csv", "--margin", "25", "fifty.csv")
    rows = out.split("\r\n")
    check(status == 0 and len(rows) == 52 and rows[-1] == "" and
          rows[0].startswith("site,margin_percent,fits,fits_with_margin,recommended,") and
          rows[1].startswith("Branch 0,25,false,false,,"), f"summary-csv: {rows[:2]}")

    for args, what in ((["--fit"], "no file"), (["--fit", "--format", "xml", "sites.csv"], "format"),
                       (["--fit", "--margin", "x", "sites.csv"], "margin"),
                       (["--fit", "--format", "text", "--lang", "fr", "sites.csv"], "lang"),
                       (["--fit", "--lang", "es", "sites.csv"], "lang for JSON"),
                       (["--report", "o.pdf", "--format", "text", "sites.csv"], "report format"),
                       (["--fit", "--bogus", "sites.csv"], "unknown option"),
                       (["--fit", "--report", "o.pdf", "sites.csv"], "both"),
                       (["--margin", "5", "sites.csv"], "margin without --fit")):
        status, out, err = run(*args)
        check(status == 2 and err.count("\n") == 1 and "--help" in err,
              f"usage error ({what}): exit {status}, stderr {err!r}")

    status, out, err = run("--fit", "missing.csv")
    check(status == 1 and err == "missing.csv: cannot be read: No such file or directory\n",
          f"missing file: {status} {err!r}")

    status, out, _ = run("--version")
    check(status == 0 and out.startswith("Orvane_Calc "), f"--version: {status} {out!r}")
    status, out, _ = run("--help")
    check(status == 0 and out.startswith("Usage: Orvane_Calc [options] FILE...") and
          "--fit" in out and "--report" in out, f"--help: {status}")

    # The report draws offscreen: it runs without a display too, one page a site read (the
    # bad row is told and left out), its text searchable.
    status, out, err = run("--report", "out.pdf", "sites.csv", "hq.orvane.json")
    check(status == 1 and "display" not in err and err.count("\n") == 1,
          f"--report without a display: {status} {err!r}")
    info = subprocess.run(["pdfinfo", "out.pdf"], capture_output=True, text=True).stdout
    check(re.search(r"^Pages: +3$", info, re.M) is not None, f"--report pages: {info!r}")
    text = subprocess.run(["pdftotext", "out.pdf", "-"], capture_output=True, text=True).stdout
    check("Casa matriz" in text and "Ivrel" in text and "Office" in text,
          f"--report text: {text[:300]!r}")
    # Each page in its site's language: the sizing file's own, English for the CSV rows.
    check("Sitio: Casa matriz" in text and "Site: Office" in text,
          f"--report languages: {text!r}")

    # A CSV site sized from its traffic keeps the busy hour on its page, as its summary and
    # --format text say it.
    with open("traffic.csv", "w", encoding="utf-8") as f:
        f.write("site,ip_phones,users,erlangs_per_user,trunk_share\nOffice,25,25,0.15,0.7\n")
    status, out, err = run("--report", "traffic.pdf", "traffic.csv")
    text = " ".join(pdf_text("traffic.pdf").split())
    check(status == 0 and "Busy hour: 25 users at 0.15 E each" in text,
          f"--report of a site sized from traffic: {status} {err!r} {text[:400]!r}")

    # --report takes --margin as --fit does: the page names the model that carries the grown
    # requirement first; --lang sets the language of CSV sites' pages.
    with open("growing.csv", "w", encoding="utf-8") as f:
        f.write("site,ip_phones,trunk_calls,recording_sessions\nGrowing,60,4,4\n")
    _, js, _ = run("--fit", "--margin", "200", "growing.csv")
    grown_model = json.loads(js)["sites"][0]["recommended"]["model"]
    _, js, _ = run("--fit", "growing.csv")
    today_model = json.loads(js)["sites"][0]["recommended"]["model"]
    for margin, lang, model, words in (("200", "en", grown_model, "Site: Growing"),
                                       ("0", "es", today_model, "Sitio: Growing")):
        status, out, err = run("--report", "growing.pdf", "--margin", margin, "--lang", lang,
                               "growing.csv")
        text = pdf_text("growing.pdf")
        found = re.search(r"Avlo|Brenic|Casko|Dremi|Elvar|Fosk|Gurin|Hadel|Ivrel", text)
        check(status == 0 and words in text and found and found.group(0) == model,
              f"--report --margin {margin} --lang {lang}: {status} {err!r}, first model "
              f"{found and found.group(0)}, expected {model}: {text[:300]!r}")
    check(grown_model != today_model, f"growing: {grown_model} at +200 % and today")

    # A sizing file's page sells the sizing's configuration: the one chosen for it (Gurin,
    # where the user chose it), else the answer's (Ivrel comes nearest), never the form's.
    for chosen, model in (('', "Ivrel"),
                          (', "chosen": {"model": "Gurin", "keys": {}, "external_memory_mb": 0}',
                           "Gurin")):
        with open("kept.orvane.json", "w", encoding="utf-8") as f:
            f.write('{"format": "orvane-calc-sizing", "version": 3, "model": "Gurin",'
                    ' "choices": {"ip_phones": 10}, "request": {"requirement": {"ip_phones": 150,'
                    ' "analog_phones": 4, "trunk_calls": 24}, "site": "Kept"' + chosen + '}}')
        status, out, err = run("--report", "kept.pdf", "kept.orvane.json")
        text = subprocess.run(["pdftotext", "kept.pdf", "-"], capture_output=True,
                              text=True).stdout
        check(status == 0 and f"Capacities of {model}" in text and "form" not in text,
              f"--report of a kept sizing: {status} {err!r} {text[:300]!r}")

    # Calls a file says come from its traffic follow it, as in the window: 25 users at 0.15 E,
    # 70 % on the trunk, need 8 trunk calls whatever number the file kept.
    with open("derived.orvane.json", "w", encoding="utf-8") as f:
        f.write('{"format": "orvane-calc-sizing", "version": 3, "model": "Elvar", "request":'
                ' {"requirement": {"ip_phones": 25, "trunk_calls": 7}, "traffic": {"users": 25,'
                ' "erlangs_per_user": 0.15, "trunk_share": 0.7}, "calls_from": {"trunk":'
                ' "traffic"}}}')
    status, out, err = run("--fit", "--format", "text", "derived.orvane.json")
    check(status == 0 and "8 trunk calls" in out, f"derived calls follow: {status} {out!r}")

    # --report never destroys: an output that is an input under another name, a device behind a
    # link, a FIFO, a directory or no .pdf name is refused before anything is written; an
    # existing PDF is replaced whole, and left whole when the new one cannot be finished.
    old_pdf = open("kept.pdf", "rb").read()
    os.symlink("/dev/null", "null.pdf")
    os.mkfifo("fifo.pdf")
    os.mkdir("dir.pdf")
    os.symlink("kept.orvane.json", "alias.pdf")
    os.link("sites.csv", "hard.pdf")
    with open("many.csv", "w", encoding="utf-8") as f:
        f.write("site,ip_phones\n" + "".join(f"Site {i},{i % 90}\n" for i in range(60)))
    # (arguments, exit status, words in the one line on stderr, file and what it holds after)
    for args, want_status, words, path, after in (
            (["null.pdf", "sites.csv"], 1, "null.pdf: not written: it is a character device",
             "null.pdf", "link"),
            (["fifo.pdf", "sites.csv"], 1, "fifo.pdf: not written: it is a FIFO", "fifo.pdf",
             "fifo"),
            (["dir.pdf", "sites.csv"], 1, "dir.pdf: not written: it is a directory", "dir.pdf",
             "dir"),
            (["alias.pdf", "kept.orvane.json"], 1,
             "alias.pdf: not written: it is the input file kept.orvane.json", "kept.orvane.json",
             "json"),
            (["./hard.pdf", "sites.csv"], 1, "./hard.pdf: not written: it is the input file",
             "sites.csv", "csv"),
            (["kept.pdf", "./kept.pdf"], 1, "kept.pdf: not written: it is the input file",
             "kept.pdf", "old"),
            (["hq.orvane.json", "sites.csv"], 2, "does not end in .pdf", "hq.orvane.json",
             "json"),
            (["sites.csv", "sites.csv"], 2, "does not end in .pdf", "sites.csv", "csv"),
            (["KEPT.PDF", "hq.orvane.json"], 0, "", "KEPT.PDF", "1 page"),
            (["kept.pdf", "hq.orvane.json"], 0, "", "kept.pdf", "1 page"),
            (["kept.pdf", "missing.csv"], 1, "kept.pdf: not written: no site to report",
             "kept.pdf", "1 page"),
    ):
        status, out, err = run("--report", *args)
        what = f"--report {' '.join(args)}"
        lines = 0 if want_status == 0 else 2 if "missing" in what else 1
        check(status == want_status and err.count("\n") == lines and words in err,
              f"{what}: exit {status}, stderr {err!r}")
        if after == "link":
            ok = os.readlink(path) == "/dev/null"
        elif after == "fifo":
            ok = os.path.exists(path) and not os.path.isfile(path)
        elif after == "dir":
            ok = os.listdir(path) == []
        elif after == "json":
            ok = open(path, encoding="utf-8").read().startswith("{")
        elif after == "csv":
            ok = open(path, encoding="utf-8").read().startswith("site,")
        elif after == "old":
            ok = open(path, "rb").read() == old_pdf
        else:
            ok = pages(path) == int(after.split()[0])
        check(ok, f"{what}: {path} afterwards is not {after}")
    with open("kept.pdf", "rb") as f:
        p = subprocess.run([program, "--report", "kept.pdf", "-"], stdin=f, capture_output=True,
                           env=env, timeout=60)
    check(p.returncode == 1 and b"kept.pdf: not written: it is the standard input" in p.stderr,
          f"--report kept.pdf - < kept.pdf: {p.returncode} {p.stderr!r}")
    check(not [n for n in os.listdir(".") if ".pdf." in n.lower()],
          f"temporary files left: {os.listdir('.')}")

    # A disk that fills while the report is written: the old PDF stays whole, and the message
    # says why in words.
    before = open("kept.pdf", "rb").read()
    status, out, err = run("--report", "kept.pdf", "many.csv", preexec_fn=small_files)
    check(status == 1 and err.startswith("Orvane_Calc: kept.pdf: not written: ") and
          "too large" in err.lower(), f"full disk: {status} {err!r}")
    check(open("kept.pdf", "rb").read() == before, "full disk: the old PDF changed")
    status, out, err = run("--report", "kept.pdf", "many.csv")
    check(status == 0 and pages("kept.pdf") == 60, f"60 sites: {status} {err!r}")

    # File names that Qt takes for its own options are the program's: after "--" a file, before
    # it a usage error, never Qt's "platform plugin" abort.
    with open("-platform", "w", encoding="utf-8") as f:
        f.write("site,ip_phones\nDash,4\n")
    status, out, err = run("--report", "dash.pdf", "--", "-platform")
    check(status == 0 and "Site: Dash" in pdf_text("dash.pdf"), f"-platform file: {status} {err!r}")
    status, out, err = run("--report", "dash.pdf", "--", "-platform", "-style")
    check(status == 1 and err == "-style: cannot be read: No such file or directory\n",
          f"-style missing: {status} {err!r}")
    status, out, err = run("--report", "dash.pdf", "-platform")
    check(status == 2 and "plugin" not in err, f"-platform as option: {status} {err!r}")

    # A site name with terminal escapes and line breaks stays one line, shown escaped, in the
    # PDF and on stderr; the notes keep their lines inside their own box.
    hostile = "Evil\x1b[2J\nSite: forged\r"
    with open("evil.orvane.json", "w", encoding="utf-8") as f:
        json.dump({"format": "orvane-calc-sizing", "version": 1, "model": "Avlo",
                   "request": {"site": hostile, "notes": "first\nsecond\x07"}}, f)
    status, out, err = run("--report", "evil.pdf", "evil.orvane.json")
    text = pdf_text("evil.pdf")
    check(status == 0 and "Site: Evil\\x1b[2J\\nSite: forged\\r" in text and
          "\x1b" not in text and "\nSite: forged" not in text,
          f"escaped site in the PDF: {status} {err!r} {text[:400]!r}")
    check("Notes: first\nsecond\\x07" in text, f"notes in the PDF: {text[:400]!r}")
    evil_name = "bad\x1b[31m\nname.csv"
    status, out, err = run("--fit", evil_name)
    check(status == 1 and err.count("\n") == 1 and "\x1b" not in err and "\\x1b[31m\\nname" in err,
          f"escaped file name on stderr: {err!r}")
    status, out, err = run("--report", "out.pdf", "--bogus\x1b]0;x\x07")
    check(status == 2 and err.count("\n") == 1 and "\x1b" not in err and "\x07" not in err,
          f"escaped option on stderr: {err!r}")

    # The report streams: ten times the sites, about the same peak memory (it held ~30 KB a
    # site before). The sanitizers' allocator keeps freed memory for a while: not measured there.
    sanitized = "asan" in subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    if not sanitized:
        peaks = {}
        for n in (100, 1000):
            with open(f"s{n}.csv", "w", encoding="utf-8") as f:
                f.write("site,ip_phones,trunk_calls\n" +
                        "".join(f"Site {i},{i % 150},{i % 20}\n" for i in range(n)))
            status, peaks[n] = peak_rss_kb("--report", f"s{n}.pdf", f"s{n}.csv")
            check(status == 0 and pages(f"s{n}.pdf") == n, f"{n} sites: {status}")
        check(peaks[1000] < peaks[100] * 1.25, f"peak memory grows with the sites: {peaks} KB")
    # A branch on a 384 kbit/s uplink over IPsec gets its link's verdict, with what the
    # per-call figure counts; a bad link cell is one line and leaves the other sites.
    with open("links.csv", "w", encoding="utf-8") as f:
        f.write("site,ip_phones,wan_calls,codec,link,tunnel,uplink_kbps,voice_share\n"
                "Branch,10,6,g729,ethernet,ipsec-aes-cbc,384,\n"
                "Typo,10,2,g729,ethernet,ipsec-aes,384,\n"
                "Plain,10,2,,,,,\n")
    status, out, err = run("--fit", "links.csv")
    check(status == 1 and err == 'links.csv:3:6: column "tunnel": "ipsec-aes" is not one of '
          "none, gre, ipsec-3des, ipsec-aes-cbc, ipsec-aes-gcm, gre-ipsec-3des, "
          "gre-ipsec-aes-cbc, gre-ipsec-aes-gcm, wireguard\n", f"bad link cell: {status} {err!r}")
    sites = json.loads(out)["sites"]
    check([s["site"] for s in sites] == ["Branch", "Plain"], f"link sites {sites}")
    link = sites[0].get("link", {})
    check(link.get("per_call_kbps") == 55.2 and link.get("total_kbps_up") == 331.2 and
          link.get("calls_on_link") == 6 and link.get("calls_link_carries") == 5 and
          link.get("fits") is False and link.get("counts", "").startswith(
              "55.2 kbit/s each way: G.729, 20 ms, IPv4, IPsec ESP AES-CBC/SHA-1-96"),
          f"branch link: {link}")
    check("link" not in sites[1], "a site without link columns has no link")
    status, out, err = run("--fit", "--format", "text", "links.csv")
    check("  WAN link: misses by 43 kbit/s: 6 calls need 331 of 288 kbit/s; carries 5 calls"
          in out and "  Per call: 55.2 kbit/s each way: G.729" in out, f"link text: {out!r}")
    status, out, err = run("--fit", "--format", "csv", "links.csv")
    rows = out.strip().split("\r\n")
    check(rows[0].endswith(",link_fits,link_fits_with_margin,link_per_call_kbps,"
                           "link_calls_on_link,link_calls_link_carries,link_total_kbps_up,"
                           "link_total_kbps_down,link_short_kbps,link_counts,"
                           "link_needed_uplink_kbps,link_needed_downlink_kbps,"
                           "link_common_uplink_kbps,link_streams_that_fit,more_users,contact,"
                           "contact_phone") and
          ",false,,55.2,6,5,331.2,331.2,43.2," in rows[1] and
          ",441.6,441.6,512,ilbc/30:6 g729/30:7 g729/40:8,," in rows[1], f"link csv: {rows[:2]}")

    # A sizing file keeps its link; the command line judges it like a CSV row's.
    with open("branch.orvane.json", "w", encoding="utf-8") as f:
        f.write('{"format": "orvane-calc-sizing", "version": 2, "model": "Avlo",'
                ' "request": {"requirement": {"wan_calls": 3}, "site": "Linked",'
                ' "link": {"codec": "g711", "link": "atm-llc", "uplink_kbps": 384}}}')
    status, out, err = run("--fit", "branch.orvane.json")
    link = json.loads(out)["sites"][0].get("link", {}) if status == 0 else {}
    check(link.get("per_call_kbps") == 106.0 and link.get("calls_link_carries") == 2 and
          link.get("fits") is False, f"sizing file link: {status} {err!r} {link}")

    # Call records: 24 calls of 5 minutes in one clock hour are 2.0 E with three at once at
    # most; a WAN call and an internal one count on their own routes.
    with open("hour.csv", "w", encoding="utf-8") as f:
        f.write("start,duration,direction,route\n")
        for i in range(24):
            f.write(f"2024-10-07 10:{i * 137 // 60:02d}:{i * 137 % 60:02d},300,out,\n")
        f.write("2024-10-07 11:00:00,600,out,wan\n2024-10-07 12:00:00,60,internal,\n")
    status, out, err = run("--calls", "hour.csv")
    doc = json.loads(out)
    trunk = doc["routes"]["trunk"]
    check(status == 0 and err == "", f"calls: exit {status}, stderr {err!r}")
    check(doc["format"] == "orvane-calc-calls" and doc["records"] == 26 and doc["days"] == 1
          and doc["rejected"] == 0, f"calls: {doc['records']} records, {doc['days']} days")
    check(trunk["busiest_hour"] == "2024-10-07T10:00:00" and trunk["busiest_hour_erlangs"] == 2.0
          and trunk["time_consistent_hour"] == 10 and trunk["time_consistent_erlangs"] == 2.0,
          f"calls: trunk busy hour {trunk}")
    check(trunk["peak_simultaneous"] == 3 and trunk["peak_at"] == "2024-10-07T10:04:34",
          f"calls: trunk peak {trunk['peak_simultaneous']} at {trunk['peak_at']}")
    # Records know no users: the automatic choice is Erlang B, 2 E at 1 % take 7 channels.
    check(trunk["model"] == "erlang-b" and trunk["model_reason"] == "no_users"
          and trunk["channels"] == 7, f"calls: trunk channels {trunk}")
    check(doc["routes"]["wan"]["records"] == 1 and doc["routes"]["internal"]["records"] == 1
          and doc["routes"]["all"]["records"] == 26, "calls: routes")
    status, out, err = run("--calls", "--model", "poisson", "--gos", "2%", "--format", "csv",
                           "hour.csv")
    rows = out.strip().split("\r\n")
    check(status == 0 and len(rows) == 5 and rows[1].startswith("trunk,24,2024-10-07T10:00:00,")
          and rows[1].endswith(",poisson,picked,6"), f"calls csv: {rows}")
    status, out, err = run("--calls", "--format", "text", "hour.csv")
    check(status == 0 and "Most calls at once (measured): 3, first at 2024-10-07 10:04:34" in out,
          f"calls text: {out!r}")
    # In Spanish, worded as the window's call-records tab words it; internal calls get no
    # channel.
    status, out, err = run("--calls", "--format", "text", "--lang", "es", "hour.csv")
    check(status == 0 and "Máximo simultáneo (medido): 3, la primera vez el 2024-10-07 10:04:34"
          in out and "Troncal: 24 llamadas" in out, f"calls text es: {out!r}")
    status, out, err = run("--calls", "--lang", "es", "hour.csv")
    check(status == 2 and "--lang goes with --format text" in err, f"calls json --lang: {err!r}")

    # A month of working days from a spreadsheet in Spanish, one bad row among them: the row
    # is named, the others size the trunk.
    with open("month.csv", "w", encoding="utf-8") as f:
        f.write("Fecha;Hora;Duration;Route\n")
        day = 0
        for d in range(1, 31):
            if d % 7 in (0, 1):  # September 2024: the 7th, 14th ... are Saturdays
                continue
            day += 1
            for k in range(40):
                f.write(f"{d:02d}/09/2024;{9 + k % 8}:{k:02d}:00;{120 + k * 7},5;trunk\n")
        f.write("31/09/2024;10:00;60;trunk\n")
    status, out, err = run("--calls", "month.csv")
    doc = json.loads(out) if out else {}
    check(status == 1 and err.startswith("month.csv:") and err.count("\n") == 2
          and '"31/09/2024" is not a date and time' in err
          and "month.csv: dates read as day/month, as line 362 shows" in err,
          f"calls: bad row {status} {err!r}")
    check(doc.get("days") == day and doc.get("rejected") == 1
          and doc["routes"]["trunk"]["records"] == 40 * day, f"calls: month {doc.get('days')}")

    # The same month written month/day: read again in that order, and told; from a pipe it
    # cannot be read again, and stops asking for the order; given, it is read at once.
    with open("month.csv", encoding="utf-8") as f:
        lines = f.read().splitlines()
    mdy = "\n".join([lines[0]] + [f"{r[3:5]}/{r[0:2]}{r[5:]}" for r in lines[1:-1]]) + "\n"
    with open("mdy.csv", "w", encoding="utf-8") as f:
        f.write(mdy)
    for args, stdin in ((["mdy.csv"], None), (["--date-order", "mdy", "mdy.csv"], None),
                        (["--lang", "es", "--format", "text", "mdy.csv"], None)):
        status, out, err = run("--calls", *args, stdin=stdin)
        check(status == 0 and ("dates read as month/day" in err or "--date-order" in args or
                               "fechas leídas como mes/día" in err),
              f"calls month/day {args}: {status} {err!r}")
    status, out, err = run("--calls", "--lang", "es", "--format", "text", "-",
                           stdin=mdy.encode())
    check(status == 1 and "-:362: las fechas se leían en el orden del idioma hasta la línea 362, "
          "cuya fecha solo es mes/día" in err and "(--date-order)" in err,
          f"calls month/day from a pipe: {status} {err!r}")
    status, out, err = run("--calls", "--date-order", "dmy", "--keep-going", "mdy.csv")
    check(status == 1 and json.loads(out)["rejected"] > 0 and "not a date in the file's order"
          in err, f"calls --date-order dmy on month/day: {status} {err[:300]!r}")
    status, out, err = run("--calls", "--date-order", "dmy", "mdy.csv")
    check(status == 1 and out == "" and "rows refused, more than 1 %: the file is not sized" in err
          and "--keep-going sizes the rows read all the same" in err
          and "more bad rows not shown (the first 10 are)" in err,
          f"calls mostly refused: {status} {err[-400:]!r}")
    status, out, err = run("--calls", "--date-order", "myd", "mdy.csv")
    check(status == 2 and "is not dmy, mdy or ymd" in err, f"calls --date-order myd: {err!r}")

    # A raw PBX export read as it is, its routes by rule: the branch's range goes to the WAN,
    # two extensions stay internal; a bad rule and a mapped column that is not there are told
    # and the rest read. Each route is replayed on every channel count.
    with open("raw.csv", "w", encoding="utf-8") as f:
        f.write("calldate,clid,src,dst,dcontext,channel,dstchannel,lastapp,lastdata,duration,"
                "billsec,disposition,amaflags,accountcode,uniqueid,userfield\n")
        for k, (dst, disposition, billsec) in enumerate(
                [("600123", "ANSWERED", 300), ("600124", "ANSWERED", 300),
                 ("600125", "ANSWERED", 300), ("3001", "ANSWERED", 100),
                 ("2002", "ANSWERED", 100), ("600126", "NO ANSWER", 0)]):
            f.write(f'2026-10-01 10:0{k}:00,"""A"" <2001>",2001,{dst},from-internal,SIP/2001-{k},'
                    f"SIP/carrier-{k},Dial,,320,{billsec},{disposition},3,,{k}.1,\n")
    with open("rules.csv", "w", encoding="utf-8") as f:
        f.write("field,pattern,route\nnumbers,2000-2999,internal\nnumber,3000-3999,wan\n"
                "number,2999-2000,wan\n")
    status, out, err = run("--calls", "--routes", "rules.csv", "--columns", "id=callid", "raw.csv")
    doc = json.loads(out) if out else {}
    trunk = doc.get("routes", {}).get("trunk", {})
    check(status == 1 and err.splitlines() == [
              'rules.csv:4:2: column "pattern": "2999-2000": the range\'s first number is above its last',
              'raw.csv:1: the header has no column "callid" to read as id; that role is found by its names instead',
              'raw.csv:1: columns not used: "clid", "dcontext", "lastapp", "lastdata", "amaflags", "accountcode", "userfield"',
              "raw.csv: rows of calls not answered, read past: 1"], f"calls raw export: {err!r}")
    check(trunk.get("records") == 3 and doc["routes"]["wan"]["records"] == 1
          and doc["routes"]["internal"]["records"] == 1 and doc.get("not_answered") == 1
          and [r["calls"] for r in doc.get("rules", [])] == [1, 1], f"calls raw routes: {doc}")
    check(trunk.get("replay") == [
              {"channels": n, "turned_away": 3 - n, "worst_hour": "2026-10-01T10:00",
               "worst_hour_turned_away": 3 - n, "worst_hour_calls": 3} for n in (1, 2, 3)]
          and trunk.get("channels_by_replay") == 3, f"calls replay: {trunk.get('replay')}")

    for args, what in ((["--calls", "--gos", "2", "hour.csv"], "gos"),
                       (["--calls", "--model", "erlang-c", "hour.csv"], "model"),
                       (["--calls", "--recall", "-1", "hour.csv"], "recall"),
                       (["--fit", "--gos", "0.01", "sites.csv"], "gos with --fit"),
                       (["--calls", "--margin", "5", "hour.csv"], "margin with --calls"),
                       (["--calls", "--fit", "hour.csv"], "two modes"),
                       (["--calls", "--columns", "begin=calldate", "hour.csv"], "columns"),
                       (["--fit", "--all-calls", "sites.csv"], "all calls with --fit"),
                       (["--calls"], "no file")):
        status, out, err = run(*args)
        check(status == 2 and err.count("\n") == 1 and "--help" in err,
              f"calls usage error ({what}): exit {status}, stderr {err!r}")

    # Streamed: memory grows with the calls kept (their starts, ends and what tells them
    # apart), a few dozen bytes a call, never with the rows' text.
    if not sanitized:
        peaks = {}
        # Both files first, row by row: the test's own memory then weighs the same on both.
        for n in (20000, 200000):
            with open(f"c{n}.csv", "w", encoding="utf-8") as f:
                f.write("start,duration\n")
                for i in range(n):
                    f.write(f"2024-10-{1 + i % 28:02d} {8 + i % 10}:{i % 60:02d}:{i % 59:02d},"
                            f"{60 + i % 600}\n")
        for n in (20000, 200000):
            status, peaks[n] = peak_rss_kb("--calls", f"c{n}.csv")
            check(status == 0, f"{n} call records: {status}")
        check((peaks[200000] - peaks[20000]) * 1024 < 180000 * 100,
              f"peak memory grows by more than 100 bytes a call record: {peaks} KB")

    # Hostile and awkward inputs, each with its exit status, the one message (or none) and
    # whether a table was written.
    with open("october.csv", "w", encoding="utf-8") as f:
        f.write("start,duration\n2024-10-31 10:00:00,60\n2024-10-31 23:55:00,900\n")
    with open("november.csv", "w", encoding="utf-8") as f:
        f.write("start,duration\n2024-11-01 00:05:00,60\n2024-11-01 00:05:00,60\n")
    with open("again.csv", "w", encoding="utf-8") as f:
        f.write("start,duration\n2024-10-31 23:55:00,900.0\n")
    with open("zero.csv", "w", encoding="utf-8") as f:
        f.write("start,duration\n2024-10-01 10:00,0\n")
    with open("ctl.orvane.json", "w", encoding="utf-8") as f:
        f.write('{"format": "orvane-calc-sizing", "version": 1, "model": "Ivrel",\n'
                ' "request": {"requirement": {"ip_phones": 10}, "site": "H\tQ"}}')
    with open("comma.orvane.json", "w", encoding="utf-8") as f:
        f.write('{"format": "orvane-calc-sizing", "version": 1, "model": "Ivrel",\n'
                ' "request": {"requirement": {"ip_phones": 10,}, "site": "HQ"}}')
    with open("tiny.orvane.json", "w", encoding="utf-8") as f:
        f.write('{"format": "orvane-calc-sizing", "version": 1, "model": "Ivrel",\n'
                ' "request": {"requirement": {"ip_phones": 10}, "margin_percent": 1e-400}}')
    with open("tiny.csv", "w", encoding="utf-8") as f:
        f.write("site,users,erlangs_per_user\nA,10,1e-400\n")
    with open("minutes.csv", "w", encoding="utf-8") as f:
        f.write("site,users,minutes_per_day,busy_hour_factor\nA,10,353,0.17\n")
    # (arguments, exit status, the one line on stderr (or ""), a table on stdout)
    cases = (
        (["--fit", "tiny.csv"], 0, "", True),
        (["--fit", "minutes.csv"], 1, "more than 1 Erlang per user (1.0002 E)", True),
        (["--calls", "--format", "csv", "october.csv", "november.csv"], 0,
         "november.csv: rows that repeat another row of the file (the same identifier, or the same "
         "start, duration and route): 1; they count as calls", True),
        (["--calls", "october.csv", "again.csv"], 1,
         "again.csv: its call at 2024-10-31T23:55:00 is in october.csv too", True),
        (["--calls", "--format", "csv", "none.csv"], 1,
         "no file of call records was taken; nothing written", False),
        (["--calls", "--model", "ENGSET", "zero.csv"], 0, "", True),
        (["--calls", "--recall", "0.3", "zero.csv"], 2,
         "--recall has an effect only with --model extended-erlang-b", False),
        (["--fit", "ctl.orvane.json"], 1, "ctl.orvane.json:2:58: is not a valid JSON document: "
         "a control character inside a text", True),
        (["--fit", "comma.orvane.json"], 1,
         'comma.orvane.json:2:45: is not a valid JSON document: a comma before "}"', True),
        (["--fit", "--format", "summary", "tiny.orvane.json"], 0, "", True),
    )
    for args, want_status, want_err, want_out in cases:
        status, out, err = run(*args)
        lines = [line for line in err.splitlines() if line]
        check(status == want_status and (want_err in err if want_err else not err)
              and (bool(out) == want_out),
              f"{args}: exit {status} (expected {want_status}), stderr {err!r}, stdout {out[:80]!r}")
        check(len(lines) <= 2, f"{args}: more than the message: {err!r}")
    status, out, err = run("--calls", "--format", "text", "zero.csv")
    check("none: no call lasts any time" in out and "WAN: no calls" in out,
          f"calls of no length: {out!r}")

    # Piped input arriving in pieces is told by its first bytes: a blank line, then a sizing
    # file; a byte order mark a byte at a time, then call records.
    with open("tiny.orvane.json", "rb") as f:
        sizing = f.read()
    for pieces, args, want in (
            ([b"\n", sizing], ["--fit", "--format", "summary", "-"], "carries it"),
            ([b"\xef", b"\xbb", b"\xbf", b"start,duration\n2024-10-01 10:00,60\n"],
             ["--calls", "--format", "csv", "-"], "trunk,1,")):
        p = subprocess.Popen([program, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=env)
        for piece in pieces:
            p.stdin.write(piece)
            p.stdin.flush()
            time.sleep(0.2)
        p.stdin.close()
        out = p.stdout.read().decode("utf-8")
        err = p.stderr.read().decode("utf-8")
        check(p.wait() == 0 and want in out and not err,
              f"piped in pieces {args}: {out[:80]!r} {err!r}")


    # --fit --xlsx: three sites as a workbook of sites and totals. Numbers are numbers, data
    # stays text whatever it starts with, and the totals are formulas whose values a
    # spreadsheet would compute from the sites' sheet.
    with open("three.csv", "w", encoding="utf-8") as f:
        f.write("site,ip_phones,aa,trunk_calls,wan_calls,aa_calls,uplink_kbps,codec\n"
                "\"=HYPERLINK(\"\"http://x\"\")\",8,5,1,5,5,,\n"
                "\"Link\x1b[2J\nbranch\",25,0,4,4,0,64,g711\n"
                "Huge,5000,0,0,0,0,,\n")
    status, out, err = run("--fit", "--xlsx", "bom.xlsx", "three.csv")
    check(status == 0 and out == "" and err == "", f"--xlsx: {status} {out!r} {err!r}")
    names, sheets = workbook("bom.xlsx")
    sites, totals = sheets.get("Sites", {}), sheets.get("Totals", {})
    check(names == ["Sites", "Totals"], f"--xlsx sheets: {names}")
    check(sites.get("A1") == ("s", "Site", None) and sites.get("M1") == ("s", "Model", None),
          f"--xlsx headings: {sites.get('A1')} {sites.get('M1')}")
    check(sites.get("A2") == ("s", '=HYPERLINK("http://x")', None),
          f"--xlsx: a name like a formula stays text: {sites.get('A2')}")
    check(marked_as_text("bom.xlsx", 1, "A2") and not marked_as_text("bom.xlsx", 1, "A3") and
          not marked_as_text("bom.xlsx", 1, "A1"),
          "--xlsx: a name like a formula is marked as text, so that editing keeps it text")
    check(sites.get("A3") == ("s", "Link\\x1b[2J\\nbranch", None),
          f"--xlsx: controls and line breaks escaped: {sites.get('A3')}")
    check(sites.get("C2") == ("n", 8.0, None) and sites.get("C4") == ("n", 5000.0, None),
          f"--xlsx: numbers as numbers: {sites.get('C2')} {sites.get('C4')}")
    check(sites.get("M2") == ("s", "Avlo", None) and sites.get("N2") == ("b", True, None),
          f"--xlsx: the model that carries a site: {sites.get('M2')} {sites.get('N2')}")
    check("M4" not in sites and sites.get("N4") == ("b", False, None) and
          sites.get("O4") == ("s", "Ivrel", None), "--xlsx: a site no model carries, and the nearest")
    check(sites.get("AA3") == ("b", False, None) and "AA2" not in sites and
          sites.get("W3", ("", 0))[1] > 0 and sites.get("AB3", ("", 0))[1] > 0,
          f"--xlsx: the link that misses: {sites.get('W3')} {sites.get('AA3')} {sites.get('AB3')}")
    formulas = {r: c for r, c in totals.items() if c[0] == "f"}
    by_label = {totals[f"A{r[1:]}"][1] + (" " + str(totals[f"B{r[1:]}"][1])
                                          if f"B{r[1:]}" in totals else ""): c[1]
                for r, c in formulas.items()}
    check(by_label.get("Sites") == 3 and by_label.get("Sites per model Avlo") == 1 and
          by_label.get("Sites no model carries") == 1 and by_label.get("WAN links") == 1 and
          by_label.get("WAN links that miss") == 1, f"--xlsx totals: {by_label}")
    check(sum(v for k, v in by_label.items() if k.startswith("Sites per model")) == 2,
          f"--xlsx: the sites each model is sold: {by_label}")
    for ref, (_, value, formula) in formulas.items():
        check(evaluate(formula, sheets, totals) == value,
              f"--xlsx: {ref} {formula} gives {evaluate(formula, sheets, totals)}, written {value}")

    status, out, err = run("--fit", "--xlsx", "es.xlsx", "--lang", "es", "three.csv")
    names, sheets = workbook("es.xlsx")
    check(status == 0 and names == ["Sitios", "Totales"] and
          sheets["Sitios"].get("A1") == ("s", "Sitio", None) and
          "'Sitios'!$A$2:$A$4" in sheets["Totales"]["C2"][2], f"--xlsx in Spanish: {names}")

    # Refused before anything is read, or not written at all: one line, nothing left behind,
    # the old file whole.
    os.mkfifo("fifo.xlsx")
    with open("kept.xlsx", "wb") as f:
        f.write(b"old")
    for args, code, said in (
            (["--fit", "--xlsx", "none/bom.xlsx", "three.csv"], 1,
             "Orvane_Calc: none/bom.xlsx: not written: No such file or directory\n"),
            (["--fit", "--xlsx", "fifo.xlsx", "three.csv"], 1,
             "Orvane_Calc: fifo.xlsx: not written: it is a FIFO, not a regular file\n"),
            (["--fit", "--xlsx", "kept.xlsx", "missing.csv"], 1,
             "missing.csv: cannot be read: No such file or directory\n"
             "Orvane_Calc: kept.xlsx: not written: no site to write\n"),
            (["--xlsx", "kept.xlsx", "three.csv"], 2, "--xlsx goes with --fit"),
            (["--fit", "--xlsx", "three.csv", "kept.xlsx"], 2, "does not end in .xlsx"),
            (["--fit", "--format", "csv", "--xlsx", "kept.xlsx", "three.csv"], 2,
             "--format does not go with --xlsx")):
        before = sorted(os.listdir("."))
        status, out, err = run(*args)
        check(status == code and (err == said if said.endswith("\n") else
                                  said in err and err.count("\n") == 1) and
              sorted(os.listdir(".")) == before, f"{args}: {status} {err!r}")
    check(open("kept.xlsx", "rb").read() == b"old", "--xlsx: a refused write keeps the old file")
    with open("sites20k.csv", "w", encoding="utf-8") as f:
        f.write("site,ip_phones\n" + "".join(f"Site {i},{i % 400}\n" for i in range(20000)))
    status, out, err = run("--fit", "--xlsx", "kept.xlsx", "sites20k.csv", preexec_fn=small_files)
    check(status == 1 and err.startswith("Orvane_Calc: kept.xlsx: not written: ") and
          err.count("\n") == 1 and open("kept.xlsx", "rb").read() == b"old" and
          not [n for n in os.listdir(".") if n.startswith(".orvane-xlsx")],
          f"--xlsx on a full disk: {status} {err!r}")

    # A file name that is not UTF-8 is opened and written under its own bytes, and shown
    # escaped.
    os.rename("zero.csv", b"caf\xe9.csv")
    status, out, err = run("--calls", "--format", "csv", os.fsdecode(b"caf\xe9.csv"))
    check(status == 0 and out, f"a name that is not UTF-8: {status} {err!r}")
    status, out, err = run("--calls", os.fsdecode(b"n\xe9.csv"))
    check(status == 1 and "n\\xe9.csv: cannot be read" in err, f"shown escaped: {err!r}")
    status, out, err = run("--report", os.fsdecode(b"r\xe9.pdf"), "sites.csv")
    check(os.path.exists(b"r\xe9.pdf") and not os.path.exists("r\ufffd.pdf"),
          f"--report under a name that is not UTF-8: {status} {err!r} {os.listdir(b'.')}")

    # A CSV with a hub is one project: the hub's trunk takes the branches' breakout, its
    # uplink their WAN traffic pooled (5 + 4 + 4 channels apart, 7 together), and the output
    # ends with the project and its bill; without a hub the same rows stay independent sites.
    project_csv = ("site,ip_phones,users,erlangs_per_user,trunk_share,role,breakout_share,codec,"
                   "link,uplink_kbps\n"
                   "HQ,100,100,0.1,1,hub,,g711,ethernet,2048\n"
                   "B1,20,100,0.0094,0,,0.5,g711,atm-llc,1024\n"
                   "B2,20,100,0.007,0,,,g729,ethernet,64\n"
                   "B3,20,100,0.007,0,,0.2,g729,ethernet,512\n")
    with open("project.csv", "w", encoding="utf-8") as f:
        f.write(project_csv)
    status, out, err = run("--fit", "project.csv")
    doc = json.loads(out) if status == 0 else {}
    project = doc.get("project", {})
    check(status == 0 and not err and doc.get("version") == 1, f"project: {status} {err!r}")
    check(project.get("hub") == "HQ", f"project: hub {project.get('hub')}")
    link = project.get("hub_link", {})
    check(abs(link.get("erlangs", 0) - 2.34) < 1e-9 and link.get("calls") == 7 and
          link.get("separate_calls") == 13, f"project: the uplink pooled {link}")
    check(link.get("per_call_kbps") == 87.2 and link.get("fits") is True and
          link.get("allowed_kbps_up") == 1536, f"project: the uplink's figures {link}")
    trunk = project.get("hub_trunk", {})
    hub = doc["sites"][0] if status == 0 else {}
    check(abs(trunk.get("erlangs", 0) - (10 + 0.47 + 0.14)) < 1e-9 and
          trunk.get("calls", 0) > 18 and trunk.get("calls") == hub["requirement"]["trunk_calls"],
          f"project: the hub's trunk with the breakout {trunk} {hub.get('requirement')}")
    bill = project.get("bill_of_materials", {})
    check(sorted(bill) == ["g729_licences", "ip_phone_licences", "links_missing", "models",
                           "recording_licences", "sites_not_carried"] and
          sum(bill["models"].values()) == 4 and
          [m["site"] for m in bill["links_missing"]] == ["B2"],
          f"project: the bill {bill}")
    status, out, err = run("--fit", "--format", "csv", "project.csv")
    rows = out.split("\r\n")
    check(status == 0 and rows[0].endswith(",role,breakout_share") and
          rows[1].endswith(",hub,") and rows[10].endswith(",,0.5"),
          f"project: CSV role columns {rows[0][-40:]!r} {rows[1][-20:]!r} {rows[10][-20:]!r}")
    status, out, err = run("--fit", "--format", "summary", "--lang", "es", "project.csv")
    check(status == 0 and "\nLista de materiales:\n" in out and "B2 por " in out,
          f"project: the summary's bill {out[-300:]!r}")
    with open("no-hub.csv", "w", encoding="utf-8") as f:
        f.write(project_csv.replace(",hub,", ",,"))
    status, out, err = run("--fit", "--format", "csv", "no-hub.csv")
    check(status == 0 and ",role," not in out.split("\r\n")[0],
          f"without a hub: independent sites {out[:60]!r}")
    status, out, err = run("--fit", "no-hub.csv")
    check(status == 0 and "project" not in json.loads(out) and
          json.loads(out)["sites"][0]["requirement"]["trunk_calls"] == 18,
          f"without a hub: no project {out[-80:]!r}")
    # --report of a project: the project's page first (its sites table, totals and the hub's
    # pooled figures), then a page per site; the hub's page judges its link on the 7 calls
    # pooled there. Its table is drawn a row at a time: a project ten times larger, about the
    # same peak memory.
    status, out, err = run("--report", "project.pdf", "project.csv")
    first = " ".join(subprocess.run(["pdftotext", "-l", "1", "project.pdf", "-"],
                                    capture_output=True, text=True).stdout.split())
    hub_page = " ".join(subprocess.run(["pdftotext", "-f", "2", "-l", "2", "project.pdf", "-"],
                                       capture_output=True, text=True).stdout.split())
    check(status == 0 and not err and pages("project.pdf") == 5 and
          "4 sites: the hub HQ and 3 branches." in first and "Links that miss: B2" in first and
          "need 7 calls (13 if each branch counted its own)" in first and
          "Hub link: fits: 7 calls" in first and hub_page.startswith(
              "Orvane_Calc sizing report Site: HQ") and "WAN link: fits: 7 calls" in hub_page,
          f"--report of a project: {status} {err!r} {first[:300]!r} {hub_page[:200]!r}")
    if not sanitized:
        peaks = {}
        for n in (100, 1000):
            with open(f"p{n}.csv", "w", encoding="utf-8") as f:
                f.write(project_csv.split("\n", 2)[0] + "\n" + project_csv.split("\n")[1] +
                        "\n" + "".join(f"B{i},{i % 150},100,0.0094,0,,0.5,g711,atm-llc,1024\n"
                                       for i in range(n - 1)))
            status, peaks[n] = peak_rss_kb("--report", f"p{n}.pdf", f"p{n}.csv")
            check(status == 0 and pages(f"p{n}.pdf") > n, f"a project of {n} sites: {status}")
        check(peaks[1000] < peaks[100] * 1.25,
              f"peak memory grows with a project's sites: {peaks} KB")
    # The project's spreadsheet: the roles, the hub's trunk with the breakout and its uplink's
    # pooled calls at the largest stream, and totals that agree with the JSON's bill.
    status, out, err = run("--fit", "project.csv")
    doc = json.loads(out)
    status, out, err = run("--fit", "--xlsx", "project.xlsx", "project.csv")
    _, sheets = workbook("project.xlsx")
    sites, totals = sheets["Sites"], sheets["Totals"]
    check(status == 0 and not err and
          [sites.get(f"B{r}", (0, None))[1] for r in range(2, 6)] ==
          ["Hub", "Branch", "Branch", "Branch"], f"project.xlsx: roles {status} {err!r}")
    check(sites.get("G2", (0, None))[1] == doc["sites"][0]["requirement"]["trunk_calls"] and
          sites.get("V2", (0, None))[1] == doc["project"]["hub_link"]["calls"] and
          sites.get("W2", (0, None))[1] == doc["project"]["hub_link"]["per_call_kbps"] and
          sites.get("U2", (0, None))[1] == "IP phones with the licence",
          f"project.xlsx: the hub's row {sites.get('G2')} {sites.get('V2')} {sites.get('W2')}")
    counts = {totals[f"B{r[1:]}"][1]: c[1] for r, c in totals.items()
              if c[0] == "f" and totals.get(f"A{r[1:]}", (0, ""))[1] == "Sites per model"}
    check({m: n for m, n in counts.items() if n} == doc["project"]["bill_of_materials"]["models"],
          f"project.xlsx: sites per model {counts}")
    for ref, (_, value, formula) in ((r, c) for r, c in totals.items() if c[0] == "f"):
        check(evaluate(formula, sheets, totals) == value, f"project.xlsx: {ref} {formula}")
    # The same project piped in is read twice from its copy.
    status, out, err = run("--fit", "-", stdin=project_csv.encode("utf-8"))
    check(status == 0 and json.loads(out).get("project", {}).get("hub_link", {}).get("calls") == 7,
          f"project on the standard input: {status} {err!r}")

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
