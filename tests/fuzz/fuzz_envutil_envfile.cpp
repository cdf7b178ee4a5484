// The environment file round trip over arbitrary records: the writer's bytes, read back by
// the run-time's own LOCALE(file), set exactly the entries the record means. The input
// fills the record's text fields one after another (a length byte, then the bytes) and the
// extra messages after them (two number bytes, a length byte, the text). Texts are first
// made what the environment form lets a user store: no line breaks, no comma in a button,
// AM/PM or case field, no double quote in a month name or in those unquoted list items.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "envutil/environment_file.h"
#include "platform/rtl/environment.h"
#include "platform/rtl/text.h"

using namespace vxev;
using vx::rtl::equalsNoCase;

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}
    bool empty() const { return rest_.empty(); }
    unsigned byte() {
        if (rest_.empty()) return 0;
        auto b = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    std::string text(std::string_view forbidden) {
        std::size_t n = std::min<std::size_t>(byte(), rest_.size());
        std::string s(rest_.substr(0, n));
        rest_.remove_prefix(n);
        for (char& c : s)
            if (c == '\r' || c == '\n' || forbidden.find(c) != std::string_view::npos) c = ' ';
        return s;
    }

private:
    std::string_view rest_;
};

template <std::size_t N> void fill(vx::rtl::String<N>& field, Input& in, std::string_view no = {}) {
    field = in.text(no);
}

std::string clip(std::string_view s) {
    return std::string(vx::rtl::clipped(s));
}

// What reading the file should leave, built from the record with the environment's own
// setters.
vx::rtl::Environment expected(const EnvRecord& env, const std::vector<ErrorsRecord>& extra) {
    vx::rtl::Environment e;
    e.setCollatingSequence(clip(env.COLLATINGSEQUENCE.view()));
    if (!env.AM.blank()) {
        if (equalsNoCase(env.AM.clip(), "WINDOWS")) {
            e.am = "AM";
            e.pm = "PM";
        } else if (!env.PM.blank()) {
            e.am = env.AM.str();
            e.pm = env.PM.str();
        }
    }
    if (!env.FULLMONTHNAME[0].blank())
        for (int i = 0; i < 12; ++i) e.months[i] = env.FULLMONTHNAME[i].str();
    if (!env.SHORTMONTHNAME[0].blank())
        for (int i = 0; i < 12; ++i) e.monthShorts[i] = env.SHORTMONTHNAME[i].str();
    if (!env.DIGRAPHS.blank()) {
        e.digraphs.clear();
        for (const auto& item : vx::rtl::environmentItems(env.DIGRAPHS.clip()))
            if (item.size() >= 3)
                e.digraphs.push_back({static_cast<unsigned char>(item[0]), item[1], item[2]});
    }
    if (equalsNoCase(env.UPPERCASE.clip(), "WINDOWS"))
        e.resetCase();
    else if (!env.UPPERCASE.blank())
        e.setCase(env.UPPERCASE.clip(), env.LOWERCASE.clip());
    if (!env.OKBUTTON.blank())
        for (std::size_t i = 0; i < 8; ++i) e.buttons[i] = (env.*envButtons()[i].field).str();
    for (const auto& m : envMessages())
        if (!(env.*m.field).blank()) e.setMessage(m.number, (env.*m.field).str());
    for (const auto& r : extra) {
        std::string_view t = vx::rtl::trimmed(r.TRANSLATION.view());
        if (!t.empty()) e.setMessage(r.ERRORNUMBER, std::string(t));
    }
    return e;
}

bool same(const vx::rtl::Environment& a, const vx::rtl::Environment& b) {
    if (a.am != b.am || a.pm != b.pm || a.months != b.months || a.monthShorts != b.monthShorts ||
        a.buttons != b.buttons || a.upper != b.upper || a.lower != b.lower ||
        a.weights() != b.weights() || a.digraphs.size() != b.digraphs.size())
        return false;
    for (std::size_t i = 0; i < a.digraphs.size(); ++i)
        if (a.digraphs[i].character != b.digraphs[i].character ||
            a.digraphs[i].first != b.digraphs[i].first ||
            a.digraphs[i].second != b.digraphs[i].second)
            return false;
    for (int n = 1; n <= kLastExtraMessage; ++n) {
        const std::string* x = a.message(n);
        const std::string* y = b.message(n);
        if ((x == nullptr) != (y == nullptr) || (x && *x != *y)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    EnvRecord env;
    env.ENVID = 1;
    env.LANGUAGECODE = "xyz";
    fill(env.COLLATINGSEQUENCE, in);
    fill(env.AM, in, ",\"");
    fill(env.PM, in, ",\"");
    for (auto& m : env.FULLMONTHNAME) fill(m, in, "\"");
    for (auto& m : env.SHORTMONTHNAME) fill(m, in, "\"");
    // The reader takes a first month "WINDOWS" for the Windows names; not a month anyone has.
    if (equalsNoCase(env.FULLMONTHNAME[0].clip(), "WINDOWS")) env.FULLMONTHNAME[0] = "W";
    if (equalsNoCase(env.SHORTMONTHNAME[0].clip(), "WINDOWS")) env.SHORTMONTHNAME[0] = "W";
    fill(env.DIGRAPHS, in);
    fill(env.UPPERCASE, in, ",\"");
    fill(env.LOWERCASE, in, ",\"");
    for (const auto& b : envButtons()) fill(env.*b.field, in, ",\"");
    for (const auto& m : envMessages()) fill(env.*m.field, in);
    std::vector<ErrorsRecord> extra;
    while (!in.empty()) {
        ErrorsRecord r;
        r.ENVID = 1;
        r.ERRORNUMBER = static_cast<int>((in.byte() << 8 | in.byte()) % 1100);
        r.TRANSLATION = in.text({});
        extra.push_back(r);
    }
    std::string bytes = environmentFileText(env, extra);
    std::vector<ErrorsRecord> written;
    for (const auto& r : extra)
        if (r.ERRORNUMBER >= kFirstExtraMessage && r.ERRORNUMBER <= kLastExtraMessage)
            written.push_back(r);

    static const std::string path = "/tmp/fuzz_envfile_" + std::to_string(getpid()) + ".env";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    vx::rtl::resetEnvironment();
    if (!vx::rtl::LOCALE(std::string_view(path))) __builtin_trap();
    if (!same(vx::rtl::environment(), expected(env, written))) __builtin_trap();
    return 0;
}
