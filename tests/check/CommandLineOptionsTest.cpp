// The tools' command line: which argument is an option, a value or an operand, in which order
// they are taken, and the status and message of each error.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/cli/CommandLine.h"

namespace {

// A tool with a flag, an option with a value that refuses "bad", and operands that refuse
// "refused"; what it took, in order, and the error it told.
struct Tool {
    std::vector<std::string> taken;
    std::string error;
    bool json = false;
    qs::cli::CommandLine line{"tool", "usage: tool [options] [ITEM...]\n", "exit status: 0 or 2\n"};

    Tool() {
        line.Errors([this](const std::string& message) { error = (json ? "json: " : "") + message; });
        line.Flag("--json", "write JSON", [this] {
            json = true;
            taken.push_back("json");
        });
        line.Valued("--lang", "CODE", "the language", [this](const std::string& value) {
            if (value == "bad") return "--lang bad: refused";
            taken.push_back("lang=" + value);
            return "";
        });
        line.Operands([this](const std::string& operand) {
            if (operand == "refused") return "refused: not wanted";
            taken.push_back(operand);
            return "";
        });
    }
};

TEST(CommandLineOptions, ArgumentsAreTakenByTheSharedRules) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<int> status;
        std::vector<std::string> taken;
        std::string error;
    } cases[] = {
        {{}, std::nullopt, {}, ""},
        {{"a", "--lang", "en", "b"}, std::nullopt, {"a", "lang=en", "b"}, ""},
        // A flag is taken first wherever it stands, so it governs how the other errors are told.
        {{"a", "--json"}, std::nullopt, {"json", "a"}, ""},
        {{"--frobnicate", "--json"}, 2, {"json"}, "json: unknown option --frobnicate; see --help"},
        // A value is the next argument whatever it is; a lone "-" and a negative number are operands.
        {{"--lang", "--json", "-", "-1"}, std::nullopt, {"lang=--json", "-", "-1"}, ""},
        {{"-x"}, 2, {}, "unknown option -x; see --help"},
        {{"--", "--json", "-x"}, std::nullopt, {"--json", "-x"}, ""},
        {{"a", "--lang"}, 2, {}, "--lang lacks its value CODE; see --help"},
        // The form of the whole line is checked before anything is taken.
        {{"a", "--lang", "en", "--bad"}, 2, {}, "unknown option --bad; see --help"},
        {{"a", "--lang", "bad", "b"}, 2, {"a"}, "--lang bad: refused"},
        {{"refused", "b"}, 2, {}, "refused: not wanted"},
        {{"--version", "--frobnicate"}, 0, {}, ""},
        {{"--frobnicate", "-h"}, 2, {}, "unknown option --frobnicate; see --help"},
    };
    for (const auto& c : cases) {
        Tool tool;
        std::string line;
        for (const std::string& argument : c.arguments) line += argument + " ";
        EXPECT_EQ(tool.line.Read(c.arguments), c.status) << line;
        EXPECT_EQ(tool.taken, c.taken) << line;
        EXPECT_EQ(tool.error, c.error) << line;
    }
}

TEST(CommandLineOptions, ATakerOfNoOperandsRefusesThem) {
    qs::cli::CommandLine line("tool", "usage: tool\n");
    std::string error;
    line.Errors([&](const std::string& message) { error = message; });
    EXPECT_EQ(line.Read({"stray"}), 2);
    EXPECT_EQ(error, "unexpected argument stray; see --help");
}

TEST(CommandLineOptions, TheUsageListsEveryOptionWithItsHelpInAColumn) {
    Tool tool;
    tool.line.Valued("--long-option-name", "VALUE",
                     "a help text long enough to go past the width of the usage, so that it is wrapped onto "
                     "a second line indented to the column of the others",
                     [](const std::string&) { return ""; });
    const std::string usage = tool.line.Usage();
    EXPECT_EQ(usage,
              "usage: tool [options] [ITEM...]\n"
              "\n"
              "options:\n"
              "  --json                    write JSON\n"
              "  --lang CODE               the language\n"
              "  --long-option-name VALUE  a help text long enough to go past the width of the usage, so\n"
              "                            that it is wrapped onto a second line indented to the column of\n"
              "                            the others\n"
              "  --help                    show this text\n"
              "  --version                 show the version\n"
              "\n"
              "exit status: 0 or 2\n");
}

}  // namespace
