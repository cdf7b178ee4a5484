// The typed engine on a program's work: a language file of 10,000 or 100,000 entries over the
// ten entry types (hot keys in Text, Menu and MenuItem texts), loaded with flags 7, then
// texts drawn at random, hits and misses, looked up by text and entry type.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

#include "engine/typedengine.h"
#include "platform/data/statements.h"

namespace {

using namespace vx::engine;

// Texts drawn at random beforehand, half of them in the file; cycled through by the loop.
constexpr int kProbes = 4096;

struct Probe {
    std::string text;
    BYTE type;
};

constexpr const char* kTypeNames[10] = {"String",   "Text",     "Message",  "ToolTip", "Menu",
                                        "MenuItem", "WinTitle", "HelpItem", "LBoxFmt", "Picture"};

bool carriesHotKey(BYTE type) {
    return type == TYPE_Text || type == TYPE_Menu || type == TYPE_MenuItem;
}

class Workload {
public:
    explicit Workload(std::size_t entries) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxbench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        std::filesystem::current_path(folder_);
        path_ = (folder_ / "bench.ltf").string();
        std::mt19937 rng(42);
        std::uniform_int_distribution<int> letter('a', 'z'), length(4, 40);
        auto word = [&] {
            std::string s(static_cast<std::size_t>(length(rng)), ' ');
            for (char& c : s) c = static_cast<char>(letter(rng));
            return s;
        };
        vx::data::RecordFile<TypeFileRecord> f(typeFileLayout(), vx::data::fixedName(path_));
        vx::data::CREATE(f);
        vx::data::OPEN(f);
        vx::data::STREAM(f);
        std::vector<Probe> stored;
        for (std::size_t i = 0; i < entries; ++i) {
            const auto type = static_cast<BYTE>(1 + i % 10);
            std::string text = word() + " " + std::to_string(i);
            f.CLEAR();
            f.rec.SOURCE = text;
            f.rec.REPLACEMENT = word();
            f.rec.TYPE = kTypeNames[type - 1];
            if (carriesHotKey(type)) {
                f.rec.LUHOTKEY = std::string(1, text[0]);
                f.rec.REPHOTKEY = std::string(1, f.rec.REPLACEMENT[0]);
                text.insert(0, 1, '&'); // the program's text carries the marker
            }
            vx::data::ADD(f);
            stored.push_back({std::move(text), type});
        }
        vx::data::FLUSH(f);
        vx::data::CLOSE(f);
        std::uniform_int_distribution<std::size_t> pick(0, entries - 1);
        for (int i = 0; i < kProbes; ++i) {
            if (i % 2 == 0) {
                probes_.push_back(stored[pick(rng)]);
            } else {
                const auto type = static_cast<BYTE>(1 + rng() % 10);
                std::string text = word() + " missing " + std::to_string(i % 5000);
                if (carriesHotKey(type)) text.insert(0, 1, '&');
                probes_.push_back({std::move(text), type});
            }
        }
    }
    ~Workload() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    const std::string& path() const { return path_; }
    const std::vector<Probe>& probes() const { return probes_; }

private:
    std::filesystem::path folder_;
    std::string path_;
    std::vector<Probe> probes_;
};

Workload& workload(std::size_t entries) {
    static std::map<std::size_t, std::unique_ptr<Workload>> all;
    auto& w = all[entries];
    if (!w) w = std::make_unique<Workload>(entries);
    return *w;
}

constexpr BYTE kProgramFlags = ENGINE_Load | ENGINE_Export | ENGINE_HotKeys;

void BM_LoadLanguageFile(benchmark::State& state) {
    Workload& w = workload(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        VXTYPCT engine;
        engine.INIT(kProgramFlags, w.path());
        if (engine.REPLQ->size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("not every entry loaded");
        state.PauseTiming();
        engine.FREE();
        engine.NFQ->clear();
        engine.KILL();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLanguageFile)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_TypedLookup(benchmark::State& state) {
    Workload& w = workload(static_cast<std::size_t>(state.range(0)));
    VXTYPCT engine;
    engine.INIT(kProgramFlags, w.path());
    const auto& probes = w.probes();
    std::size_t i = 0;
    for (auto _ : state) {
        const Probe& p = probes[i++ & (probes.size() - 1)];
        benchmark::DoNotOptimize(engine.TRANSLATESTRING(p.text, p.type));
    }
    engine.NFQ->clear(); // nothing to write back
    engine.KILL();
}
BENCHMARK(BM_TypedLookup)->Arg(10'000)->Arg(100'000)->Iterations(1'000'000);

} // namespace
