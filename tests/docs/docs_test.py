#!/usr/bin/env python3
"""The documentation holds together: every relative link of the README, CONTRIBUTING and
docs/*.md reaches a file and, with a #fragment, a heading of it (as GitHub names headings);
the manual page and docs/command-line.md name the same options; the README still shows the
two commands people and CI start from.

    docs_test.py SOURCE_DIR
"""
import pathlib
import re
import sys

LINK = re.compile(r"\]\(([^)\s]+)\)")
FENCE = re.compile(r"^```.*?^```", re.M | re.S)
# A long option (--fit, --help-all) or a one-letter short one (-h, -?), not a hyphenated word.
OPTION = re.compile(r"(?<![\w-])(--[a-z][a-z-]*[a-z]|-[a-z?])(?![\w-])")


def anchors(path):
    """The fragments GitHub gives a Markdown file's headings (a repeated one gets -1, -2 ...)."""
    seen = {}
    out = set()
    for line in FENCE.sub("", path.read_text(encoding="utf-8")).splitlines():
        m = re.match(r"#{1,6} +(.*?) *#* *$", line)
        if not m:
            continue
        slug = re.sub(r"[^\w\- ]", "", m.group(1).lower()).replace(" ", "-")
        n = seen.get(slug, 0)
        seen[slug] = n + 1
        out.add(slug if n == 0 else f"{slug}-{n}")
    return out


def broken_links(root, path):
    text = FENCE.sub("", path.read_text(encoding="utf-8"))
    problems = []
    for target in LINK.findall(text):
        if re.match(r"[a-z]+:", target):
            continue
        name, _, fragment = target.partition("#")
        dest = (path.parent / name).resolve() if name else path
        shown = f"{path.relative_to(root)}: {target}"
        if not dest.exists():
            problems.append(f"{shown}: no such file")
        elif fragment and dest.suffix == ".md" and fragment not in anchors(dest):
            problems.append(f"{shown}: no such heading")
    return problems


def options(text):
    return set(OPTION.findall(text))


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    problems = []
    pages = [root / "README.md", root / "CONTRIBUTING.md", *sorted((root / "docs").glob("*.md"))]
    for page in pages:
        problems += broken_links(root, page)

    man = (root / "packaging/Orvane_Calc.1").read_text(encoding="utf-8").replace("\\-", "-")
    reference = (root / "docs/command-line.md").read_text(encoding="utf-8")
    for option in sorted(options(man) - options(reference)):
        problems.append(f"{option}: in the manual page, not in docs/command-line.md")
    for option in sorted(options(reference) - options(man)):
        problems.append(f"{option}: in docs/command-line.md, not in the manual page")

    readme = (root / "README.md").read_text(encoding="utf-8").splitlines()
    for command in ("scripts/run", "scripts/test"):
        if f"    {command}" not in readme:
            problems.append(f"README.md: no longer shows the command {command}")

    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
