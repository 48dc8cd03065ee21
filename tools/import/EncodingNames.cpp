// Encoding names as the WHATWG Encoding standard labels them, those with a Windows code page.
#include "tools/import/EncodingNames.h"

#include <cctype>

namespace qs::importer {

namespace {

// One row per spelling, so several rows share a code page.
struct Label {
    const char* name;
    unsigned codePage;
};

// Searched from the top, and the first match wins; each name is already lowercase and free of
// spaces, the form CodePageOfEncoding reduces its input to.
constexpr Label Labels[] = {
    {"utf-8", 65001}, {"utf8", 65001}, {"unicode-1-1-utf-8", 65001},
    {"windows-1252", 1252}, {"cp1252", 1252}, {"iso-8859-1", 1252}, {"iso8859-1", 1252}, {"latin1", 1252},
    {"l1", 1252}, {"us-ascii", 1252}, {"ascii", 1252}, {"x-cp1252", 1252},
    {"windows-1250", 1250}, {"cp1250", 1250}, {"x-cp1250", 1250},
    {"windows-1251", 1251}, {"cp1251", 1251}, {"x-cp1251", 1251},
    {"windows-1253", 1253}, {"cp1253", 1253}, {"x-cp1253", 1253},
    {"windows-1254", 1254}, {"cp1254", 1254}, {"iso-8859-9", 1254}, {"latin5", 1254},
    {"windows-1255", 1255}, {"cp1255", 1255},
    {"windows-1256", 1256}, {"cp1256", 1256},
    {"windows-1257", 1257}, {"cp1257", 1257},
    {"windows-1258", 1258}, {"cp1258", 1258},
    {"windows-874", 874}, {"tis-620", 874},
    {"shift_jis", 932}, {"shift-jis", 932}, {"sjis", 932}, {"windows-31j", 932}, {"ms932", 932}, {"x-sjis", 932},
    {"gbk", 936}, {"gb2312", 936}, {"cp936", 936}, {"x-gbk", 936},
    {"euc-kr", 949}, {"ks_c_5601-1987", 949}, {"windows-949", 949},
    {"big5", 950}, {"cn-big5", 950}, {"x-x-big5", 950},
    {"iso-8859-2", 28592}, {"latin2", 28592}, {"iso-8859-3", 28593}, {"iso-8859-4", 28594},
    {"iso-8859-5", 28595}, {"iso-8859-6", 28596}, {"iso-8859-7", 28597}, {"iso-8859-8", 28598},
    {"iso-8859-13", 28603}, {"iso-8859-15", 28605}, {"latin9", 28605},
    {"koi8-r", 20866}, {"koi8-u", 21866}, {"euc-jp", 20932},
};

}  // namespace

unsigned CodePageOfEncoding(const std::string& name) {
    std::string lower;
    // Spaces and tabs are dropped anywhere in the name, not only at its ends, and ASCII letters
    // are lowercased: " Shift_JIS " becomes "shift_jis" and gives 932, and "UTF 8" becomes "utf8"
    // and gives 65001.
    for (const char c : name)
        if (c != ' ' && c != '\t') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Label& label : Labels)
        if (lower == label.name) return label.codePage;
    // Any name missing from the table gives 0.
    return 0;
}

}  // namespace qs::importer
