#!/usr/bin/env python3
"""An independent model of the program's number display, in exact integer
arithmetic, used to check the C++ formatter on many values.

Runs the dump program and reads its lines
HEX20<TAB>FORMAT<TAB>PRECISION<TAB>DIGITS<TAB>TEXT  where HEX20
is the 80-bit extended value (sign+exponent word, then the 64-bit
significand, big-endian hex), FORMAT is 0..3 (general, exponent, fixed,
number; number uses "_" as grouping character) and TEXT what the program
printed, and a closing line END<TAB>COUNT. Prints every mismatch; exits 1 if
there is any, or if the dump did not end well with every text checked."""
import subprocess
import sys

SIG_BITS = 64


def decode(hex20):
    word = int(hex20[:4], 16)
    mant = int(hex20[4:], 16)
    sign = word >> 15
    exp = word & 0x7FFF
    return sign, exp, mant


def round_sig(num, den):
    """The positive rational num/den rounded to 64 significant bits, ties to
    even; returns (m, q) with value m * 2**q."""
    # scale so that 2**63 <= num/den * 2**-q < 2**64
    q = num.bit_length() - den.bit_length() - SIG_BITS
    while True:
        if q >= 0:
            n, d = num, den << q
        else:
            n, d = num << -q, den
        m, r = divmod(n, d)
        if m >= (1 << SIG_BITS):
            q += 1
            continue
        if m < (1 << (SIG_BITS - 1)):
            q -= 1
            continue
        break
    if 2 * r > d or (2 * r == d and m & 1):
        m += 1
        if m == (1 << SIG_BITS):
            m >>= 1
            q += 1
    return m, q


def pow10(k):
    return round_sig(10 ** k, 1) if k >= 0 else round_sig(1, 10 ** -k)


def mul(a, b):
    (ma, qa), (mb, qb) = a, b
    m, q = round_sig(ma * mb, 1)
    return m, q + qa + qb


def rint(m, q):
    """Nearest integer, ties to even, of m * 2**q."""
    if q >= 0:
        return m << q
    whole, frac = m >> -q, m & ((1 << -q) - 1)
    half = 1 << (-q - 1)
    if frac > half or (frac == half and whole & 1):
        whole += 1
    return whole


def less_than_pow10(m, q, k):
    """m * 2**q < 10**k, exactly."""
    num, den = (m << q, 1) if q >= 0 else (m, 1 << -q)
    if k >= 0:
        return num < den * 10 ** k
    return num * 10 ** -k < den


def digits18(m, q):
    """Digits of the 18-digit integer and the decimal exponent E."""
    # exact E: 10**(E-1) <= v < 10**E
    E = int((m.bit_length() + q) * 0.30102999566398119521) + 1
    while not less_than_pow10(m, q, E):
        E += 1
    while less_than_pow10(m, q, E - 1):
        E -= 1
    k = 18 - E
    if k > 4932:
        p = mul(mul((m, q), pow10(4900)), pow10(k - 4900))
    else:
        p = mul((m, q), pow10(k))
    u = rint(*p)
    if u >= 10 ** 18:
        u = 10 ** 17
        E += 1
    return [int(c) for c in str(u).rjust(18, "0")], E


def keep(digs, E, n):
    """Round half up on digit n+1 alone, drop trailing zeros."""
    if n < len(digs):
        up = digs[n] >= 5
        digs = digs[:n]
        if up:
            i = n - 1
            while i >= 0 and digs[i] == 9:
                digs[i] = 0
                i -= 1
            if i >= 0:
                digs[i] += 1
            else:
                digs, E = [1], E + 1
    while digs and digs[-1] == 0:
        digs.pop()
    return digs, E


def exp_text(e, digits):
    s = str(abs(e))
    if 0 <= digits <= 4:
        s = s.rjust(digits, "0")
    return s


def format_value(hex20, fmt, precision, digits, group="_"):
    sign, exp, mant = decode(hex20)
    precision = min(max(precision, 2), 18)
    if exp == 0x7FFF:
        if mant & ((1 << 63) - 1) == 0 and mant >> 63:
            return "-INF" if sign else "INF"
        return "NAN"
    negative = bool(sign)
    if exp != 0 and mant >> 63 == 0:  # unnormal: an invalid operand
        return "NAN"
    if exp == 0:  # zero, denormals, pseudo-denormals
        digs, E = [], 0
    else:
        digs, E = digits18(mant, exp - 16383 - 63)
    if digs:
        if fmt in (0, 1):
            digs, E = keep(digs, E, precision)
        elif E + digits < 0:
            digs, E = [], 0
        else:
            digs, E = keep(digs, E, min(precision, E + digits))
    if not digs:
        E, negative = 0, False
    out = "-" if negative else ""
    d = lambda i: str(digs[i]) if i < len(digs) else "0"
    if fmt == 1:
        e = E - 1 if digs else 0
        return out + d(0) + "," + "".join(d(i) for i in range(1, precision)) + "E" + ("-" if e < 0 else "+") + exp_text(e, digits)
    if fmt == 0 or E > precision:
        if -3 <= E <= precision:
            if E <= 0:
                return out + "0" + ("," + "0" * -E + "".join(map(str, digs)) if digs else "")
            head = "".join(d(i) for i in range(E))
            tail = "".join(map(str, digs[E:]))
            return out + head + ("," + tail if tail else "")
        rest = "".join(map(str, digs[1:]))
        return out + d(0) + ("," + rest if rest else "") + "E" + ("-" if E - 1 < 0 else "") + exp_text(E - 1, digits)
    if E <= 0:
        integer = "0"
    else:
        integer = "".join(d(i) for i in range(E))
        if fmt == 3:
            groups = []
            while len(integer) > 3:
                groups.insert(0, integer[-3:])
                integer = integer[:-3]
            integer = group.join([integer] + groups)
    if digits <= 0:
        return out + integer
    count = min(digits, 18)
    frac = ""
    if E < 0:
        frac = "0" * min(-E, count)
        frac += "".join(map(str, digs))
    else:
        frac = "".join(map(str, digs[E:]))
    frac = (frac + "0" * count)[:count]
    return out + integer + "," + frac


def main():
    """Runs the dump program given as arguments and checks every text it prints.
    Fails on a mismatch, and unless the program ends well after its closing
    line, which counts the texts it printed."""
    if len(sys.argv) < 2:
        print("usage: format_reference.py DUMP_PROGRAM [ARGUMENT...]", file=sys.stderr)
        return 2
    bad = 0
    total = 0
    announced = None
    dumper = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, text=True)
    for line in dumper.stdout:
        line = line.rstrip("\n")
        if not line:
            continue
        if announced is not None:
            print(f"text after the closing line: {line!r}")
            bad += 1
            continue
        if line.startswith("END\t"):
            announced = int(line.split("\t")[1])
            continue
        hex20, fmt, precision, digits, text = line.split("\t")
        expected = format_value(hex20, int(fmt), int(precision), int(digits))
        total += 1
        if expected != text:
            bad += 1
            if bad <= 30:
                print(f"MISMATCH {hex20} fmt={fmt} p={precision} d={digits}: program {text!r}, model {expected!r}")
    status = dumper.wait()
    print(f"{total} texts checked, {bad} mismatches")
    complete = True
    if status != 0:
        print(f"the dump program ended with status {status}")
        complete = False
    if announced is None:
        print("the dump ended before its closing line")
        complete = False
    elif announced != total:
        print(f"the dump announced {announced} texts, {total} came")
        complete = False
    return 1 if bad or not complete or total == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
