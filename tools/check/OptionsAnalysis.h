// The options in force after each configuration file, where each came from, and the option
// values that do not do what they seem to.
#pragma once
#include <vector>

#include "tools/check/CheckContext.h"
#include "tools/check/LoadRecord.h"

namespace qs::check {

std::vector<OptionsAfterFile> AnalyzeOptions(const LoadRecord& record, const CheckContext& context, Findings& findings);

// The options in force after the file of that name; null when it was not read.
const OptionsAfterFile* OptionsAfter(const std::vector<OptionsAfterFile>& options, const std::string& file);

}  // namespace qs::check
