// EVALUATE speed: a view filter runs its compiled expression once a record.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/rtl/expression.h"

using namespace vx::rtl;

namespace {

// This is the same text as the language-file filter in expression_test, with its mixed-case names
// and the ClIP spelling kept. It still resolves because name lookups ignore case.
const char* const kLanguageFileFilter =
    "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(Ltf:Lookup)&ClIP(Ltf:LuHotKey)&ClIP(Ltf:"
    "Replacement)&ClIP(Ltf:RepHotKey)&ClIP(Ltf:EntryType)),1,1)";
const char* const kBaseFilter =
    "((L:EntryType='All' OR LTF:Entrytype=L:EntryType) AND (NOT L:Empty OR NOT "
    "LTF:Replacement))";

// Binds every name used by both filters into a binding set of its own, pushed in the constructor
// and popped in the destructor. Each benchmark therefore constructs it first, and it must outlive
// every evaluation because the bindings refer to its members.
struct Fields {
    String<20> filter{"datei"};
    String<255> lookup{"&Open the selected file"};
    String<1> luHotKey{"O"};
    // The literal is split after the F6 byte because a hex escape keeps reading hex digits, so
    // "\xF6ffnen" would swallow the "ff". UPPER of the filter "datei" is found in the upper-cased
    // replacement, so the search filter evaluates true.
    String<255> replacement{"Ausgew\xE4hlte &Datei \xF6"
                            "ffnen"};
    String<1> repHotKey{"D"};
    String<8> entryType{"MenuItem"};
    String<8> chosenType{"Menu"};
    std::uint8_t empty = 0;

    Fields() {
        PUSHBIND();
        BIND("Loc:Filter", filter);
        BIND("Ltf:Lookup", lookup);
        BIND("Ltf:LuHotKey", luHotKey);
        BIND("Ltf:Replacement", replacement);
        BIND("Ltf:RepHotKey", repHotKey);
        BIND("Ltf:EntryType", entryType);
        BIND("L:EntryType", chosenType);
        BIND("L:Empty", empty);
    }
    ~Fields() { POPBIND(); }
};

void BM_EvaluateSearchFilter(benchmark::State& state) {
    Fields fields;
    // The expression is compiled once, outside the loop, so only evaluation is timed.
    // BM_CompileAndEvaluateSearchFilter times compiling as well, through EVALUATE.
    Expression e = Expression::compile(kLanguageFileFilter);
    for (auto _ : state) benchmark::DoNotOptimize(e.evaluate());
}
BENCHMARK(BM_EvaluateSearchFilter);

void BM_EvaluateBaseFilter(benchmark::State& state) {
    Fields fields;
    Expression e = Expression::compile(kBaseFilter);
    for (auto _ : state) benchmark::DoNotOptimize(e.evaluate());
}
BENCHMARK(BM_EvaluateBaseFilter);

void BM_CompileAndEvaluateSearchFilter(benchmark::State& state) {
    Fields fields;
    for (auto _ : state) benchmark::DoNotOptimize(EVALUATE(kLanguageFileFilter));
}
BENCHMARK(BM_CompileAndEvaluateSearchFilter);

} // namespace
