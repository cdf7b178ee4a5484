// Look-up speed of the translation table: a language file of 10,000 or 100,000 entries over
// ten entry types, looked up by text and type, hits and misses drawn at random.
#include <benchmark/benchmark.h>
#include <random>

#include "engine/translation/translationtable.h"

namespace {

// Builds a table of the given size and 4096 probes, half taken from the stored keys and half
// unseen texts, so the timed look-ups mix hits and misses.
struct Fixture {
    vx::engine::TranslationTable table;
    std::vector<std::pair<std::string, std::uint8_t>> probes;

    explicit Fixture(std::size_t entries) {
        // A fixed seed gives the same table and probes in every run, so timings can be compared.
        std::mt19937 rng(42);
        std::uniform_int_distribution<int> letter('a', 'z'), length(4, 40);
        auto word = [&] {
            std::string s(static_cast<std::size_t>(length(rng)), ' ');
            for (char& c : s) c = static_cast<char>(letter(rng));
            return s;
        };
        std::vector<std::pair<std::string, std::uint8_t>> stored;
        for (std::size_t i = 0; i < entries; ++i) {
            // Appending the index keeps every stored text unique even when two random words are
            // equal.
            std::string text = word() + " " + std::to_string(i);
            // Types cycle from 1 to 10, so each type holds a tenth of the entries.
            auto type = static_cast<std::uint8_t>(1 + i % 10);
            table.put(text, type, {word(), " ", " "});
            stored.emplace_back(std::move(text), type);
        }
        std::uniform_int_distribution<std::size_t> pick(0, entries - 1);
        for (int i = 0; i < 4096; ++i) {
            if (i % 2 == 0)
                probes.push_back(stored[pick(rng)]);
            else
                probes.emplace_back(word() + " missing", static_cast<std::uint8_t>(1 + i % 10));
        }
    }
};

void BM_Lookup(benchmark::State& state) {
    // The static fixtures are built on first use and shared by later runs, so building the
    // 100,000-entry table is not timed.
    static Fixture small(10'000), large(100'000);
    Fixture& f = state.range(0) == 10'000 ? small : large;
    std::size_t i = 0;
    for (auto _ : state) {
        // "& 4095" wraps the index within the 4096 probes.
        const auto& [text, type] = f.probes[i++ & 4095];
        benchmark::DoNotOptimize(f.table.find(text, type));
    }
}
BENCHMARK(BM_Lookup)->Arg(10'000)->Arg(100'000);

} // namespace
