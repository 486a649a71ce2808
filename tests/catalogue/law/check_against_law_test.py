#!/usr/bin/env python3
"""The legal table's checker on a small fixture: that it finds a unit off the
law, a unit the table forgets, an omission that hides a cited law, and that
relations and scales with an offset are read right."""

import os
import sys
import tempfile
import unittest
from fractions import Fraction

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_against_law  # noqa: E402

HEADER = ("source\tlaw\tA law\t1899\n"
          "const\tfunt\t0.40951241\tlaw\tст. 1\n"
          "label\tпринято в таблицах\tno law\n")


def unit(name, factor):
    f = Fraction(factor)
    return {"name": name, "values": {x: (f * x, Fraction(x) / f) for x in (1, 2)}}


def units(funt="0.40951241"):
    return {
        (2, "H1:1"): unit("Пуд", Fraction(funt) * 40),
        (2, "H1:2"): unit("Фунт", funt),
        (2, "H1:3"): unit("Ведро", "12.2994"),
        # Celsius as the base, Kelvin with its offset: x K is x - 273.15 °C.
        (13, "C3:1"): {"name": "Кельвин", "values": {x: (Fraction(x) - Fraction("273.15"),
                                                          Fraction(x) + Fraction("273.15")) for x in (1, 2)}},
    }


SOURCES = {(2, "H1:1"): "закон 1899 г.", (2, "H1:2"): "закон 1899 г.", (2, "H1:3"): "принято в таблицах",
           (13, "C3:1"): "СИ"}


class CheckAgainstLaw(unittest.TestCase):
    def check(self, rows, values=None, sources=None):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8") as f:
            f.write(HEADER + rows)
        self.addCleanup(os.unlink, f.name)
        return check_against_law.check(f.name, values or units(), sources or SOURCES)

    def test_a_table_that_matches_passes(self):
        law, omitted, problems = self.check(
            "unit\t2\tH1:1\tПуд\t40*funt\tlaw\tпуд = 40 фунтам\n"
            "unit\t2\tH1:2\tФунт\tfunt\tlaw\tст. 1\n"
            "omit\t2\tH1:3\tВедро\tby water weight\n"
            "unit\t13\tC3:1\tКельвин\tx-273.15\tlaw\tt = T - 273.15\n")
        self.assertEqual(problems, [])
        self.assertEqual(len(law), 3)
        self.assertEqual(list(omitted), [(2, "H1:3")])

    def test_a_unit_off_the_law_fails_with_its_size(self):
        _, _, problems = self.check(
            "unit\t2\tH1:1\tПуд\t40*funt\tlaw\tпуд\n"
            "unit\t2\tH1:2\tФунт\tfunt\tlaw\tст. 1\n"
            "omit\t2\tH1:3\tВедро\tby water weight\n"
            "unit\t13\tC3:1\tКельвин\tx-273.15\tlaw\tt\n",
            values=units(funt="0.40951718"))
        self.assertEqual(len(problems), 2)
        self.assertIn("\"Фунт\" differs from the law's \"funt\" by 1.16e-05", problems[1])

    def test_a_forgotten_unit_and_a_hidden_law_fail(self):
        _, _, problems = self.check(
            "unit\t2\tH1:2\tФунт\tfunt\tlaw\tст. 1\n"
            "omit\t2\tH1:1\tПуд\tforgot the law\n"
            "omit\t2\tH1:3\tВедро\tby water weight\n")
        self.assertEqual(len(problems), 2)
        self.assertIn("\"Пуд\" is omitted, but its exact source \"закон 1899 г.\" names a legal text", problems[0])
        self.assertIn("\"Кельвин\" is neither defined nor omitted", problems[1])

    def test_a_relation_is_checked_against_the_other_unit(self):
        _, _, problems = self.check(
            "unit\t2\tH1:1\tПуд\t40*@H1:2\tlaw\tпуд = 40 фунтам\n"
            "unit\t2\tH1:2\tФунт\tfunt\tlaw\tст. 1\n"
            "unit\t2\tH1:3\tВедро\t30*@H1:2\tlaw\ta wrong relation\n"
            "unit\t13\tC3:1\tКельвин\tx-273.15\tlaw\tt\n")
        self.assertEqual(len(problems), 1)
        self.assertIn("\"Ведро\" differs", problems[0])

    def test_bad_rows_are_data_errors(self):
        for rows in ("unit\t2\tH1:2\tФунт\tfunt\tnolaw\tст. 1\n",  # unknown source
                     "unit\t2\tH1:2\tФунт\tfunt\tlaw\t\n",  # no clause
                     "unit\t2\tH1:2\tФунт\tfunt(1)\tlaw\tст. 1\n",  # not arithmetic
                     "unit\t2\tH1:2\tПуд\tfunt\tlaw\tст. 1\n",  # the slot holds another unit
                     "unit\t2\tH1:2\tФунт\tfunt\tlaw\tст. 1\nomit\t2\tH1:2\tФунт\ttwice\n"):
            with self.subTest(rows=rows), self.assertRaises(check_against_law.DataError):
                self.check(rows)


if __name__ == "__main__":
    unittest.main()
