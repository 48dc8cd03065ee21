// How the selection filter's time grows with the selection: every pattern of the hostile
// corpus (tests/data/patterns/hostile.txt) and a few chains of `.*`, each on the text that
// makes a backtracking matcher explode, at 256 KiB, 1 MiB, 4 MiB and 16 MiB. The counter
// time_per_byte is the time of one test divided by the selection's length: flat across the
// sizes means the time is linear in the selection. Beside each, the literal "needle" on the
// same text: one vector scan, the least any search of that text costs.
//   build/bench/bench/scaling_bench --benchmark_filter='BM_Scaling/' (one size: '.../bytes:1048576')
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/HostileCorpus.h"
#include "search/SelectionFilter.h"

namespace {

// Chains of `.*` that a backtracking matcher walks again and again, without a nested repeat
// to give them away; the last is a nested repeat whose text begins with its final byte, so
// that no required byte is missing from it.
const qs_bench::HostileCase kChains[] = {
    {"(?i)^.*ab.*ba.*zz", "ab", ""},
    {".*x.*y.*z\\d", "xy", "z"},
    {"^.*,.*,.*,.*;$", "a,", ""},
    {"(x+x+)+y", "x", "", "y"},
};

const std::vector<qs_bench::HostileCase>& Cases() {
    static const std::vector<qs_bench::HostileCase> cases = [] {
        std::vector<qs_bench::HostileCase> all =
            qs_bench::ReadHostileCorpus(std::string(QS_SOURCE_DIR) + "/tests/data/patterns/hostile.txt");
        all.insert(all.end(), std::begin(kChains), std::end(kChains));
        return all;
    }();
    return cases;
}

const std::string& Text(std::size_t index, std::size_t length) {
    static std::map<std::pair<std::size_t, std::size_t>, std::string> texts;
    // One text at a time in memory: the largest are 16 MiB.
    const auto key = std::make_pair(index, length);
    if (texts.count(key) == 0) {
        texts.clear();
        texts[key] = Cases()[index].Text(length);
    }
    return texts[key];
}

void Run(benchmark::State& state, const std::string& pattern) {
    const auto index = static_cast<std::size_t>(state.range(0));
    const auto length = static_cast<std::size_t>(state.range(1));
    const std::string& text = Text(index, length);
    bool matched = false;
    for (auto _ : state) {
        matched = qs::SelectionMatches(pattern, text);
        benchmark::DoNotOptimize(matched);
    }
    state.counters["time_per_byte"] = benchmark::Counter(
        static_cast<double>(length), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(pattern + (matched ? " -> match" : " -> no match"));
}

void BM_Scaling(benchmark::State& state) { Run(state, Cases()[static_cast<std::size_t>(state.range(0))].pattern); }

void BM_ScalingLiteral(benchmark::State& state) { Run(state, "needle"); }

void EveryCaseAndSize(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"case", "bytes"});
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        for (const long bytes : {256L << 10, 1L << 20, 4L << 20, 16L << 20}) {
            benchmark->Args({static_cast<long>(i), bytes});
        }
    }
}

}  // namespace

BENCHMARK(BM_Scaling)->Apply(EveryCaseAndSize)->Unit(benchmark::kMillisecond)->MinTime(0.05);
BENCHMARK(BM_ScalingLiteral)->Apply(EveryCaseAndSize)->Unit(benchmark::kMillisecond)->MinTime(0.05);
