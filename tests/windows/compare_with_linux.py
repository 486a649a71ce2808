#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows mernix-cli.exe, run under wine, against the Linux build.

    compare_with_linux.py cases  LINUX_CLI WINDOWS_CLI
    compare_with_linux.py corpus LINUX_CLI WINDOWS_CLI
    compare_with_linux.py grouping LINUX_CLI WINDOWS_CLI

WINDOWS_CLI is a launcher that runs the .exe under wine
(mernix-cli-under-wine.sh). Both programs get the same arguments and input;
their standard output, standard error and exit status must be the same,
byte for byte: the Windows build writes LF line ends as Linux does (its
standard streams are binary), so that a pipe or a file gets the same bytes.

cases:  a table of invocations: Cyrillic arguments, phrases, list, --help,
        the batch, and every kind of error with its exit status, which must
        also be the one the table expects.
corpus: every unit with 20 values in --batch, in the four notations at four
        precisions (with as many digit counts), in both sets of definitions.
grouping: the one place the two builds differ by design. Without --group-sep
        the number notation groups by the user's Windows setting
        (GetLocaleInfoEx), which the test sets in wine's registry, where
        Linux reads the locale's data.
"""

import os
import subprocess
import sys
import time

# name, arguments, standard input, expected exit status
CASES = [
    ("help", ["--help"], None, 0),
    ("version", ["--version"], None, 0),
    ("list", ["list"], None, 0),
    ("list of one category", ["list", "--category", "13"], None, 0),
    ("list found by a Cyrillic word", ["list", "--search", "сажень"], None, 0),
    ("convert by slot", ["convert", "--category", "1", "--slot", "C1:1", "1,5"], None, 0),
    ("convert by a Cyrillic name", ["convert", "3", "Аршин"], None, 0),
    ("name with ё written е", ["convert", "1", "ед.эл.емк. сгсм"], None, 0),
    ("name in capitals", ["convert", "2", "ВЕРСТА"], None, 0),
    ("negative value after --", ["convert", "--format", "exponent", "--precision", "16", "--", "-40", "Цельсий"], None, 0),
    ("number notation, NBSP grouping", ["convert", "--format", "number", "--digits", "2", "--group-sep", "\u00a0",
                                        "1234567,891", "Метр"], None, 0),
    ("number notation, no grouping", ["convert", "--format", "number", "--group-sep", "", "1e6", "Километр"], None, 0),
    ("fixed at precision 16", ["convert", "--format", "fixed", "--precision", "16", "--digits", "15", "53", "Метр^3"],
     None, 0),
    ("power rows at precision 16", ["convert", "--category", "7", "--slot", "C1:1", "--precision", "16", "53"], None, 0),
    ("fourth powers", ["convert", "--category", "4", "--slot", "C1:1", "--precision", "16", "0,7"], None, 0),
    ("exact definitions", ["convert", "--definitions", "exact", "--precision", "16", "1", "Сажень"], None, 0),
    ("one unit with --to", ["convert", "1", "Миля", "--to", "Километр"], None, 0),
    ("huge and tiny values", ["convert", "--precision", "16", "2,5e-4000", "Метр"], None, 0),
    ("phrase", ["3 аршина в метрах"], None, 0),
    ("phrase in English", ["5 ft in cm"], None, 0),
    ("phrase without a to-unit", ["10 вёрст"], None, 0),
    ("phrase with options", ["--precision", "12", "1 пуд в килограммах"], None, 0),
    ("batch with CR LF lines and an error", ["convert", "--batch"],
     "1\tC1:1\t1,5\r\n13\tC1:1\t-40\r\n2\tC1:1\tабв\r\n7\tC3:1\t1e4000\n", 1),
    ("not a number", ["convert", "1,2,3", "Метр"], None, 1),
    ("arithmetic error", ["convert", "--category", "7", "--slot", "C1:1", "1e4930"], None, 1),
    ("unknown unit", ["convert", "1", "Локоть великана"], None, 2),
    ("name of several units", ["convert", "1", "Фут"], None, 2),
    ("unknown option", ["convert", "--bogus", "1", "Метр"], None, 2),
    ("precision out of range", ["convert", "--precision", "17", "1", "Метр"], None, 2),
    ("category out of range", ["list", "--category", "31"], None, 2),
    ("bad slot", ["convert", "--category", "1", "--slot", "Z9:9", "1"], None, 2),
    ("missing value", ["convert"], None, 2),
    ("unknown command", ["convertt", "1", "Метр"], None, 2),
    ("phrase not understood", ["сколько стоит"], None, 2),
]

VALUES = ["0", "1", "-1", "1,5", "0,1", "7", "-0,5", "53", "999999,5", "12345,678",
          "3,14159265358979", "123456789", "6,02214076e23", "-2,5e-7", "0,000123",
          "1e18", "1e300", "1e-300", "1e4000", "2,5e-4000"]
FORMATS = ["general", "exponent", "fixed", "number"]
PRECISIONS = [("2", "0"), ("5", "3"), ("12", "7"), ("16", "15")]  # with the digits
DEFINITIONS = ["tables", "exact"]


def run(program, args, stdin=None):
    started = time.monotonic()
    r = subprocess.run([program] + args, input=stdin, capture_output=True, timeout=600)
    return r, time.monotonic() - started


def show(data):
    text = data.decode("utf-8", "backslashreplace")
    return text if len(text) < 2000 else text[:2000] + "…"


def compare_cases(linux, windows):
    failures = 0
    for name, args, stdin, status in CASES:
        data = stdin.encode("utf-8") if stdin is not None else None
        want, _ = run(linux, args, data)
        got, _ = run(windows, args, data)
        problems = []
        if want.returncode != status:
            problems.append(f"the Linux build exits {want.returncode}, the table says {status}")
        if got.returncode != want.returncode:
            problems.append(f"exit status {got.returncode} on Windows, {want.returncode} on Linux")
        if got.stdout != want.stdout:
            problems.append(f"standard output differs:\n  Linux:   {show(want.stdout)!r}\n  Windows: {show(got.stdout)!r}")
        if got.stderr != want.stderr:
            problems.append(f"standard error differs:\n  Linux:   {show(want.stderr)!r}\n  Windows: {show(got.stderr)!r}")
        if status != 0 and not want.stderr and b"ERROR\t" not in want.stdout:
            problems.append("an error without a message (on standard error, or a batch's ERROR line)")
        if problems:
            failures += 1
            print(f"FAIL {name}: {' '.join(args)}")
            for p in problems:
                print("  " + p)
        else:
            print(f"ok   {name} (exit {got.returncode}, {len(got.stdout)} bytes)")
    print(f"{len(CASES) - failures} passed, {failures} failed")
    return failures == 0


def corpus_input(linux):
    listing, _ = run(linux, ["list"])
    if listing.returncode != 0:
        sys.exit("the Linux build cannot list its units")
    lines = []
    for row in listing.stdout.decode("utf-8").splitlines():
        n, slot, _name = row.split("\t")
        for value in VALUES:
            lines.append(f"{n}\t{slot}\t{value}\n")
    return "".join(lines).encode("utf-8"), len(lines)


def compare_corpus(linux, windows):
    batch, requests = corpus_input(linux)
    failures = 0
    total_lines = 0
    times = {"Linux": 0.0, "Windows": 0.0}
    settings = 0
    for definitions in DEFINITIONS:
        for notation in FORMATS:
            for precision, digits in PRECISIONS:
                settings += 1
                args = ["convert", "--batch", "--format", notation, "--precision", precision, "--digits", digits,
                        "--group-sep", "\u00a0", "--definitions", definitions]
                want, t_linux = run(linux, args, batch)
                got, t_windows = run(windows, args, batch)
                times["Linux"] += t_linux
                times["Windows"] += t_windows
                setting = f"{definitions} {notation} precision {precision} digits {digits}"
                want_lines = want.stdout.split(b"\n")
                total_lines += len(want_lines) - 1
                # Overflowing rows make the batch exit 1 (ERROR lines): the
                # same status on both is what counts.
                if got.returncode != want.returncode or want.stderr != got.stderr:
                    failures += 1
                    print(f"FAIL {setting}: exit {got.returncode} on Windows, {want.returncode} on Linux; "
                          f"standard error {show(got.stderr)!r} against {show(want.stderr)!r}")
                    continue
                if got.stdout == want.stdout:
                    continue
                failures += 1
                got_lines = got.stdout.split(b"\n")
                differing = [i for i in range(max(len(want_lines), len(got_lines)))
                             if i >= len(want_lines) or i >= len(got_lines) or want_lines[i] != got_lines[i]]
                print(f"FAIL {setting}: {len(differing)} of {len(want_lines) - 1} lines differ, for instance")
                for i in differing[:5]:
                    w = want_lines[i] if i < len(want_lines) else b"(none)"
                    g = got_lines[i] if i < len(got_lines) else b"(none)"
                    print(f"  line {i + 1}: Linux {show(w)!r}, Windows {show(g)!r}")
    print(f"corpus: {requests} requests x {settings} settings, {total_lines} lines; "
          f"Linux {times['Linux']:.1f} s, Windows under wine {times['Windows']:.1f} s")
    print(f"{settings - failures} passed, {failures} failed")
    return failures == 0


def set_user_thousands_separator(separator):
    """The user's own digit-grouping setting of Windows' regional settings;
    None gives the locale's back."""
    key = r"HKCU\Control Panel\International"
    wine = os.environ.get("MERNIX_WINE", "wine")
    if separator is None:
        command = [wine, "reg", "delete", key, "/v", "sThousand", "/f"]
    else:
        command = [wine, "reg", "add", key, "/v", "sThousand", "/d", separator, "/f"]
    environment = dict(os.environ, TMPDIR=os.environ["WINEPREFIX"] + "-tmp")  # the shared server's
    subprocess.run(command, capture_output=True, timeout=600, check=separator is not None, env=environment)


