#include "envutil/environment_file.h"

#include <algorithm>

#include "platform/rtl/text.h"

namespace vxev {
namespace {

using vx::rtl::clipped;
using vx::rtl::equalsNoCase;

void addLine(std::string& out, std::string line) {
    line.erase(clipped(line).size()); // the text driver kept no trailing blanks either
    out += line;
    out += "\r\n";
}

std::string quoted(std::string_view text) {
    std::string s = "\"";
    for (char c : text) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

template <std::size_t N> std::string monthList(const std::array<String<N>, 12>& names) {
    std::string s;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) s += ',';
        s += '"';
        s += names[i].clip();
        s += '"';
    }
    return s;
}

// A message text the run-time takes one item: only a leading double quote would change it.
std::string messageValue(std::string_view text) {
    if (!text.empty() && text.front() == '"') return quoted(text);
    return std::string(text);
}

} // namespace

std::string environmentFileText(const EnvRecord& env, std::span<const ErrorsRecord> extra) {
    std::string out;
    std::string_view sequence = env.COLLATINGSEQUENCE.clip();
    if (equalsNoCase(sequence, "WINDOWS"))
        addLine(out, "CLACOLSEQ=WINDOWS");
    else
        addLine(out, "CLACOLSEQ=" + quoted(sequence));

    if (!env.AM.blank()) {
        if (equalsNoCase(env.AM.clip(), "WINDOWS"))
            addLine(out, "CLAAMPM=WINDOWS");
        else if (!env.PM.blank())
            addLine(out, "CLAAMPM=" + env.AM.str() + "," + env.PM.str());
    }
    if (!env.FULLMONTHNAME[0].blank()) addLine(out, "CLAMONTH=" + monthList(env.FULLMONTHNAME));
    if (!env.SHORTMONTHNAME[0].blank()) addLine(out, "CLAMON=" + monthList(env.SHORTMONTHNAME));
    if (!env.DIGRAPHS.blank()) addLine(out, "CLADIGRAPH=" + env.DIGRAPHS.str());

    if (equalsNoCase(env.UPPERCASE.clip(), "WINDOWS"))
        addLine(out, "CLACASE=WINDOWS");
    else if (!env.UPPERCASE.blank())
        addLine(out, "CLACASE=" + env.UPPERCASE.str() + "," + env.LOWERCASE.str());

    if (!env.OKBUTTON.blank()) {
        std::string line = "CLABUTTON=";
        bool first = true;
        for (const auto& b : envButtons()) {
            if (!first) line += ',';
            first = false;
            line += (env.*b.field).clip();
        }
        addLine(out, line);
    }

    std::vector<const EnvMessageField*> fields;
    for (const auto& m : envMessages()) fields.push_back(&m);
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto* a, const auto* b) { return a->number < b->number; });
    for (const auto* m : fields) {
        const auto& text = env.*m->field;
        if (text.blank()) continue;
        addLine(out, "CLAMSG" + std::to_string(m->number) + "=" + messageValue(text.clip()));
    }

    for (const auto& row : extra) {
        std::string_view translation = vx::rtl::trimmed(row.TRANSLATION.view());
        if (row.ENVID != env.ENVID || translation.empty()) continue;
        if (row.ERRORNUMBER < kFirstExtraMessage || row.ERRORNUMBER > kLastExtraMessage) continue;
        // The number in three positions, left-aligned: "CLAMSG5  =".
        std::string number = std::to_string(row.ERRORNUMBER);
        number.resize(3, ' ');
        addLine(out, "CLAMSG" + number + "=" + messageValue(translation));
    }
    return out;
}

} // namespace vxev
