// Throughput of the query encoders beside memcpy of the same number of bytes: the encoders
// walk every byte once, so memcpy is the floor they are measured against.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/BenchText.h"
#include "search/QueryEncoding.h"
#include "text/Windows1252.h"

namespace {

// The floor for the other benchmarks: the same number of prose bytes copied into a buffer
// allocated once, with DoNotOptimize and ClobberMemory keeping the compiler from dropping the
// copy.
void BM_Memcpy(benchmark::State& state) {
    const std::string text = qs_bench::Prose(static_cast<std::size_t>(state.range(0)));
    std::string copy(text.size(), '\0');
    for (auto _ : state) {
        std::memcpy(&copy[0], text.data(), text.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    // Throughput counts the bytes given to the function, not the length of what it returns, so
    // every benchmark here compares against memcpy on the same input size.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_TrimSpaces(benchmark::State& state) {
    // Two spaces at each end around range(0) minus 4 bytes of prose keep the total at range(0),
    // for example 2 + 1020 + 2 = 1024, so the byte count below stays exact; the argument must be
    // at least 4.
    const std::string text = "  " + qs_bench::Prose(static_cast<std::size_t>(state.range(0)) - 4) + "  ";
    for (auto _ : state) benchmark::DoNotOptimize(qs::TrimSpaces(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_UrlEncode(benchmark::State& state) {
    const std::string text = qs_bench::Prose(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(qs::UrlEncode(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_Cp1252ToUtf8(benchmark::State& state) {
    const std::string text = qs_bench::Prose(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(qs::Cp1252ToUtf8(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_Utf8ThenUrlEncode(benchmark::State& state) {
    const std::string text = qs_bench::Prose(static_cast<std::size_t>(state.range(0)));
    // The converted text is the encoder's input, yet throughput is still counted against the
    // original bytes.
    for (auto _ : state) benchmark::DoNotOptimize(qs::UrlEncode(qs::Cp1252ToUtf8(text)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

// Each benchmark runs at 1 KiB and 1 MiB.
BENCHMARK(BM_Memcpy)->Arg(1 << 10)->Arg(1 << 20);
BENCHMARK(BM_TrimSpaces)->Arg(1 << 10)->Arg(1 << 20);
BENCHMARK(BM_UrlEncode)->Arg(1 << 10)->Arg(1 << 20);
BENCHMARK(BM_Cp1252ToUtf8)->Arg(1 << 10)->Arg(1 << 20);
BENCHMARK(BM_Utf8ThenUrlEncode)->Arg(1 << 10)->Arg(1 << 20);
