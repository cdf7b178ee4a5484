// Expressions over arbitrary bytes: never a crash, a hang or a stack overflow; a malformed
// expression is an invalid Expression whose evaluation is blank with its error code; a
// compiled expression and EVALUATE of the same text agree.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"

using namespace vx::rtl;

namespace {

struct Bound {
    String<20> filter{"ab"};
    String<255> lookup{"&Open File"};
    String<8> type{"MenuItem"};
    CString<40> path{"/data/x.tps"};
    std::int32_t id = 12;
    std::uint8_t empty = 1;
    double ratio = 0.5;

    Bound() {
        BIND("Loc:Filter", filter);
        BIND("LTF:Lookup", lookup);
        BIND("LTF:EntryType", type);
        BIND("L:EntryType", type);
        BIND("SELF.Replacement", path);
        BIND("Pro:ProID", id);
        BIND("L:Empty", empty);
        BIND("x", ratio);
        BIND("F", [] { return Value("getter"); });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Bound bound;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Expression e = Expression::compile(text);
    setError(NoError);
    Value compiled = e.evaluate();
    const int compiledError = ERRORCODE();
    if (!e.valid()) {
        if (compiledError != e.errorCode() || !compiled.isText() || !compiled.text().empty())
            std::abort();
        if (e.errorCode() != ExpressionSyntaxErr && e.errorCode() != UnknownNameErr) std::abort();
    }
    Value once = EVALUATE(text);
    if (ERRORCODE() != compiledError || !(once == compiled)) {
        // NaN is the one value that differs from itself.
        if (!(once.isNumber() && compiled.isNumber() && once.number() != once.number()))
            std::abort();
    }
    return 0;
}
