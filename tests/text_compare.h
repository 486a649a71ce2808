// Text comparison that shows code points: look-alike Cyrillic and Latin
// letters and U+00A0 are invisible in a plain diff.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace mernix::testing {

// Equal texts pass undecoded; on a mismatch sameText prints both strings raw and as the U+ list
// that codePoints decodes from their UTF-8 bytes.
inline std::string codePoints(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = c;
        std::size_t len = 1;
        // Tested from the highest bound down, as a lower one would also match longer forms; a
        // stray continuation byte matches none and prints as its own value.
        if (c >= 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            len = 2;
        }
        // Each further byte adds six bits: C2 A0 gives 2, then 2 << 6 | 0x20 = U+00A0. The size
        // check stops a sequence cut off by the end of the text.
        for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        char buf[16];
        // The longest output, a blank, U+ and six digits (at most 1FFFFF), fits buf with its
        // terminator.
        std::snprintf(buf, sizeof buf, "%sU+%04X", out.empty() ? "" : " ", cp);
        out += buf;
        i += len;
    }
    return out;
}

inline ::testing::AssertionResult sameText(std::string_view actual, std::string_view expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  actual:   \"" << actual << "\" [" << codePoints(actual) << "]"
                                         << "\n  expected: \"" << expected << "\" [" << codePoints(expected) << "]";
}

}  // namespace mernix::testing
