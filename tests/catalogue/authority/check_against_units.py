#!/usr/bin/env python3
"""Checks every unit of the catalogue against GNU units.

Reads what the catalogue's formulas make of 1 and 2 (the output of
catalogue_values, run by --values or read from stdin), converts the same amounts with GNU units through the expressions
of unit_map.tsv, and requires agreement both ways (unit to base, base to
unit): within 1e-9 relative for the tables, within 1e-12 for the exact
definitions (--definitions exact). A unit that differs must be listed in
known_differences.tsv (the tables) or known_differences_exact.tsv with its
largest relative difference (two digits) and its reason; a listed unit that agrees, or differs by another amount,
fails too, so the list stays true. Units GNU units has no definition for are
listed in unmapped.tsv. Every unit of the catalogue must be in exactly
one of unit_map.tsv and unmapped.tsv.

Exit 0: all agree as listed; 1: a disagreement or a data error;
77: GNU units is not installed (the test is skipped), except under CI
(CI=true), where a missing GNU units fails the check: the build machine
must not pass it untested.

--report prints every unit that differs with both values, for the docs.
"""

import argparse
import os
import shutil
import subprocess
import sys

TOLERANCE = {"tables": 1e-9, "exact": 1e-12}
KNOWN = {"tables": "known_differences.tsv", "exact": "known_differences_exact.tsv"}
SKIPPED = 77


def read_rows(path):
    """Tab-separated rows of a data file, without comments and blank lines."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            rows.append((number, line.split("\t")))
    return rows


def read_values(stream):
    units = {}
    order = []
    for line in stream:
        category, slot, name, x, to_base, from_base = line.rstrip("\n").split("\t")
        key = (int(category), slot)
        if key not in units:
            units[key] = {"name": name, "values": {}}
            order.append(key)
        units[key]["values"][int(x)] = (float(to_base), float(from_base))
    return units, order


class DataError(Exception):
    pass


def unit_key(path, number, fields, units):
    """(category, slot) of a line naming a unit by category, slot and name; the name must be the unit's."""
    key = (int(fields[0]), fields[1])
    if key not in units:
        raise DataError(f"{path}:{number}: no unit at category {key[0]} {key[1]}")
    if units[key]["name"] != fields[2]:
        raise DataError(f"{path}:{number}: {key[1]} of category {key[0]} is \"{units[key]['name']}\", "
                        f"not \"{fields[2]}\"")
    return key


def read_listing(path, units, what, columns):
    """{(category, slot): fields after the name} of known_differences.tsv or unmapped.tsv."""
    listing = {}
    for number, fields in read_rows(path):
        if len(fields) != len(columns):
            raise DataError(f"{path}:{number}: expected {', '.join(columns)}")
        key = unit_key(path, number, fields, units)
        if key in listing:
            raise DataError(f"{path}:{number}: {what} lists category {key[0]} {key[1]} twice")
        if not fields[-1].strip():
            raise DataError(f"{path}:{number}: a {what} entry needs its reason")
        listing[key] = fields[3:]
    return listing


def read_map(path, units):
    bases = {}
    mapping = {}
    for number, fields in read_rows(path):
        if fields[0] == "base" and len(fields) == 4:
            bases[int(fields[1])] = fields[3]
            continue
        if len(fields) != 4:
            raise DataError(f"{path}:{number}: expected category, slot, name and expression")
        key = unit_key(path, number, fields, units)
        if key in mapping:
            raise DataError(f"{path}:{number}: category {key[0]} {key[1]} is mapped twice")
        mapping[key] = fields[3]
    return bases, mapping


def queries(expression, base, x):
    """(have, want) pairs: x of the unit to the base, then x of the base to the unit."""
    if expression.startswith("fn:") != base.startswith("fn:"):
        raise DataError(f"\"{expression}\" and its base \"{base}\" must both be functions or neither")
    if expression.startswith("fn:"):
        unit, base = expression[3:], base[3:]
        return [(f"{unit}({x})", base), (f"{base}({x})", unit)]
    if expression.startswith("per:"):
        # The unit is a period of the base frequency: x of it is 1/x of the base.
        unit = expression[4:]
        return [(f"1/({x} ({unit}))", base), (f"1/({x} ({base}))", unit)]
    return [(f"{x} ({expression})", f"({base})"), (f"{x} ({base})", f"({expression})")]


def run_units(program, pairs):
    """Results of one GNU units process fed every pair; None where it gave no number."""
    command = [program, "--terse", "--quiet", "--output-format", "%.17g", "--locale", "en_US"]
    env = dict(os.environ, LC_ALL="C")
    text = "".join(f"{have}\n{want}\n" for have, want in pairs)
    done = subprocess.run(command, input=text, capture_output=True, text=True, env=env, check=False)
    lines = done.stdout.splitlines()
    results = []
    for line in lines:
        try:
            results.append(float(line))
        except ValueError:
            results = None
            break
    if results is not None and len(results) == len(pairs):
        return results
    # An unknown name or a dimension mismatch puts the answers out of step:
    # ask again one pair at a time to name the culprit.
    results = []
    for have, want in pairs:
        one = subprocess.run(command + [have, want], capture_output=True, text=True,
                             env=env, check=False)
        try:
            results.append(float(one.stdout.strip()))
        except ValueError:
            results.append(None)
            print(f"GNU units cannot convert \"{have}\" to \"{want}\": {one.stdout.strip()}", file=sys.stderr)
    return results


