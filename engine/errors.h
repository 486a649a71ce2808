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

// The application's default error handler, which shows an error raised in an
// event handler. The application installs it; without one, errors propagate.
using ErrorReporter = void (*)(std::string_view text);
void setErrorReporter(ErrorReporter reporter);
ErrorReporter errorReporter();

// Runs the work of an event handler. An error it raises ends the work and
// goes to the error handler right here, so that no exception unwinds through
// the window toolkit's own frames (which are not built to clean up after one).
template <class Work>
void runEventHandler(Work&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        const ErrorReporter report = errorReporter();
        if (report == nullptr) throw;
        report(e.what());
    }
}

}  // namespace mernix
