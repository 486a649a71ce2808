#include "engine/errors.h"

namespace mernix {

ConversionError::ConversionError(std::string_view text)
    : MernixError("'" + std::string(text) + "' is not a valid floating point value") {}

namespace {
ErrorReporter installedReporter = nullptr;
}  // namespace

void setErrorReporter(ErrorReporter reporter) { installedReporter = reporter; }
ErrorReporter errorReporter() { return installedReporter; }

std::string withFullStop(std::string_view text) {
    std::string s(text);
    if (s.empty() || s.back() != '.') s.push_back('.');
    return s;
}

}  // namespace mernix