def relative(ours, theirs):
    if theirs == 0:
        return abs(ours)
    return abs(ours - theirs) / abs(theirs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("data", help="folder of unit_map.tsv, known_differences.tsv and unmapped.tsv")
    parser.add_argument("--values", help="the catalogue_values program (default: its output on stdin)")
    parser.add_argument("--report", action="store_true", help="print every differing unit with both values")
    parser.add_argument("--definitions", choices=["tables", "exact"], default="tables",
                        help="which set of definitions catalogue_values prints (default: tables)")
    args = parser.parse_args()
    tolerance = TOLERANCE[args.definitions]

    program = shutil.which("units")
    if program is None:
        if os.environ.get("CI") == "true":
            print("FAILED: GNU units is not installed (Debian package \"units\"), and under CI the catalogue "
                  "must be checked against it.")
            return 1
        print("SKIPPED: GNU units is not installed (Debian package \"units\"); "
              "the catalogue was not checked against it.")
        return SKIPPED

    if args.values:
        produced = subprocess.run([args.values, args.definitions], capture_output=True, text=True, check=False)
        if produced.returncode != 0:
            print(f"FAILED: {args.values} exited with {produced.returncode}: {produced.stderr}")
            return 1
        units, order = read_values(produced.stdout.splitlines())
    else:
        units, order = read_values(sys.stdin)
    try:
        bases, mapping = read_map(os.path.join(args.data, "unit_map.tsv"), units)
        known = read_listing(os.path.join(args.data, KNOWN[args.definitions]), units, "known difference",
                             ["category", "slot", "name", "relative difference", "reason"])
        unmapped = read_listing(os.path.join(args.data, "unmapped.tsv"), units, "unmapped unit",
                                ["category", "slot", "name", "reason"])
        problems = []
        for key in order:
            if (key in mapping) == (key in unmapped):
                where = "both mapped and unmapped" if key in mapping else "neither mapped nor unmapped"
                problems.append(f"category {key[0]} {key[1]} \"{units[key]['name']}\" is {where}")
        for key in known:
            if key not in mapping:
                problems.append(f"category {key[0]} {key[1]} is a known difference but not mapped")
        missing_bases = sorted({key[0] for key in mapping} - set(bases))
        if missing_bases:
            problems.append(f"no base expression for categories {missing_bases}")
        if problems:
            raise DataError("\n".join(problems))

        pairs = []
        owners = []
        for key in order:
            if key not in mapping:
                continue
            for x in sorted(units[key]["values"]):
                for direction, pair in enumerate(queries(mapping[key], bases[key[0]], x)):
                    pairs.append(pair)
                    owners.append((key, x, direction))
    except DataError as error:
        print(f"FAILED: {error}")
        return 1

    results = run_units(program, pairs)
    worst = {}
    one_to_base = {}
    failures = []
    for (key, x, direction), theirs in zip(owners, results):
        ours = units[key]["values"][x][direction]
        if theirs is None:
            failures.append(f"category {key[0]} {key[1]} \"{units[key]['name']}\": GNU units gave no number")
            continue
        difference = relative(ours, theirs)
        if x == 1 and direction == 0:
            one_to_base[key] = (ours, theirs)
        if key not in worst or difference > worst[key][0]:
            worst[key] = (difference, x, direction, ours, theirs)

    for key in order:
        if key not in worst:
            continue
        difference, x, direction, ours, theirs = worst[key]
        name = units[key]["name"]
        way = "to the base" if direction == 0 else "from the base"
        detail = f"{x} {way}: ours {ours:.17g}, GNU units {theirs:.17g}, relative {difference:.3g}"
        listed = known.get(key)
        if args.report and difference > tolerance:
            ours_one, theirs_one = one_to_base[key]
            print(f"{key[0]}\t{key[1]}\t{name}\t{mapping[key]}\t{ours_one:.17g}\t{theirs_one:.17g}\t{difference:.1e}\t"
                  f"{listed[1] if listed else 'NOT LISTED'}")
        if difference > tolerance and key not in known:
            failures.append(f"category {key[0]} {key[1]} \"{name}\" differs from GNU units \"{mapping[key]}\" "
                            f"and is not a known difference: {detail}")
        if difference > tolerance and listed and f"{difference:.1e}" != listed[0]:
            # A changed digit in a constant that already differs shows here.
            failures.append(f"category {key[0]} {key[1]} \"{name}\" now differs from GNU units \"{mapping[key]}\" "
                            f"by {difference:.1e}, listed as {listed[0]}: {detail}")
        if difference <= tolerance and key in known:
            failures.append(f"category {key[0]} {key[1]} \"{name}\" is listed as a known difference but agrees "
                            f"with GNU units \"{mapping[key]}\" ({detail}): take it off the list")

    checked = len(worst)
    print(f"{checked} units ({args.definitions}) checked against GNU units, {len(known)} known differences, "
          f"{len(unmapped)} unmapped, {len(pairs)} conversions")
    if failures:
        print("FAILED:\n" + "\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
