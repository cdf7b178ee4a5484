// The source import's scan of an application's source, without the file it stores into: a
// generated source of windows, reports and code (CR LF lines, continuations, comments), joined
// and scanned line by line; throughput in bytes of source a second.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/source/source_literals.h"

namespace {

using namespace vx::engine;

// About `bytes` of a realistic source: each procedure holds a window with prompts, entries,
// a list with its FORMAT over two lines, buttons and a menu, and code with messages.
std::string makeSource(std::size_t bytes) {
    std::string s;
    for (int p = 0; s.size() < bytes; ++p) {
        const std::string n = std::to_string(p);
        s += "UpdateCustomer" + n + " PROCEDURE\r\n";
        s += "LocalRequest         LONG,AUTO\r\n";
        s += "Window WINDOW('Update Customer " + n +
             "'),AT(,,300,200),FONT('Segoe UI',8),"
             "CENTER,GRAY,DOUBLE\r\n";
        s += "       MENUBAR\r\n         MENU('&File'),USE(?File)\r\n"
             "           ITEM('&Print<9>Ctrl+P'),USE(?Print),MSG('Print the customer')\r\n"
             "           ITEM,SEPARATOR\r\n           ITEM('E&xit'),USE(?Exit)\r\n"
             "         END\r\n       END\r\n";
        for (int f = 0; f < 6; ++f) {
            const std::string m = std::to_string(f);
            s += "       PROMPT('&Field " + m + ":'),AT(8," + m + "0),USE(?Prompt" + m + ")\r\n";
            s += "       ENTRY(@s40),AT(60," + m + "0,120,10),USE(CUS:Field" + m +
                 "),MSG('Enter field " + m + "'),TIP('Field " + m + " of the customer')\r\n";
        }
        s += "       LIST,AT(8,90,280,80),USE(?List),IMM,HVSCROLL,FORMAT('80L(2)|M~Name~@s20@' & "
             "|\r\n"
             "         '60R(2)|M~Total~@n10.2@40L(2)|M~Date~@d6@')\r\n";
        s += "       BUTTON('&OK'),AT(200,180,40,14),USE(?OK),DEFAULT\r\n"
             "       BUTTON('Cancel'),AT(250,180,40,14),USE(?Cancel)\r\n     END\r\n";
        s += "  CODE\r\n  OPEN(Window)\r\n  ACCEPT\r\n    CASE FIELD()\r\n    OF ?OK\r\n";
        s += "      IF CUS:Name = '' ! a name is needed\r\n"
             "        MESSAGE('The customer needs a name.','Update Customer',ICON:Exclamation)\r\n"
             "        CYCLE\r\n      END\r\n";
        for (int c = 0; c < 12; ++c)
            s += "      LocalRequest = LocalRequest + " + std::to_string(c) +
                 "  ! plain code without literals\r\n";
        s += "    END\r\n  END\r\n  CLOSE(Window)\r\n\r\n";
    }
    return s;
}

void BM_SourceScan(benchmark::State& state) {
    const std::string source = makeSource(static_cast<std::size_t>(state.range(0)));
    std::size_t entries = 0;
    for (auto _ : state) {
        std::string_view rest = source;
        auto next = [&rest](std::string& line) {
            if (rest.empty()) return false;
            std::size_t end = rest.find('\n');
            line.assign(rest.substr(0, end));
            if (!line.empty() && line.back() == '\r') line.pop_back();
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            return true;
        };
        SourceLiteralScanner scanner;
        std::string buffer;
        std::vector<SourceLiteral> literals;
        entries = 0;
        while (next(buffer)) {
            JoinSourceLine(next, buffer, 3000);
            literals.clear();
            scanner.scan(buffer, literals);
            for (const auto& l : literals) entries += languageEntry(l, true, false).text.size() > 0;
        }
        benchmark::DoNotOptimize(entries);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_SourceScan)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

} // namespace
