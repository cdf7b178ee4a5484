// The engine's look-up beside QTranslator's, on the same catalogue in the same run, with keys
// drawn uniformly over the whole table (half of them misses), so that both meet the table's
// memory.
//
// Qt's tool that compiles a catalogue is not among the installed packages, so the benchmark
// writes the compiled catalogue itself, in the layout QTranslator reads (a magic number, then
// tagged blocks: the message hashes sorted, and the messages), with every message carrying
// its context, source text and comment, as the tool writes them by default. QTranslator loads
// it from memory (as it loads a mapped file), and the set-up checks that it answers every
// entry as the engine does before anything is timed.
//
// A program's look-up goes through QCoreApplication::translate, which asks each installed
// translator and, when none knows the text, gives back the text itself. Qt's side here calls
// the translator directly (without the application's lock and its list of translators) and
// then does the same fall-back, so it is the fastest that Qt's look-up can be.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/engine_workload.h"

namespace {

using namespace vx::engine;
using namespace vx::engine::bench;

void BM_EngineLookupUniform(benchmark::State& state) {
    Workload& w = workload(static_cast<std::size_t>(state.range(0)));
    VXTYPCT engine;
    engine.INIT(kProgramFlags, w.path());
    const auto& probes = w.uniformProbes();
    std::size_t i = 0;
    for (auto _ : state) {
        const ProbeView& p = probes[i++ & (probes.size() - 1)];
        benchmark::DoNotOptimize(engine.TRANSLATESTRING(p.text, p.type));
    }
    engine.NFQ->clear(); // nothing to write back
    engine.KILL();
}
BENCHMARK(BM_EngineLookupUniform)->Arg(10'000)->Arg(100'000);

// The compiled catalogue's layout.
constexpr unsigned char kQmMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                        0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum QmBlock : std::uint8_t { QmHashes = 0x42, QmMessages = 0x69 };
enum QmTag : std::uint8_t {
    QmEnd = 1,
    QmTranslation = 3,
    QmSourceText = 6,
    QmContext = 7,
    QmComment = 8,
};

// The hash QTranslator files a message under: of its source text followed by its comment.
std::uint32_t qmHash(std::string_view text) {
    std::uint32_t h = 0;
    for (unsigned char c : text) {
        h = (h << 4) + c;
        const std::uint32_t g = h & 0xf0000000u;
        if (g) h ^= g >> 24;
        h &= ~g;
    }
    return h ? h : 1;
}

void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift);
}

void putBytes(std::string& out, QmTag tag, std::string_view bytes) {
    out += static_cast<char>(tag);
    put32(out, static_cast<std::uint32_t>(bytes.size()));
    out += bytes;
}

struct QmMessage {
    std::string context;
    std::string source;
    QString translation;
};

std::string compiledCatalogue(const std::vector<QmMessage>& messages) {
    std::string block;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> hashes; // hash, offset
    for (const QmMessage& m : messages) {
        hashes.emplace_back(qmHash(m.source), static_cast<std::uint32_t>(block.size()));
        std::string utf16;
        for (QChar c : m.translation) {
            utf16 += static_cast<char>(c.unicode() >> 8);
            utf16 += static_cast<char>(c.unicode() & 0xff);
        }
        putBytes(block, QmTranslation, utf16);
        putBytes(block, QmComment, {});
        putBytes(block, QmSourceText, m.source);
        putBytes(block, QmContext, m.context);
        block += static_cast<char>(QmEnd);
    }
    std::sort(hashes.begin(), hashes.end());
    std::string out(reinterpret_cast<const char*>(kQmMagic), sizeof kQmMagic);
    out += static_cast<char>(QmHashes);
    put32(out, static_cast<std::uint32_t>(hashes.size() * 8));
    for (const auto& [hash, offset] : hashes) {
        put32(out, hash);
        put32(out, offset);
    }
    out += static_cast<char>(QmMessages);
    put32(out, static_cast<std::uint32_t>(block.size()));
    out += block;
    return out;
}

// QCoreApplication::translate's answer with one translator installed.
QString qtTranslate(const QTranslator& translator, const char* context, const char* text) {
    QString found = translator.translate(context, text);
    return found.isNull() ? QString::fromUtf8(text) : found;
}

struct QtCatalogue {
    std::string compiled;
    QTranslator translator;
    // The probes as QTranslator takes them: texts ending in a zero byte, in one block.
    std::string probeText;
    std::vector<std::pair<const char*, const char*>> probes; // context, text
};

void BM_QtTranslatorLookupUniform(benchmark::State& state) {
    Workload& w = workload(static_cast<std::size_t>(state.range(0)));
    QtCatalogue qt;
    {
        // The same entries, each under its entry type's name, with the translation the
        // engine gives.
        VXTYPCT engine;
        engine.INIT(kProgramFlags, w.path());
        std::vector<QmMessage> messages;
        for (const Probe& p : w.stored())
            messages.push_back({kTypeNames[p.type - 1], p.text,
                                QString::fromLatin1(engine.TRANSLATESTRING(p.text, p.type))});
        engine.NFQ->clear();
        engine.KILL();
        qt.compiled = compiledCatalogue(messages);
        if (!qt.translator.load(reinterpret_cast<const uchar*>(qt.compiled.data()),
                                static_cast<int>(qt.compiled.size())))
            return state.SkipWithError("QTranslator refused the catalogue");
        for (const QmMessage& m : messages)
            if (qt.translator.translate(m.context.c_str(), m.source.c_str()) != m.translation)
                return state.SkipWithError("QTranslator answers an entry otherwise");
    }
    const auto& probes = w.uniformProbes();
    std::size_t bytes = 0;
    for (const ProbeView& p : probes) bytes += p.text.size() + 1;
    qt.probeText.reserve(bytes);
    std::vector<std::size_t> at;
    for (const ProbeView& p : probes) {
        at.push_back(qt.probeText.size());
        qt.probeText.append(p.text).push_back('\0');
    }
    for (std::size_t k = 0; k < probes.size(); ++k)
        qt.probes.emplace_back(kTypeNames[probes[k].type - 1], qt.probeText.data() + at[k]);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [context, text] = qt.probes[i++ & (qt.probes.size() - 1)];
        benchmark::DoNotOptimize(qtTranslate(qt.translator, context, text));
    }
}
BENCHMARK(BM_QtTranslatorLookupUniform)->Arg(10'000)->Arg(100'000);

} // namespace
