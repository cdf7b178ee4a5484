// The engine's tokenizers over arbitrary text, as language files and source files bring it:
// the delimiter-table parser (read, replace and re-read every token), the label-call scanner
// with a packed label table from the input, and hot keys of language-file texts. The input is
// "delimiters\0label table\0line". Never a crash; a language-file field keeps its length.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/source/labelparser.h"
#include "engine/source/parser.h"
#include "engine/translation/hotkey.h"
#include "platform/rtl/text.h"

using namespace vx::engine;

namespace {

std::string_view nextField(std::string_view& rest) {
    std::size_t zero = rest.find('\0');
    std::string_view field = rest.substr(0, zero);
    rest.remove_prefix(zero == std::string_view::npos ? rest.size() : zero + 1);
    return field;
}

void parse(std::string_view delimiters, std::string_view line) {
    PARSERCT p;
    p.INIT(static_cast<BYTE>(delimiters.empty() ? 0 : delimiters[0] & 1));
    p.SETDELIMITER(delimiters);
    if (!delimiters.empty()) p.ADDDELIMITPAIR(delimiters.substr(delimiters.size() - 1));
    p.SETSTRING(line);
    const LONG count = p.GETTOKENCOUNT();
    for (LONG n = 0; n <= count + 1; ++n) {
        p.GETTOKEN(n);
        p.GETDELIMTOKEN(n);
        p.PUTTOKEN(n, "x");
        p.PUTDELIMITEDTOKEN(n, "'y'");
    }
    p.GETSTRING();
    p.KILL();
}

void scanLabels(std::string_view delimiters, std::string_view table, std::string_view line) {
    LABELPARSERCT p;
    p.INIT(0);
    p.SETDELIMITER(delimiters.empty() ? std::string_view(" .=&,;") : delimiters);
    p.ADDLABEL("TRANSLATESTRING", "String");
    p.ADDLABELS(table);
    p.SETSTRING(line);
    for (LONG i = 0; i <= p.GETLABELCOUNT() + 1; ++i) {
        p.GETLABEL(i);
        p.GETLABELTYPE(i);
        for (LONG j = 0; j <= p.GETLABELTOKENCOUNT() + 1; ++j) p.GETLABELTOKEN(j);
    }
    if (!table.empty()) p.DELETELABEL(table.substr(0, table.size() / 2));
    p.KILL();
}

void hotKeys(std::string_view line) {
    // A language file's text field: 255 characters, blank-padded.
    std::string text = vx::rtl::padded(line, 255);
    std::string hotKey;
    getHotKey(text, hotKey);
    if (text.size() != 255 || hotKey.size() > 1) std::abort();
    addHotKey(text, hotKey.empty() ? std::string_view(line.substr(0, 1)) : hotKey);
    if (text.size() != 255) std::abort();
    const std::string values[4] = {std::string(line.substr(0, 3)), "%2", "%1", ""};
    const std::string* const pointers[4] = {&values[0], &values[1], &values[2], nullptr};
    if (mergePlaceholders(std::string(line), pointers).size() > 255) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view delimiters = nextField(rest);
    std::string_view table = nextField(rest);
    std::string_view line = rest;
    parse(delimiters, line);
    scanLabels(delimiters, table, line);
    hotKeys(line);
    return 0;
}
