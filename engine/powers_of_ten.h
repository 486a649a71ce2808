// Powers of ten for the digit generation: the extended value nearest 10^k,
// and the exact comparison of a value with 10^k.
#pragma once

namespace mernix {

inline constexpr int kMinDecimalPower = -4951;
inline constexpr int kMaxDecimalPower = 4932;  // 10^4933 is beyond the extended range

// The long double nearest 10^k, kMinDecimalPower ≤ k ≤ kMaxDecimalPower.
// Exact for 0 ≤ k ≤ 27; computed once per k and kept.
long double powerOfTen(int k);

// The sign of a − 10^k, computed exactly; a must be positive and finite.
int compareWithPowerOfTen(long double a, int k);

}  // namespace mernix
