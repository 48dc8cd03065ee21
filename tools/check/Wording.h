// How the checker words values for its reader.
#pragma once
#include <cstdint>
#include <string>

#include "config/Schema.h"
#include "tools/check/CheckReport.h"

namespace qs::check {

// What a key's integer stands for, by its row.
enum class IntegerUse { EncodingMode, Switch, Number };
IntegerUse UseOf(const OptionKey& option);
IntegerUse UseOf(const EntryKey& entry);

// "2 (UTF-8, then URL-encoding)", "7 (acts as 0: no encoding)".
std::string DescribeEncode(std::int32_t encode);
// An encoding mode the plug-in does not know, as written: "ENCODE=3 is none of 0, 1 and 2: ...".
std::string EncodeOutOfRange(const std::string& key, const std::string& written);
// A key's integer: the encoding mode described, another number as it is.
std::string DescribeInteger(const OptionKey& option, std::int32_t value);
std::string DescribeInteger(const EntryKey& entry, std::int32_t value);
// An entry's field as the report names it: its key after the language prefix, in lower case
// ("title", "regexp").
std::string FieldName(const EntryKey& entry);
std::string OnOff(bool value);
// "en_TITLE in [SEARCH_WEB] of Quickseek.ini, line 12", "built-in default".
std::string DescribeOrigin(const Origin& origin);
// "Quickseek.ini:12 [SEARCH_WEB] en_TITLE".
std::string DescribeLocation(const Location& where);
// "en, de".
std::string JoinLanguages(const std::vector<std::string>& languages);

}  // namespace qs::check
