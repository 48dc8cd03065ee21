// Compiles the PCRE2 text and searches one text by backtracking, with the meter where the
// limit asks for it.
#include "search/pattern/BacktrackingSearch.h"

#include <algorithm>

#include "search/pattern/Pcre2Compile.h"
#include "search/pattern/Pcre2Handles.h"
#include "search/pattern/WorkBudget.h"

namespace qs::pattern {

namespace {

// Heap for the interpreter's backtracking frames, in KiB. A group repeated once per byte, as
// in ^(\w| )+$, keeps up to about 500 bytes of frames per byte of text on a 64-bit build
// (half that on 32 bits). The cap keeps the host's address space for the host, and bounds the
// time spent filling it: PCRE2 needs about half a second to grow its frames to 64 MiB.
constexpr std::uint64_t kBaseHeapKiB = 16 * 1024;
constexpr std::uint64_t kHeapBytesPerTextByte = 512;
constexpr std::uint64_t kMaximumHeapKiB = 64 * 1024;
// Below this length compiling the JIT costs more than it saves (see bench/FilterBench.cpp).
constexpr std::size_t kJitMinimumLength = 8 * 1024;
// An anchored pattern is mostly settled within the first bytes of the text. The interpreter
// tries that much work first (PCRE2's match limit, or units of the meter), about what
// compiling the JIT would cost; the JIT searches again only beyond it.
constexpr std::uint32_t kInterpreterTrial = 500;

std::uint32_t Clamp32(std::uint64_t value) {
    return value > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(value);
}

bool IsAnchored(const pcre2_code* code) {
    std::uint32_t options = 0;
    return pcre2_pattern_info(code, PCRE2_INFO_ALLOPTIONS, &options) == 0 && (options & PCRE2_ANCHORED) != 0;
}

}  // namespace

WorkLimit BudgetLimit(const PreparedPattern& prepared) { return {prepared.Budget(), !prepared.WorkFitsBudget()}; }

bool BacktrackingApplies(const PreparedPattern& prepared) {
    return prepared.Pcre2Text(Pcre2Form::Backtracking).has_value();
}

SearchAnswer SearchByBacktracking(const PreparedPattern& prepared, const std::string& text, WorkLimit limit,
                                  MatchEngine engine) {
    const std::optional<std::string>& written = prepared.Pcre2Text(Pcre2Form::Backtracking);
    if (!written) return SearchAnswer::GaveUp;
    const Pcre2Code code = CompilePcre2(*written, prepared.Tables(), limit.metered);
    if (!code) return SearchAnswer::Pcre2Failed;

    Pcre2MatchContext context(pcre2_match_context_create(nullptr));
    Pcre2MatchData data(pcre2_match_data_create(1, nullptr));
    if (!context || !data) return SearchAnswer::GaveUp;
    WorkMeter meter;
    if (limit.metered) pcre2_set_callout(context.get(), ChargeStep, &meter);
    // PCRE2's own limits, per start position, stay as a second guard and bound the memory.
    pcre2_set_depth_limit(context.get(), Clamp32(limit.units));
    const std::uint64_t heapKiB = std::min(kBaseHeapKiB + kHeapBytesPerTextByte * text.size() / 1024, kMaximumHeapKiB);
    pcre2_set_heap_limit(context.get(), Clamp32(heapKiB));

    // `work`: the units of the meter, or without it PCRE2's match limit.
    const auto run = [&](std::uint64_t work, std::uint32_t options) {
        meter = WorkMeter{work, 0, 0};
        pcre2_set_match_limit(context.get(), Clamp32(limit.metered ? limit.units : work));
        return pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, options, data.get(),
                           context.get());
    };

    const bool jit =
        engine == MatchEngine::Jit || (engine == MatchEngine::Automatic && text.size() >= kJitMinimumLength);
    int result = PCRE2_ERROR_MATCHLIMIT;
    if (jit && engine == MatchEngine::Automatic && IsAnchored(code.get())) result = run(kInterpreterTrial, 0);
    if (result == PCRE2_ERROR_MATCHLIMIT) {
        if (jit) pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);  // without it the interpreter runs
        result = run(limit.units, 0);
        // The JIT's small stack runs out on deep backtracking, where the interpreter's heap
        // frames (bounded above) still serve.
        if (result == PCRE2_ERROR_JIT_STACKLIMIT) result = run(limit.units, PCRE2_NO_JIT);
    }
    return Pcre2Answer(result);
}

}  // namespace qs::pattern
