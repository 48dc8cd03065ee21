// The command line of the tools, read by the rules they all share: --help (or -h) prints the
// usage and --version the version, both ending the program with status 0; an option with a
// value takes the argument after it, whatever it is (so a selection may begin with "-"); an
// argument that begins with "-" and a letter or a second "-" is an option, anything else (a
// folder, a command, a number such as -1) an operand, and every argument after "--" is an
// operand; an unknown option, a missing value or a value an option refuses ends the program
// with status 2 and a message. On Windows the arguments come from the UTF-16 command line.
//
// A tool lists its options, each with the line of help that the usage shows:
//     qs::cli::CommandLine line("quickseek-check", synopsis, epilogue);
//     line.Flag("--json", "write the report as JSON", [&] { json = true; });
//     line.Valued("--lang", "CODE", "check the menu in this language", [&](const std::string& code) {
//         languages.push_back(code);
//         return "";  // or why the value is refused
//     });
//     if (const std::optional<int> status = line.Read(argc, argv)) return *status;
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qs::cli {

class CommandLine {
public:
    // What takes an option's value or an operand: "" when it is taken, else the whole message
    // that tells why not (naming the option, as "--lang xx: ...").
    using Take = std::function<std::string(const std::string& value)>;

    // program begins every message; synopsis is the usage up to the list of options (from the
    // "usage:" line), epilogue what follows the list (exit status, examples).
    CommandLine(std::string program, std::string synopsis, std::string epilogue = "");

    // An option without a value. Flags are taken before everything else on the line wherever
    // they stand, so that a flag such as --json governs how every other error is told.
    CommandLine& Flag(std::string name, std::string help, std::function<void()> take);
    // An option with a value, the next argument: "--lang CODE" has the name --lang and the
    // value name CODE. The values and the operands are taken in their order on the line.
    CommandLine& Valued(std::string name, std::string valueName, std::string help, Take take);
    // The arguments that are not options; without this, the program takes none.
    CommandLine& Operands(Take take);
    // Where an error goes (without the program's name); by default to standard error as
    // "program: message".
    CommandLine& Errors(std::function<void(const std::string& message)> tell);

    // Reads the program's arguments: nothing when the program goes on, else the status it
    // ends with (after the usage, the version, or the error told).
    std::optional<int> Read(int argc, char** argv) const;
    std::optional<int> Read(const std::vector<std::string>& arguments) const;

    // The whole usage text, with the options and their help in columns.
    std::string Usage() const;

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty for a flag
        std::string help;
        std::function<void()> flag;
        Take take;
        bool ends = false;  // --help and --version: the program ends after the flag
    };
    // One argument of the line, or an option with its value.
    struct Item {
        const Option* option = nullptr;  // none for an operand or an error
        std::string text;                // the value or the operand
        std::string error;               // what is wrong with the line's form here
    };
    std::vector<Item> Split(const std::vector<std::string>& arguments) const;
    const Option* Find(const std::string& argument) const;
    int Fail(const std::string& message) const;

    std::string program_;
    std::string synopsis_;
    std::string epilogue_;
    std::vector<Option> options_;
    std::vector<Option> endings_;  // --help and --version, listed last
    Take operands_;
    std::function<void(const std::string&)> tell_;
};

}  // namespace qs::cli
