// Errors that end an event and reach the application's error handler, which
// shows their text (with a full stop added when it lacks one).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace mernix {

class MernixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number.
class ConversionError : public MernixError {
public:
    explicit ConversionError(std::string_view text);
};

// Overflow, division by zero or an invalid operation in a formula.
class ArithmeticError : public MernixError {
public:
    using MernixError::MernixError;
};

inline constexpr std::string_view kOverflowMessage = "Floating point overflow";
inline constexpr std::string_view kInvalidOperationMessage = "Invalid floating point operation";

// The text with a full stop added when it does not already end in one.
std::string withFullStop(std::string_view text);

}  // namespace mernix
