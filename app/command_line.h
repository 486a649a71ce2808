// The few command-line options of the window program, answered before any
// window exists.
#pragma once

#include <optional>
#include <ostream>

namespace mernix {

// "--version" and "--help" print their text to out and give the exit
// status; anything else gives nullopt and the program starts as usual.
std::optional<int> answerInfoOption(int argc, const char* const* argv, std::ostream& out);

}  // namespace mernix