def compare_grouping(_linux, windows):
    args = ["convert", "--format", "number", "1234,5", "Метр"]
    # separator set in Windows, the text of C1:1
    table = [("'", "1'234,500"), ("\u00a0", "1\u00a0234,500"),
             (",", "1\u00a0234,500"),  # a comma would read as the decimal comma
             (None, "1\u00a0234,500")]  # wine's en-US and ru-RU alike
    failures = 0
    try:
        for separator, want in table:
            set_user_thousands_separator(separator)
            got, _ = run(windows, args)
            first = got.stdout.decode("utf-8", "replace").split("\n")[0].split("\t")
            text = first[1] if len(first) == 3 else None
            if got.returncode != 0 or text != want:
                failures += 1
                print(f"FAIL separator {separator!r}: {text!r}, expected {want!r} ({show(got.stderr)!r})")
            else:
                print(f"ok   separator {separator!r}: {want!r}")
    finally:
        set_user_thousands_separator(None)
    print(f"{len(table) - failures} passed, {failures} failed")
    return failures == 0


MODES = {"cases": compare_cases, "corpus": compare_corpus, "grouping": compare_grouping}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in MODES:
        sys.exit(__doc__)
    mode, linux, windows = sys.argv[1:]
    for program in (linux, windows):
        if not os.access(program, os.X_OK):
            sys.exit(f"cannot run {program}")
    sys.exit(0 if MODES[mode](linux, windows) else 1)


if __name__ == "__main__":
    main()
