#!/usr/bin/env python3
"""Checks the exact definitions against a table written from the laws and
standards that define the units, independently of GNU units.

legal_definitions.tsv holds, one per line (tab-separated):

  source   KEY  title  year                     a law, a standard, a resolution
  const    NAME  expression  KEY  clause        a named quantity as its source fixes it
  unit     category  slot  name  expression  KEY  clause
                                               one unit in its category's base unit
  omit     category  slot  name  reason         a unit no legal text fixes to 1e-12
  label    source label  reason                 an exact-set source label that names
                                               no legal text (an omitted unit must carry one)

An expression is arithmetic on exact decimals (+ - * / ^ with an integer
exponent, parentheses), the named quantities, pi, x (for a scale with an
offset: the value of x of the unit in the base) and @SLOT (another unit of
the same category, for a relation such as "штоф = @H1:7/10"). It is
evaluated in exact rational arithmetic (pi to 50 digits).

Every unit of the catalogue must be either a unit row or an omit row. Each
unit row must agree with what the exact set makes of 1 and of 2, to the base
and back, within 1e-12 relative. Exit 0 when all agree, 1 otherwise.
"""

import argparse
import ast
import re
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction

TOLERANCE = Fraction(1, 10**12)
PI = Fraction(Decimal("3.14159265358979323846264338327950288419716939937510"))
SLOT_REFERENCE = re.compile(r"@([CH][123]):(\d+)")


class DataError(Exception):
    pass


def read_rows(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            rows.append((number, line.split("\t")))
    return rows


def evaluate(expression, names, where):
    """The exact value of expression; names maps a name to a Fraction or to a function of x."""
    text = SLOT_REFERENCE.sub(lambda m: f"U_{m.group(1)}_{m.group(2)}", expression).replace("^", "**")
    try:
        tree = ast.parse(text, mode="eval")
    except SyntaxError as error:
        raise DataError(f"{where}: cannot read \"{expression}\": {error.msg}") from error

    def walk(node):
        if isinstance(node, ast.Expression):
            return walk(node.body)
        if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)) and not isinstance(node.value, bool):
            # The literal as written, not as a binary float.
            return Fraction(Decimal(ast.get_source_segment(text, node)))
        if isinstance(node, ast.Name):
            if node.id not in names:
                raise DataError(f"{where}: unknown name \"{node.id}\" in \"{expression}\"")
            return names[node.id]
        if isinstance(node, ast.UnaryOp) and isinstance(node.op, (ast.USub, ast.UAdd)):
            value = walk(node.operand)
            return -value if isinstance(node.op, ast.USub) else value
        if isinstance(node, ast.BinOp):
            left, right = walk(node.left), walk(node.right)
            if isinstance(node.op, ast.Add):
                return left + right
            if isinstance(node.op, ast.Sub):
                return left - right
            if isinstance(node.op, ast.Mult):
                return left * right
            if isinstance(node.op, ast.Div):
                if right == 0:
                    raise DataError(f"{where}: division by zero in \"{expression}\"")
                return left / right
            if isinstance(node.op, ast.Pow):
                if right.denominator != 1:
                    raise DataError(f"{where}: only whole powers, not in \"{expression}\"")
                return left ** int(right)
        raise DataError(f"{where}: \"{expression}\" has something other than arithmetic")

    return walk(tree)


def read_values(lines):
    """{(category, slot): {"name", "values": {x: (to base, from base)}}} from catalogue_values."""
    units = {}
    for line in lines:
        category, slot, name, x, to_base, from_base = line.split("\t")
        unit = units.setdefault((int(category), slot), {"name": name, "values": {}})
        unit["values"][int(x)] = (Fraction(Decimal(to_base)), Fraction(Decimal(from_base)))
    return units


def read_sources(lines):
    return {(int(c), s): source for c, s, _name, source in (line.split("\t") for line in lines)}


def relative(ours, law):
    return abs(ours - law) / abs(law) if law != 0 else abs(ours)


def unit_key(path, number, fields, units):
    key = (int(fields[1]), fields[2])
    if key not in units:
        raise DataError(f"{path}:{number}: no unit at category {key[0]} {key[1]}")
    if units[key]["name"] != fields[3]:
        raise DataError(f"{path}:{number}: {key[1]} of category {key[0]} is \"{units[key]['name']}\", "
                        f"not \"{fields[3]}\"")
    return key


def law_function(expression, names, where, category_units):
    """x -> the law's value of x of the unit in the base (a factor unless the expression uses x)."""
    def at(x):
        scope = dict(names)
        scope["x"] = Fraction(x)
        scope.update(category_units)
        return evaluate(expression, scope, where)
    uses_x = re.search(r"\bx\b", expression) is not None
    if uses_x:
        return at
    factor = at(0)
    return lambda x: factor * x


