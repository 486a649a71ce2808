// What differs between platforms when mernix-cli starts: how its arguments
// arrive and how its standard streams carry bytes. main() calls these two and
// nothing else of the platform.
#pragma once

#include <string>
#include <vector>

namespace mernix::cli {

// The arguments after the program's name, in UTF-8. POSIX: argv as it is.
// Windows: the wide command line (argv holds the ANSI code page's guesses,
// "????" for Cyrillic under code page 1252).
std::vector<std::string> programArguments(int argc, char** argv);

// POSIX: nothing to do. Windows: the standard streams in binary mode, so
// that every byte, line ends included, is the same as on Linux; and, where
// output goes to a console, its output code page set to UTF-8 for the run
// (and given back at exit), so that Cyrillic shows as written.
void prepareStandardStreams();

}  // namespace mernix::cli
