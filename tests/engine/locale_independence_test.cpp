// The core reads no locale: under Russian or English settings (decimal
// comma or point, different grouping) it parses and prints exactly as under
// "C". QApplication sets the process locale from the environment, so this
// is what the windows meet.
#include <gtest/gtest.h>
#include <clocale>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/float_format.h"
#include "engine/number_parser.h"
#include "tests/recording_fields.h"

namespace mernix {
namespace {

// Texts of a spread of conversions in all four notations.
std::vector<std::string> sampleTexts() {
    std::vector<std::string> out;
    for (int category : {1, 9, 13, 15, 23}) {
        for (const char* input : {"1234,5", "-0,0004", "1e-20", "7,25E12"}) {
            for (FloatFormat format :
                 {FloatFormat::ffGeneral, FloatFormat::ffExponent, FloatFormat::ffFixed, FloatFormat::ffNumber}) {
                Conversion conversion;
                testing::RecordingFields fields;
                conversion.enter(category, unitsInFillOrder(category).front()->slot, input, fields,
                                 {format, 16, 4, " "});
                for (const auto& [slot, text] : fields.texts) out.push_back(text);
            }
        }
    }
    for (const char* text : {"12,5", "1.5", " -3e4 ", "1 000"}) {
        const auto v = parseNumber(text);
        out.push_back(v ? FloatToStr(*v) : "refused");
    }
    return out;
}

TEST(LocaleIndependence, SameTextsUnderEveryLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const auto reference = sampleTexts();
    ASSERT_FALSE(reference.empty());
    const bool required = std::getenv("CI") != nullptr;
    int tried = 0;
    for (const char* name : {"ru_RU.UTF-8", "en_US.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) == nullptr) {
            // CI generates these locales; elsewhere a missing one is skipped.
            EXPECT_FALSE(required) << "locale " << name << " is not installed";
            continue;
        }
        ++tried;
        SCOPED_TRACE(name);
        EXPECT_EQ(sampleTexts(), reference);
    }
    std::setlocale(LC_ALL, "C");
    EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace mernix
