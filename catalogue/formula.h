// A conversion formula: the variable (x or B) taken through up to six steps,
// each rounded to the 80-bit extended format, in exactly the written order
// and direction. "B ÷ 0.1" stays a division; "(x × 60) × 60" stays two
// multiplications.
//
// Constants must be long double literals (0.1L): a plain 0.1 is the double
// nearest 0.1, a different number. The builders below refuse anything but a
// long double, so the wrong form does not compile.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>

#include "catalogue/power_table.h"

namespace mernix {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Мерникс needs the 80-bit x87 extended format for long double");

enum class OpKind : std::uint8_t {
    Mul,         // v × c
    Div,         // v ÷ c
    Add,         // v + c
    Sub,         // v − c
    MulSquare,   // (c)² × v, the square formed as c × c
    DivSquare,   // v ÷ (c)²
    MulPower,    // e^(k·ln c) × v, the power taken from kTabledPowers
    DivPower,    // v ÷ e^(k·ln c)
    Reciprocal,  // 1 ÷ v, one extended division; infinite for v = 0
};

struct Op {
    OpKind kind;
    long double c;
    long double k;  // exponent of the power steps only
};

template <class T>
concept ExtendedConstant = std::same_as<T, long double>;

struct Formula {
    std::array<Op, 6> ops{};
    std::uint8_t count = 0;

    constexpr Formula mul(ExtendedConstant auto c) const { return with({OpKind::Mul, c, 0.0L}); }
    constexpr Formula div(ExtendedConstant auto c) const { return with({OpKind::Div, c, 0.0L}); }
    constexpr Formula add(ExtendedConstant auto c) const { return with({OpKind::Add, c, 0.0L}); }
    constexpr Formula sub(ExtendedConstant auto c) const { return with({OpKind::Sub, c, 0.0L}); }
    constexpr Formula mulSquare(ExtendedConstant auto c) const { return with({OpKind::MulSquare, c, 0.0L}); }
    constexpr Formula divSquare(ExtendedConstant auto c) const { return with({OpKind::DivSquare, c, 0.0L}); }
    // e^(k·ln a), which must have its row in kTabledPowers (power_table.h).
    constexpr Formula mulPower(ExtendedConstant auto k, ExtendedConstant auto a) const {
        return with({OpKind::MulPower, tabled(k, a), k});
    }
    constexpr Formula divPower(ExtendedConstant auto k, ExtendedConstant auto a) const {
        return with({OpKind::DivPower, tabled(k, a), k});
    }

    // 1 ÷ v: a period from a frequency and back.
    constexpr Formula reciprocal() const { return with({OpKind::Reciprocal, 1.0L, 0.0L}); }

    constexpr bool isIdentity() const { return count == 0; }

private:
    static constexpr long double tabled(long double k, long double a) {
        if (tabledPowerIndex(k, a) == std::size(kTabledPowers)) throw "e^(k·ln a) needs its row in power_table.h";
        return a;
    }
    constexpr Formula with(Op op) const {
        Formula f = *this;
        if (f.count >= f.ops.size()) throw "a formula has at most six steps";
        f.ops[f.count++] = op;
        return f;
    }
};

// The two variables a row starts from: X.mul(10.0L) is "x × 10",
// B.div(10.0L) is "B ÷ 10". A bare X or B copies the value unchanged.
// Rows that are a plain factor use factor()/fraction() in unit_tables.h,
// which write the constant once and produce these same two steps.
inline constexpr Formula X{};
inline constexpr Formula B{};

// e^(k·ln a) from kTabledPowers: the value glibc's logl and expl give at
// run time on Linux, on every platform. Throws std::logic_error for a pair
// the table does not hold (the builders let none through).
long double powerFactor(long double k, long double a);

// Applies the formula's steps to v. Non-finite results are the caller's
// business (the conversion reports them as overflow).
long double evaluate(const Formula& f, long double v);

}  // namespace mernix
