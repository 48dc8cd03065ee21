// The tools' command line: the options a tool lists, read by the rules every tool shares.
#include "tools/cli/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Version.h"
#include "tools/cli/ArgumentText.h"
#include "tools/cli/TerminalText.h"

namespace qs::cli {

namespace {

// The usage's lines are kept within this width, as an 80-column terminal shows the rest
// wrapped anyway and a wider one shows them whole.
constexpr std::size_t UsageWidth = 92;

// "-" followed by a letter or by "-": an option. A lone "-" and a negative number are
// operands, such as the host's "click -1".
bool LooksLikeOption(const std::string& argument) {
    // "-x" and "--x" are options; "-", "-1" and "" are operands.
    return argument.size() > 1 && argument[0] == '-' &&
           (argument[1] == '-' || std::isalpha(static_cast<unsigned char>(argument[1])));
}

// Text filled into lines of the width, each after indent spaces but the first, which goes on
// from column start.
std::string Wrapped(const std::string& text, std::size_t start, std::size_t indent) {
    // Lines break only at spaces, and a word wider than the line is kept whole.
    std::string out;
    std::size_t column = start;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::string word = text.substr(at, space == std::string::npos ? std::string::npos : space - at);
        at = space == std::string::npos ? text.size() : space + 1;
        // A run of spaces gives empty words, which are skipped, so the run collapses into one
        // space.
        if (word.empty()) continue;
        const std::size_t width = CharacterCount(word);
        // A break needs column past indent, so the first word of a line never moves to a new line
        // of its own. E.g. at column 80, a 15-character word breaks, since 80+1+15 is over 92.
        if (column > indent && column + 1 + width > UsageWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > start || !out.empty()) {
            out += ' ';
            ++column;
        }
        out += word;
        column += width;
    }
    return out;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string synopsis, std::string epilogue)
    : program_(std::move(program)), synopsis_(std::move(synopsis)), epilogue_(std::move(epilogue)) {
    // --help and --version are kept as endings: Read runs them and returns 0, and Usage lists them
    // after the tool's own options.
    endings_.push_back({"--help", "", "show this text", [this] { WriteUtf8(stdout, Usage()); }, nullptr, true});
    endings_.push_back({"--version", "", "show the version",
                        [this] { WriteUtf8(stdout, program_ + " " + QS_VERSION_TEXT + "\n"); }, nullptr, true});
    // Errors replaces this default, which writes the message to standard error.
    tell_ = [this](const std::string& message) { WriteUtf8(stderr, program_ + ": " + message + "\n"); };
}

CommandLine& CommandLine::Flag(std::string name, std::string help, std::function<void()> take) {
    options_.push_back({std::move(name), "", std::move(help), std::move(take), nullptr});
    return *this;
}

CommandLine& CommandLine::Valued(std::string name, std::string valueName, std::string help, Take take) {
    options_.push_back({std::move(name), std::move(valueName), std::move(help), nullptr, std::move(take)});
    return *this;
}

CommandLine& CommandLine::Operands(Take take) {
    operands_ = std::move(take);
    return *this;
}

CommandLine& CommandLine::Errors(std::function<void(const std::string&)> tell) {
    tell_ = std::move(tell);
    return *this;
}

const CommandLine::Option* CommandLine::Find(const std::string& argument) const {
    // "-h" is the only short alias.
    const std::string name = argument == "-h" ? "--help" : argument;
    // The tool's own options are searched first, so one of them named like an ending hides the
    // built-in one.
    for (const std::vector<Option>* list : {&options_, &endings_})
        for (const Option& option : *list)
            if (option.name == name) return &option;
    return nullptr;
}

std::vector<CommandLine::Item> CommandLine::Split(const std::vector<std::string>& arguments) const {
    std::vector<Item> items;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--", every argument is an operand, even one that starts with "-". With no
        // operands handler, an operand becomes an error item.
        if (operandsOnly || !LooksLikeOption(argument)) {
            items.push_back({nullptr, argument, operands_ ? "" : "unexpected argument " + argument + "; see --help"});
        } else if (argument == "--") {
            operandsOnly = true;
        } else if (const Option* option = Find(argument)) {
            if (option->valueName.empty())
                items.push_back({option, "", ""});
            else if (i + 1 < arguments.size())
                items.push_back({option, arguments[++i], ""});
            else
                items.push_back({nullptr, "", argument + " lacks its value " + option->valueName + "; see --help"});
        } else {
            items.push_back({nullptr, "", "unknown option " + argument + "; see --help"});
        }
    }
    return items;
}

int CommandLine::Fail(const std::string& message) const {
    tell_(message);
    // Every command-line error gives exit status 2.
    return 2;
}

std::optional<int> CommandLine::Read(int argc, char** argv) const { return Read(ProgramArguments(argc, argv)); }

std::optional<int> CommandLine::Read(const std::vector<std::string>& arguments) const {
    const std::vector<Item> items = Split(arguments);
    // Plain flags run before any error is told, so a tool's --json is already set when Fail
    // answers.
    for (const Item& item : items)
        if (item.option && item.option->flag && !item.option->ends) item.option->flag();
    // The first of an error of form, --help and --version decides, so that "--help --bad" helps.
    for (const Item& item : items) {
        // Errors and endings decide in command-line order: "--help --bad" shows the help, while
        // "--bad --help" reports the error.
        if (!item.error.empty()) return Fail(item.error);
        if (item.option && item.option->ends) {
            item.option->flag();
            return 0;
        }
    }
    for (const Item& item : items) {
        // Valued options and operands then take their text in order, and the first refusal stops
        // with status 2. Flags have no take and are skipped, since they ran above.
        const Take& take = item.option ? item.option->take : operands_;
        if (!take) continue;
        const std::string refusal = take(item.text);
        if (!refusal.empty()) return Fail(refusal);
    }
    // No status means the program goes on with what the takes stored.
    return std::nullopt;
}

std::string CommandLine::Usage() const {
    const auto shown = [](const Option& option) {
        return option.valueName.empty() ? option.name : option.name + " " + option.valueName;
    };
    std::size_t column = 0;
    for (const std::vector<Option>* list : {&options_, &endings_})
        for (const Option& option : *list) column = std::max(column, 2 + CharacterCount(shown(option)) + 2);
    std::string out = synopsis_ + "\noptions:\n";
    for (const std::vector<Option>* list : {&options_, &endings_}) {
        for (const Option& option : *list) {
            const std::string head = "  " + shown(option);
            // Start and indent are both the column, so continuation lines align under the first
            // line of help.
            out += head + std::string(column - CharacterCount(head), ' ') + Wrapped(option.help, column, column) + "\n";
        }
    }
    if (!epilogue_.empty()) out += "\n" + epilogue_;
    return out;
}

}  // namespace qs::cli
