// The parts of a prepared pattern, each built from the tree when first asked for.
#include "search/pattern/PreparedPattern.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "search/pattern/FirstBytes.h"
#include "search/pattern/LiteralSearch.h"
#include "search/pattern/WorkBudget.h"

namespace qs::pattern {

// Letter case comes from the platform only when the pattern ignores case somewhere; otherwise the
// tables carry no case.
PreparedPattern::PreparedPattern(const Pattern& pattern, std::size_t textLength)
    : PreparedPattern(pattern, textLength, pattern.ignoresCase ? LetterCase::FromPlatform : LetterCase::Omitted) {}

// The pattern's own caseTables are used only under FromPlatform. The required literals are built
// here, not lazily, because MayMatch needs them before anything else is built.
PreparedPattern::PreparedPattern(const Pattern& pattern, std::size_t textLength, LetterCase letterCase)
    : pattern_(pattern),
      textLength_(textLength),
      tables_(letterCase == LetterCase::FromPlatform && pattern.caseTables ? *pattern.caseTables
                                                                          : BuildCharacterTables(letterCase)),
      requiredLiterals_(RequiredLiterals(pattern)) {
    // First bytes are kept only when no match can be empty, since an empty match begins with no
    // byte and the first-byte test would wrongly refuse it.
    if (AnchoredAtTextStart(pattern.alternatives)) {
        const StartBytes start = FirstBytes(pattern.alternatives);
        if (!start.mayBeEmpty) firstBytes_ = start.bytes;
    }
}

bool PreparedPattern::MayMatch(const std::string& text) const {
    // An empty text skips the first-byte test and is left to the literal check.
    if (firstBytes_ && !text.empty() && !firstBytes_->Test(static_cast<unsigned char>(text[0]))) return false;
    return HoldsRequiredLiterals(text);
}

bool PreparedPattern::HoldsRequiredLiterals(const std::string& text) const {
    for (const RequiredRun& run : requiredLiterals_) {
        // Each run is looked for only before its latest end. For example, a latestEnd of 5 on a
        // 100-byte text scans just bytes 0 to 4.
        const std::size_t window = static_cast<std::size_t>(std::min<std::uint64_t>(text.size(), run.latestEnd));
        if (!ContainsLiteral(std::string_view(text.data(), window), run.bytes)) return false;
    }
    return true;
}

const std::optional<std::string>& PreparedPattern::Pcre2Text(Pcre2Form form) const {
    // Each form has its own cache, so asking for one form never builds the other.
    const BuiltOnce<std::optional<std::string>>& text = form == Pcre2Form::Dfa ? dfaText_ : backtrackingText_;
    return text.Get([&] { return WritePcre2Pattern(pattern_, textLength_, form); });
}

std::uint64_t PreparedPattern::Budget() const { return SearchBudget(textLength_); }

const std::optional<SearchWorkBound>& PreparedPattern::Bound() const {
    return bound_.Get([&] { return BoundSearchWork(pattern_, textLength_); });
}

bool PreparedPattern::WorkFitsBudget() const { return Bound() && Bound()->FitsBudget(textLength_); }

const Program* PreparedPattern::Compiled() const {
    // A program that is too large, or one that ran out of memory, is stored as nothing, so later
    // calls return null without rebuilding it.
    const std::optional<Program>& program = program_.Get([&]() -> std::optional<Program> {
        try {
            std::optional<Program> built(std::in_place, pattern_, textLength_);
            if (built->TooLarge()) return std::nullopt;
            return built;
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
    });
    return program ? &*program : nullptr;
}

}  // namespace qs::pattern
