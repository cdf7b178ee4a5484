// The engine's look-up beside Qt's, on the same catalogue in the same run, with keys drawn
// uniformly over the whole table (half of them misses), so that both meet the table's memory.
//
// QTranslator needs a compiled .qm catalogue, and none can be made here: Qt's lrelease is
// not installed and Qt has no public API that writes one. Qt's side is therefore the closest
// look-up it offers: a QHash keyed by entry type and text, holding what the engine answers.
// As QTranslator::translate takes the text as char*, each look-up turns the text into a
// QString first, and it hands back a QString (the text itself when not found).
#include <benchmark/benchmark.h>

#include <QHash>
#include <QPair>
#include <QString>

#include "engine_workload.h"

namespace {

using namespace vx::engine;
using namespace vx::engine::bench;

using QtCatalogue = QHash<QPair<quint8, QString>, QString>;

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

void BM_QtHashLookupUniform(benchmark::State& state) {
    Workload& w = workload(static_cast<std::size_t>(state.range(0)));
    QtCatalogue catalogue;
    {
        // The same entries with the translations the engine gives.
        VXTYPCT engine;
        engine.INIT(kProgramFlags, w.path());
        catalogue.reserve(static_cast<qsizetype>(w.stored().size()));
        for (const Probe& p : w.stored())
            catalogue.insert(qMakePair(quint8{p.type}, QString::fromLatin1(p.text)),
                             QString::fromLatin1(engine.TRANSLATESTRING(p.text, p.type)));
        engine.NFQ->clear();
        engine.KILL();
    }
    const auto& probes = w.uniformProbes();
    std::size_t i = 0;
    for (auto _ : state) {
        const ProbeView& p = probes[i++ & (probes.size() - 1)];
        const QString text =
            QString::fromLatin1(p.text.data(), static_cast<qsizetype>(p.text.size()));
        const auto found = catalogue.constFind(qMakePair(quint8{p.type}, text));
        benchmark::DoNotOptimize(found != catalogue.constEnd() ? *found : text);
    }
}
BENCHMARK(BM_QtHashLookupUniform)->Arg(10'000)->Arg(100'000);

} // namespace
