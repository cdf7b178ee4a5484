// The language file the engine benchmarks load: 10,000 or 100,000 entries over the ten entry
// types (hot keys in Text, Menu and MenuItem texts), made once a size in a temporary folder of
// its own, and texts to look up drawn at random, half of them in the file.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/translation/typedengine.h"
#include "platform/data/statements.h"

namespace vx::engine::bench {

// Texts of the first look-up benchmark: few enough to stay in the caches.
constexpr int kProbes = 4096;
// Texts of the uniform look-up benchmarks: hits drawn over the whole table, so that the
// table's memory is met as a program meets it.
constexpr std::size_t kUniformProbes = std::size_t{1} << 18;

struct Probe {
    std::string text;
    BYTE type;
};

// Texts in one block, looked up through views of it.
struct ProbeView {
    std::string_view text;
    BYTE type;
};

inline constexpr const char* kTypeNames[10] = {"String",  "Text",     "Message",  "ToolTip",
                                               "Menu",    "MenuItem", "WinTitle", "HelpItem",
                                               "LBoxFmt", "Picture"};

inline bool carriesHotKey(BYTE type) {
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
            stored_.push_back({std::move(text), type});
        }
        vx::data::FLUSH(f);
        vx::data::CLOSE(f);
        std::uniform_int_distribution<std::size_t> pick(0, entries - 1);
        auto miss = [&](int i) {
            const auto type = static_cast<BYTE>(1 + rng() % 10);
            std::string text = word() + " missing " + std::to_string(i);
            if (carriesHotKey(type)) text.insert(0, 1, '&');
            return Probe{std::move(text), type};
        };
        for (int i = 0; i < kProbes; ++i)
            probes_.push_back(i % 2 == 0 ? stored_[pick(rng)] : miss(i % 5000));
        std::vector<Probe> uniform;
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < kUniformProbes; ++i) {
            uniform.push_back(i % 2 == 0 ? stored_[pick(rng)] : miss(static_cast<int>(i)));
            bytes += uniform.back().text.size();
        }
        uniformText_.reserve(bytes);
        for (const Probe& p : uniform) uniformText_ += p.text;
        std::size_t at = 0;
        for (const Probe& p : uniform) {
            uniform_.push_back({std::string_view(uniformText_).substr(at, p.text.size()), p.type});
            at += p.text.size();
        }
    }
    ~Workload() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    const std::string& path() const { return path_; }
    // Every entry as a program looks it up (with its hot-key marker).
    const std::vector<Probe>& stored() const { return stored_; }
    const std::vector<Probe>& probes() const { return probes_; }
    const std::vector<ProbeView>& uniformProbes() const { return uniform_; }

private:
    std::filesystem::path folder_;
    std::string path_;
    std::vector<Probe> stored_;
    std::vector<Probe> probes_;
    std::string uniformText_;
    std::vector<ProbeView> uniform_;
};

inline Workload& workload(std::size_t entries) {
    static std::map<std::size_t, std::unique_ptr<Workload>> all;
    auto& w = all[entries];
    if (!w) w = std::make_unique<Workload>(entries);
    return *w;
}

inline constexpr BYTE kProgramFlags = ENGINE_Load | ENGINE_Export | ENGINE_HotKeys;

} // namespace vx::engine::bench
