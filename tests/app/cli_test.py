#!/usr/bin/env python3
"""The command line as scripts use it, with no display at all: exit statuses, one line on
stderr per bad input, the other sites still written, and the JSON the manual page documents.
   cli_test.py PROGRAM"""
import json
import re
import os
import subprocess
import sys
import tempfile

program = os.path.abspath(sys.argv[1])
env = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
failures = []


def run(*args, stdin=None):
    p = subprocess.run([program, *args], input=stdin, capture_output=True, env=env, timeout=60)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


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
    check(status == 0 and out.startswith("Site Stdin\n"), f"text from stdin: {status} {out!r}")

    for args, what in ((["--fit"], "no file"), (["--fit", "--format", "xml", "sites.csv"], "format"),
                       (["--fit", "--margin", "x", "sites.csv"], "margin"),
                       (["--fit", "--bogus", "sites.csv"], "unknown option"),
                       (["--fit", "--report", "o.pdf", "sites.csv"], "both"),
                       (["--margin", "5", "sites.csv"], "margin without --fit")):
        status, out, err = run(*args)
        check(status == 2 and err.count("\n") == 1 and "--help" in err,
              f"usage error ({what}): exit {status}, stderr {err!r}")

    status, out, err = run("--fit", "missing.csv")
    check(status == 1 and err == "missing.csv: cannot be read: no such file\n",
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

    # A sizing file's page shows the sizing it keeps (Gurin with 10 IP phones), not the model
    # nearest to its requirement (Ivrel).
    with open("kept.orvane.json", "w", encoding="utf-8") as f:
        f.write('{"format": "orvane-calc-sizing", "version": 1, "model": "Gurin",'
                ' "choices": {"ip_phones": 10}, "request": {"requirement": {"ip_phones": 150,'
                ' "analog_phones": 4, "trunk_calls": 24}, "site": "Kept"}}')
    status, out, err = run("--report", "kept.pdf", "kept.orvane.json")
    text = subprocess.run(["pdftotext", "kept.pdf", "-"], capture_output=True, text=True).stdout
    check(status == 0 and "Budgets in use on Gurin" in text,
          f"--report of a kept sizing: {status} {err!r} {text[:300]!r}")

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
    check("  WAN link: misses by 44 kbit/s: 6 calls need 331 of 288 kbit/s; carries 5 calls"
          in out and "  Per call: 55.2 kbit/s each way: G.729" in out, f"link text: {out!r}")
    status, out, err = run("--fit", "--format", "csv", "links.csv")
    rows = out.strip().split("\r\n")
    check(rows[0].endswith(",link_fits,link_fits_with_margin,link_per_call_kbps,"
                           "link_calls_on_link,link_calls_link_carries,link_total_kbps_up,"
                           "link_total_kbps_down,link_short_kbps,link_counts") and
          ",false,,55.2,6,5,331.2,331.2,43.2," in rows[1], f"link csv: {rows[:2]}")

    # A sizing file keeps its link; the command line judges it like a CSV row's.
    with open("branch.orvane.json", "w", encoding="utf-8") as f:
        f.write('{"format": "orvane-calc-sizing", "version": 2, "model": "Avlo",'
                ' "request": {"requirement": {"wan_calls": 3}, "site": "Linked",'
                ' "link": {"codec": "g711", "link": "atm-llc", "uplink_kbps": 384}}}')
    status, out, err = run("--fit", "branch.orvane.json")
    link = json.loads(out)["sites"][0].get("link", {}) if status == 0 else {}
    check(link.get("per_call_kbps") == 106.0 and link.get("calls_link_carries") == 2 and
          link.get("fits") is False, f"sizing file link: {status} {err!r} {link}")

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
