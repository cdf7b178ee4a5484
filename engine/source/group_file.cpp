/*
 * Writes translation group files and reads their literals back. groupFileLines lays out fixed
 * columns: the name padded to 19, a USHORT count, two PSTRING lines per entry and an END line.
 * groupLiterals scans a line for the literals after a keyword and records quote positions, which
 * replaceLiteral then uses to put a translation in place of the old text.
 */
#include "engine/source/group_file.h"

#include "engine/source/source_literals.h"
#include "platform/rtl/text.h"

namespace vx::engine {

namespace {

constexpr std::string_view kNoReplacement = " ! *** No replacement";

std::string pstringLine(std::string_view text) {
    // Example: "Yes  " is clipped and written as 22 spaces then PSTRING('Yes').
    return std::string(22, ' ') + "PSTRING('" + toSourceLiteral(rtl::clipped(text)) + "')";
}

} // namespace

std::string toSourceLiteral(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Example: it's becomes it''s, and a tab (code 9) becomes <9>.
        if (c == '\'' || c == '<' || c == '{') {
            out += c;
            out += c;
        } else if (code < 32) {
            out += '<' + std::to_string(code) + '>';
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string>
groupFileLines(std::string_view name,
               const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::string> lines;
    if (entries.empty()) return lines;
    std::string header(rtl::clipped(name));
    if (header.size() < 19) header.resize(19, ' ');
    lines.push_back(header + " GROUP");
    lines.push_back("Items" + std::string(17, ' ') + "USHORT(" + std::to_string(entries.size()) +
                    ")");
    for (const auto& [text, replacement] : entries) {
        lines.push_back(pstringLine(text));
        std::string second = pstringLine(replacement);
        // A blank replacement is marked: its line is padded to 60 columns before the marker, so
        // every such marker starts in the same column.
        if (rtl::clipped(replacement).empty()) {
            if (second.size() < 60) second.resize(60, ' ');
            second += kNoReplacement;
        }
        lines.push_back(std::move(second));
    }
    lines.push_back(std::string(20, ' ') + "END");
    return lines;
}

std::vector<GroupLiteral> groupLiterals(std::string_view line, std::string_view keyword) {
    std::vector<GroupLiteral> out;
    if (keyword.empty()) return out;
    // Matching runs on upper-case copies, but characters are taken from the original line, so the
    // case inside literals is kept.
    const std::string upper = rtl::UPPER(line);
    const std::string key = rtl::UPPER(keyword);
    const std::size_t end = rtl::clipped(line).size();
    std::size_t firstQuote = 0, lastQuote = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = upper.find(key, from);
        if (at == std::string::npos) break;
        std::string taken;
        bool literal = false;
        std::size_t p = at + key.size();
        // Text outside quotes is skipped; each quote toggles the literal state and is kept, so a
        // doubled quote reaches decodeLiteral intact. Example: in X PSTRING('Ok') this takes 'Ok',
        // with firstQuote 11 and lastQuote 14.
        for (; p < end; ++p) {
            const char c = line[p];
            if (c == '\'') {
                literal = !literal;
                taken += c;
                if (!firstQuote)
                    firstQuote = p + 1;
                else if (!literal)
                    lastQuote = p + 1;
            } else if (literal) {
                taken += c;
            } else if (c == ')') {
                break;
            }
        }
        // Fewer than two characters means no quoted literal followed, so the search resumes just
        // past the keyword.
        if (taken.size() >= 2) {
            out.push_back({decodeLiteral(std::string_view(taken).substr(1, taken.size() - 2)),
                           firstQuote, lastQuote});
            from = p;
        } else {
            from = at + key.size();
        }
    }
    return out;
}

std::string replaceLiteral(std::string_view line, const GroupLiteral& literal,
                           std::string_view text) {
    // Without usable quote positions the line comes back unchanged.
    if (literal.firstQuote == 0 || literal.lastQuote <= literal.firstQuote ||
        literal.lastQuote > line.size())
        return std::string(line);
    // Keeps the first quote and everything from the last quote on; with the example above and the
    // text Yes this gives X PSTRING('Yes').
    return std::string(line.substr(0, literal.firstQuote)) + toSourceLiteral(rtl::clipped(text)) +
           std::string(line.substr(literal.lastQuote - 1));
}

} // namespace vx::engine
