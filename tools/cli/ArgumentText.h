// Text given on the command line of the tools (a selection to try), turned into the form in
// which a host hands it to the plug-in: Windows-1252 bytes.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qs::cli {

// The argument in Windows-1252, with each escape \xHH replaced by the byte HH and each \\ by
// one backslash; any other backslash stays as it is. None, with a message in error, for a
// character that Windows-1252 has no byte for.
std::optional<std::string> SelectionFromArgument(const std::string& argument, std::string* error);

// Command-line text as Windows-1252: text that is valid UTF-8 is converted (none, with a
// message in error, for a character the code page lacks); any other text is taken as the
// bytes it is, so that a script can hand over Windows-1252 bytes directly.
std::optional<std::string> ArgumentToCp1252(const std::string& argument, std::string* error);

// The program's arguments after its name, for the text a person typed (a selection). Windows:
// in UTF-8, read from the wide command line, since argv holds them in the ANSI code page with
// a "?" for every character the code page lacks; elsewhere as argv holds them (UTF-8 on a
// UTF-8 system). File names are best taken from argv itself, which the file functions read.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace qs::cli
