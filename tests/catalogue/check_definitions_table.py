#!/usr/bin/env python3
"""Checks that the definitions table in docs/catalogue.md is what
mernix_definitions_table makes of the catalogue today.

usage: check_definitions_table.py TOOL DOCS_FILE
The table sits between the lines "<!-- definitions table: begin -->" and
"<!-- definitions table: end -->". Exit 0 when it is current, 1 otherwise
(with the first differing line).
"""

import subprocess
import sys

BEGIN = "<!-- definitions table: begin -->"
END = "<!-- definitions table: end -->"


def main():
    tool, docs = sys.argv[1], sys.argv[2]
    made = subprocess.run([tool], capture_output=True, text=True, check=True).stdout.splitlines()
    with open(docs, encoding="utf-8") as f:
        lines = f.read().splitlines()
    try:
        committed = lines[lines.index(BEGIN) + 1:lines.index(END)]
    except ValueError:
        print(f"FAILED: {docs} has no {BEGIN} ... {END} section")
        return 1
    if committed == made:
        print(f"{len(made) - 2} units: the table is current")
        return 0
    for i, (a, b) in enumerate(zip(committed, made)):
        if a != b:
            print(f"FAILED: line {i + 1} of the table differs:\n  docs: {a}\n  made: {b}")
            break
    else:
        print(f"FAILED: the docs have {len(committed)} lines, the tool makes {len(made)}")
    print("Regenerate it: build/catalogue/mernix_definitions_table, pasted between the markers.")
    return 1


if __name__ == "__main__":
    sys.exit(main())
