// The engine beside glibc in one binary, so that the figures are ratios on a noisy machine:
// parsing against strtold on the same typical entries, a whole calculation against three
// strtold, one product, one quotient and one snprintf("%.2Lf"), and the cost per character of
// long entries. The allocation counter shows that parsing uses no memory beyond the texts.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <pendulix/calculate.h>
#include <pendulix/entry_text_parser.h>

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace pendulix;

// Entries as people type them: prices, quantities, rates, dosages; 1 to 20 characters.
const std::vector<std::string> TypicalEntries = {
    "4",
    "1500",
    "3000",
    "2.5",
    "0.1",
    "19.99",
    "1234567.891",
    "-0.000123",
    "0.75",
    "250",
    "3.14159265358979",
    "12345678901234567890",
    "1e9",
    "0.0005",
    "100000",
    "7.5E-3",
};

std::vector<std::u16string> AsUtf16(const std::vector<std::string>& texts) {
    std::vector<std::u16string> out;
    for (const std::string& text : texts)
        out.emplace_back(text.begin(), text.end());
    return out;
}

void CountAllocations(benchmark::State& state, long before) {
    state.counters["allocs/op"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_ParseEntryText(benchmark::State& state) {
    const std::vector<std::u16string> entries = AsUtf16(TypicalEntries);
    const long before = allocations.load();
    for (auto _ : state) {
        for (const std::u16string& entry : entries) {
            benchmark::DoNotOptimize(ParseEntryText(entry, DefaultNumberSeparators));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(entries.size()));
    CountAllocations(state, before);
}
BENCHMARK(BM_ParseEntryText);

void BM_strtold(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& entry : TypicalEntries) {
            benchmark::DoNotOptimize(std::strtold(entry.c_str(), nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(TypicalEntries.size()));
}
BENCHMARK(BM_strtold);

void BM_CalculateFourthProportional(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            CalculateFourthProportional(u"3", u"1234567.891", u"0.0375", DefaultNumberSeparators));
    }
}
BENCHMARK(BM_CalculateFourthProportional);

void BM_StrtoldProductQuotientSnprintf(benchmark::State& state) {
    char text[64];
    for (auto _ : state) {
        const long double b = std::strtold("1234567.891", nullptr);
        const long double c = std::strtold("0.0375", nullptr);
        const long double a = std::strtold("3", nullptr);
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.2Lf", b * c / a));
    }
}
BENCHMARK(BM_StrtoldProductQuotientSnprintf);

// Cost per character of one long entry; reported as characters per second.
void BM_ParseLongEntry(benchmark::State& state) {
    const std::u16string entry(static_cast<std::size_t>(state.range(0)), u'7');
    const std::u16string withFraction = u"0." + entry;
    const long before = allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(TryParseEntryText(withFraction, DefaultNumberSeparators));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(withFraction.size()));
    CountAllocations(state, before);
}
BENCHMARK(BM_ParseLongEntry)->Arg(20)->Arg(5000)->Arg(1 << 20);

void BM_strtoldLongEntry(benchmark::State& state) {
    const std::string entry = "0." + std::string(static_cast<std::size_t>(state.range(0)), '7');
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtold(entry.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(entry.size()));
}
BENCHMARK(BM_strtoldLongEntry)->Arg(20)->Arg(5000)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
