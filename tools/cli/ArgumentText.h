// Text given on the command line of the tools (a folder, a selection to try), and the form in
// which a host hands a selection to the plug-in: bytes of the system's ANSI code page.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qs::cli {

// The argument in the ANSI code page, with each escape \xHH replaced by the byte HH and each
// pair of backslashes by one; any other backslash stays as it is. None, with a message in
// error, for a character that the code page has no byte for.
std::optional<std::string> SelectionFromArgument(const std::string& argument, std::string* error);

// Command-line text in the ANSI code page: text that is valid UTF-8 is converted (none, with a
// message in error, for a character the code page lacks); any other text is taken as the
// bytes it is, so that a script can hand over bytes of the code page directly.
std::optional<std::string> ArgumentToAnsi(const std::string& argument, std::string* error);

// The program's arguments after its name, in UTF-8, folders as well as typed text. Windows:
// read from the wide command line, since argv holds them in the ANSI code page with a "?" for
// every character the code page lacks; elsewhere as argv holds them (UTF-8 on a UTF-8 system).
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace qs::cli
