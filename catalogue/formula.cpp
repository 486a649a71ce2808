#include "catalogue/formula.h"

#include <iterator>
#include <stdexcept>

namespace mernix {

long double powerFactor(long double k, long double a) {
    const std::size_t i = tabledPowerIndex(k, a);
    if (i == std::size(kTabledPowers)) throw std::logic_error("e^(k·ln a) is not in the table of powers");
    return kTabledPowers[i].value;
}

long double evaluate(const Formula& f, long double v) {
    for (std::uint8_t i = 0; i < f.count; ++i) {
        const Op& op = f.ops[i];
        switch (op.kind) {
            case OpKind::Mul: v = v * op.c; break;
            case OpKind::Div: v = v / op.c; break;
            case OpKind::Add: v = v + op.c; break;
            case OpKind::Sub: v = v - op.c; break;
            case OpKind::MulSquare: {
                const long double square = op.c * op.c;
                v = square * v;
                break;
            }
            case OpKind::DivSquare: {
                const long double square = op.c * op.c;
                v = v / square;
                break;
            }
            case OpKind::MulPower: v = powerFactor(op.k, op.c) * v; break;
            case OpKind::DivPower: v = v / powerFactor(op.k, op.c); break;
            case OpKind::Reciprocal: v = op.c / v; break;
        }
    }
    return v;
}

}  // namespace mernix
