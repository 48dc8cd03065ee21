// The plug-in's folder from its own module path, the configuration paths in it, and the
// host's language code.
#include "config/PluginLocation.h"

#include <cstring>

#include "config/Schema.h"
#include "platform/CaseMapping.h"
#include "platform/ModulePath.h"
#include "hostapi/DUnitExternal.h"

namespace qs {

namespace {

constexpr std::size_t npos = std::string::npos;

// Under drive-colon rules a colon ends a folder too, so "D:x.dll" has the folder "D:".
bool EndsFolder(char byte, const PathRules& rules) {
    return byte == rules.separator || (rules.driveColon && byte == ':');
}

}  // namespace

PathRules SystemPathRules() { return PathRules{PathSeparator(), DriveColonEndsFolder()}; }

std::string StripTrailingSeparators(std::string text, const PathRules& rules) {
    // A text that is empty or all separators gives npos, and the result is then empty: "C:\a\\"
    // gives "C:\a", and "\\" gives "".
    const std::size_t kept = text.find_last_not_of(rules.separator);
    text.resize(kept == npos ? 0 : kept + 1);
    return text;
}

// Keeps the last folder-ending byte, so "C:\a\b.dll" is cut to "C:\a\" and stripped to "C:\a". A
// path in the root such as "\b.dll" strips to empty.
std::string DirectoryOfModule(const std::string& modulePath, const PathRules& rules) {
    std::size_t lastEnd = npos;
    for (std::size_t at = 0; at < modulePath.size(); ++at)
        if (EndsFolder(modulePath[at], rules)) lastEnd = at;
    if (lastEnd == npos) return std::string();
    return StripTrailingSeparators(modulePath.substr(0, lastEnd + 1), rules);
}

std::string JoinPath(const std::string& directory, const std::string& fileName, char separator) {
    return directory + separator + fileName;
}

std::string LanguageCodeFromHost(const char (&written)[3]) {
    // strnlen stops at two bytes, so the third byte need not be zero; "EN" becomes "en".
    std::string code(written, strnlen(written, 2));
    if (code.empty()) code = FallbackLanguage;
    LowerInPlace(code);
    return code;
}

std::string PluginDirectory() { return DirectoryOfModule(PluginModulePath(), SystemPathRules()); }

std::string ConfigFilePath(const std::string& fileName) {
    return JoinPath(PluginDirectory(), fileName, PathSeparator());
}

std::string LanguageCode() {
    // The buffer is zeroed first, so a host that writes nothing yields the fallback language.
    char buffer[3] = {0, 0, 0};
    CodeLangue(buffer);
    return LanguageCodeFromHost(buffer);
}

}  // namespace qs
