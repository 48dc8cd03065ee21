// The checker's problems as one line each, for a test's failure message.
#pragma once
#include <string>
#include <vector>

#include "tools/check/FolderCheck.h"

inline std::string Describe(const std::vector<qs::check::Diagnostic>& diagnostics) {
    std::string text;
    for (const qs::check::Diagnostic& d : diagnostics)
        text += "  " + d.code + " " + d.where.file + ":" + std::to_string(d.where.line) + " [" + d.where.section + "] " +
                d.where.key + ": " + d.message + "\n";
    return text;
}
