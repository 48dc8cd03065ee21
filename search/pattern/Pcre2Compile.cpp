// The settings every test of a selection gives PCRE2.
#include "search/pattern/Pcre2Compile.h"

#include <cstdint>

namespace qs::pattern {

Pcre2Code CompilePcre2(const std::string& pcre2Pattern, const CharacterTables& tables, bool metered) {
    Pcre2CompileContext context(pcre2_compile_context_create(nullptr));
    if (!context) return nullptr;
    pcre2_set_character_tables(context.get(), tables.data());
    // No newline convention reaches the meaning of the text written (^ $ and the dot are
    // spelled out); LF keeps PCRE2 from skipping the start position between CR and LF.
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);
    const std::uint32_t options = PCRE2_DOTALL | PCRE2_NEVER_UTF | PCRE2_NEVER_UCP | PCRE2_NEVER_BACKSLASH_C |
                                  (metered ? PCRE2_AUTO_CALLOUT : 0u);
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    return Pcre2Code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pcre2Pattern.data()), pcre2Pattern.size(), options,
                                   &errorCode, &errorOffset, context.get()));
}

SearchAnswer Pcre2Answer(int result) {
    switch (result) {
    case PCRE2_ERROR_NOMATCH:
        return SearchAnswer::NoMatch;
    case PCRE2_ERROR_MATCHLIMIT:
    case PCRE2_ERROR_DEPTHLIMIT:
    case PCRE2_ERROR_HEAPLIMIT:
    case PCRE2_ERROR_JIT_STACKLIMIT:
    case PCRE2_ERROR_DFA_WSSIZE:
    case PCRE2_ERROR_NOMEMORY:
        return SearchAnswer::GaveUp;
    default:
        // 0: a match, with more offsets than the one pair asked for.
        return result >= 0 ? SearchAnswer::Match : SearchAnswer::Pcre2Failed;
    }
}

}  // namespace qs::pattern
