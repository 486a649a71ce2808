// Shared helpers of the catalogue tests: value fields that record what the
// conversion writes, slot lists written as ranges
// ("C1:1-15, C2:1-13"), and a match for numbers quoted with "…".
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "tests/recording_fields.h"

namespace mernix::testing {

// General notation with `precision` significant digits and 3 exponent
// digits.
inline DisplayFormat generalWithPrecision(int precision) {
    return DisplayFormat{FloatFormat::ffGeneral, static_cast<std::int16_t>(precision), 3, {}};
}

// "C1:1-15, C2:1, H2:1-4" in the order written.
inline std::vector<Slot> slotList(std::string_view text) {
    std::vector<Slot> out;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string item(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        while (!item.empty() && item.front() == ' ') item.erase(item.begin());
        const auto dash = item.find('-');
        const auto first = slotFromString(item.substr(0, dash));
        if (!first) throw std::invalid_argument("not a slot: " + item);
        const int last = dash == std::string::npos ? first->row : std::stoi(item.substr(dash + 1));
        for (int r = first->row; r <= last; ++r) out.push_back(Slot{first->column, static_cast<std::uint8_t>(r)});
    }
    return out;
}

// A number quoted as "760,0021001785…" (or "2,2471068499307…E025") stands
// for a longer one, cut or rounded after its last quoted digit. textAt(p)
// is the value's text at precision p. The quote matches when the text at
// precision 16 starts with the part before "…", has only digits after it
// and ends with the part after it (cut), or when the text at the precision
// of the quoted digits is the quote without "…" (rounded). Without "…" the
// text at `precision` must be the quote itself.
template <class TextAt>
::testing::AssertionResult showsQuoted(std::string_view quoted, int precision, TextAt textAt) {
    static constexpr std::string_view kEllipsis = "…";
    const auto cut = quoted.find(kEllipsis);
    if (cut == std::string_view::npos) {
        const std::string text = textAt(precision);
        if (text == quoted) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "shows \"" << text << "\", expected \"" << quoted << "\"";
    }
    const std::string head(quoted.substr(0, cut));
    const std::string tail(quoted.substr(cut + kEllipsis.size()));
    const std::string full = textAt(16);
    bool ok = full.size() >= head.size() + tail.size() && full.compare(0, head.size(), head) == 0 &&
              full.compare(full.size() - tail.size(), tail.size(), tail) == 0;
    for (std::size_t i = head.size(); ok && i < full.size() - tail.size(); ++i) ok = full[i] >= '0' && full[i] <= '9';
    if (ok) return ::testing::AssertionSuccess();
    int quotedDigits = 0;
    bool significant = false;
    for (char ch : head) {
        significant = significant || (ch >= '1' && ch <= '9');
        if (significant && ch >= '0' && ch <= '9') ++quotedDigits;
    }
    const std::string rounded = textAt(quotedDigits);
    if (rounded == head + tail) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows \"" << full << "\" at precision 16 and \"" << rounded
                                         << "\" at precision " << quotedDigits << ", expected \"" << quoted << "\"";
}

}  // namespace mernix::testing
