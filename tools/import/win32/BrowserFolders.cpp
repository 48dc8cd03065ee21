// Where browsers keep their profiles on Windows: under %LOCALAPPDATA% (the Chromium family)
// and %APPDATA% (Opera, Firefox), read from the wide environment so that any user name works;
// and where Firefox is installed.
#include <windows.h>

#include <algorithm>

#include "platform/win32/WidePath.h"
#include "tools/import/FirefoxInstallation.h"
#include "tools/import/SourceFinder.h"

namespace qs::importer {

namespace {

std::string Variable(const wchar_t* name) {
    wchar_t buffer[MAX_PATH * 2];
    const DWORD length = GetEnvironmentVariableW(name, buffer, MAX_PATH * 2);
    if (length == 0 || length >= MAX_PATH * 2) return {};
    return PathFromWide(buffer, length);
}

}  // namespace

std::vector<std::string> BrowserFolders(const std::string& browser) {
    const std::string local = Variable(L"LOCALAPPDATA"), roaming = Variable(L"APPDATA");
    if (browser == "chrome") return {local + "\\Google\\Chrome\\User Data"};
    if (browser == "chrome-beta") return {local + "\\Google\\Chrome Beta\\User Data"};
    if (browser == "chrome-dev") return {local + "\\Google\\Chrome Dev\\User Data"};
    if (browser == "chrome-canary") return {local + "\\Google\\Chrome SxS\\User Data"};
    if (browser == "chromium") return {local + "\\Chromium\\User Data"};
    if (browser == "edge") return {local + "\\Microsoft\\Edge\\User Data"};
    if (browser == "edge-beta") return {local + "\\Microsoft\\Edge Beta\\User Data"};
    if (browser == "edge-dev") return {local + "\\Microsoft\\Edge Dev\\User Data"};
    if (browser == "edge-canary") return {local + "\\Microsoft\\Edge SxS\\User Data"};
    if (browser == "brave") return {local + "\\BraveSoftware\\Brave-Browser\\User Data"};
    if (browser == "vivaldi") return {local + "\\Vivaldi\\User Data"};
    if (browser == "opera") return {roaming + "\\Opera Software\\Opera Stable"};
    if (browser == "opera-gx") return {roaming + "\\Opera Software\\Opera GX Stable"};
    if (browser == "yandex") return {local + "\\Yandex\\YandexBrowser\\User Data"};
    if (browser == "firefox") return {roaming + "\\Mozilla\\Firefox\\Profiles"};
    return {};
}

// "Mozilla Firefox" under both Program Files folders: a 32-bit program sees the 64-bit one
// as ProgramW6432.
std::vector<std::string> FirefoxInstallationFolders() {
    std::vector<std::string> folders;
    for (const wchar_t* name : {L"ProgramW6432", L"ProgramFiles", L"ProgramFiles(x86)"}) {
        const std::string base = Variable(name);
        if (base.empty()) continue;
        const std::string folder = base + "\\Mozilla Firefox";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}

std::vector<std::string> SystemPolicyFiles() { return {}; }

}  // namespace qs::importer
