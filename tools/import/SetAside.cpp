// Engines a browser holds without offering them, told in one line per source: a long-used
// profile can hold dozens.
#include <map>
#include <vector>

#include "tools/import/Sources.h"

namespace qs::importer {

void SetAsideUnoffered(SourceFile& file, const std::string& option) {
    std::map<std::string, std::vector<std::string>> byReason;
    std::vector<Engine> offered;
    for (Engine& engine : file.engines) {
        if (engine.setAside.empty()) offered.push_back(std::move(engine));
        else byReason[engine.setAside].push_back(engine.name);
    }
    file.engines = std::move(offered);
    if (byReason.empty()) return;
    std::string line;
    for (const auto& [reason, names] : byReason) {
        std::string list;
        for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
        line += (line.empty() ? "" : "; ") + std::to_string(names.size()) + " " + reason + " (" + list + ")";
    }
    file.remarks.push_back("not offered by the browser, so not imported (" + option + " takes them too): " + line);
}

}  // namespace qs::importer