def inverse_at(f, y, where):
    """The x with f(x) = y for an affine f, or for f its own inverse (a period)."""
    a = f(2) - f(1)
    if f(3) - f(2) == a and a != 0:
        return (y - (f(1) - a)) / a
    if f(f(Fraction(2))) == 2 and f(f(Fraction(3))) == 3:
        return f(y)
    raise DataError(f"{where}: the law's rule is neither affine nor its own inverse")


def check(table, units, sources):
    names = {"pi": PI}
    titles = {}
    law = {}
    omitted = {}
    nonlegal = set()
    problems = []
    rows = read_rows(table)
    # Units may refer to each other within a category, so evaluate them after
    # every named quantity, in two passes.
    unit_rows = []
    for number, fields in rows:
        where = f"{table}:{number}"
        kind = fields[0]
        if kind == "source":
            if len(fields) != 4 or not fields[2].strip() or not re.fullmatch(r"\d{4}", fields[3]):
                raise DataError(f"{where}: a source is KEY, title and year")
            titles[fields[1]] = (fields[2], fields[3])
        elif kind == "const":
            if len(fields) != 5 or fields[3] not in titles or not fields[4].strip():
                raise DataError(f"{where}: a const is NAME, expression, a known source and its clause")
            if fields[1] in names:
                raise DataError(f"{where}: \"{fields[1]}\" is defined twice")
            names[fields[1]] = evaluate(fields[2], names, where)
        elif kind == "unit":
            if len(fields) != 7 or fields[5] not in titles or not fields[6].strip():
                raise DataError(f"{where}: a unit is category, slot, name, expression, a known source and "
                                f"its clause")
            key = unit_key(table, number, fields, units)
            if key in law or key in omitted:
                raise DataError(f"{where}: category {key[0]} {key[1]} is listed twice")
            law[key] = None
            unit_rows.append((where, key, fields[4]))
        elif kind == "omit":
            if len(fields) != 5 or not fields[4].strip():
                raise DataError(f"{where}: an omitted unit needs its reason")
            key = unit_key(table, number, fields, units)
            if key in law or key in omitted:
                raise DataError(f"{where}: category {key[0]} {key[1]} is listed twice")
            omitted[key] = fields[4]
        elif kind == "label":
            if len(fields) != 3 or not fields[2].strip():
                raise DataError(f"{where}: a label needs its reason")
            nonlegal.add(fields[1])
        else:
            raise DataError(f"{where}: unknown row kind \"{kind}\"")

    # The other units of a category, by the exact set's own one-unit value,
    # for relations such as "штоф = 1/10 ведра".
    def category_units(category):
        return {f"U_{slot.replace(':', '_')}": unit["values"][1][0]
                for (c, slot), unit in units.items() if c == category}

    for where, key, expression in unit_rows:
        f = law_function(expression, names, where, category_units(key[0]))
        worst = Fraction(0)
        for x, (to_base, from_base) in sorted(units[key]["values"].items()):
            worst = max(worst, relative(to_base, f(x)), relative(from_base, inverse_at(f, Fraction(x), where)))
        law[key] = worst
        if worst > TOLERANCE:
            problems.append(f"category {key[0]} {key[1]} \"{units[key]['name']}\" differs from the law's "
                            f"\"{expression}\" by {float(worst):.3g}")

    for key in sorted(units, key=lambda k: (k[0], k[1])):
        if key not in law and key not in omitted:
            problems.append(f"category {key[0]} {key[1]} \"{units[key]['name']}\" is neither defined nor omitted")
        if key in omitted and sources.get(key) not in nonlegal:
            problems.append(f"category {key[0]} {key[1]} \"{units[key]['name']}\" is omitted, but its exact "
                            f"source \"{sources.get(key)}\" names a legal text: define it from that text")
    return law, omitted, problems


def run(program, argument):
    done = subprocess.run([program, argument], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise DataError(f"{program} {argument} exited with {done.returncode}: {done.stderr}")
    return done.stdout.splitlines()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("table", help="legal_definitions.tsv")
    parser.add_argument("--values", required=True, help="the catalogue_values program")
    args = parser.parse_args()
    try:
        units = read_values(run(args.values, "exact"))
        sources = read_sources(run(args.values, "sources"))
        law, omitted, problems = check(args.table, units, sources)
    except DataError as error:
        print(f"FAILED: {error}")
        return 1
    print(f"{len(law)} units checked against the legal table, {len(omitted)} without a legal definition")
    if problems:
        print("FAILED:\n" + "\n".join(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
