/*
 * Translates the headers and pictures of a list-box format. A format that parses has its pictures
 * rewritten by a scan that steps over header spans and must find as many pictures as the parser
 * did. Its headers are then replaced through the parser's replaceHeaders. If any of these steps
 * fails, the clipped input is rewritten by pairing delimiters instead. Every result is cut to 2000
 * characters and clipped.
 */
#include "engine/translation/listformattranslation.h"

#include <algorithm>
#include <vector>

#include "engine/translation/entrypicture.h"
#include "platform/rtl/text.h"
#include "platform/ui/listformat.h"

namespace vx::engine {

namespace {

constexpr std::size_t kFormatWidth = 2000;

struct Span {
    std::size_t at;
    std::size_t length;
};

// Header texts of the parsed format, in the order they stand.
std::vector<Span> headerSpans(const ui::ListFormat& format) {
    std::vector<Span> spans;
    for (const auto& c : format.columns)
        if (c.hasHeader) spans.push_back({c.headerAt, c.header.size()});
    for (const auto& g : format.groups)
        if (g.hasHeader) spans.push_back({g.headerAt, g.header.size()});
    // Columns and groups are gathered separately, so sorting by position lets the scan meet them
    // in text order with one index.
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.at < b.at; });
    return spans;
}

// Rewrites the pictures of a parsed format; false when the pictures found outside the
// headers are not those the parser found.
bool rewritePictures(std::string& text, const ui::ListFormat& format,
                     const TextTranslator& picture) {
    const std::vector<Span> headers = headerSpans(format);
    std::size_t expected = 0;
    for (const auto& c : format.columns)
        if (!c.picture.empty()) ++expected;
    std::string out;
    std::size_t found = 0;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // The "~" before a header sits one place before its text, and the span copied whole ends
        // on the closing "~", so an "@" inside a header is never taken for a picture.
        if (next < headers.size() && i + 1 == headers[next].at) {
            // "~", the header text and its closing "~".
            const std::size_t end =
                std::min(text.size(), headers[next].at + headers[next].length + 1);
            out.append(text, i, end - i);
            i = end;
            ++next;
            continue;
        }
        if (text[i] != '@') {
            out += text[i++];
            continue;
        }
        // A picture runs from its "@" to the next one; an unclosed "@" means the scan disagrees
        // with the parser.
        const std::size_t close = text.find('@', i + 1);
        if (close == std::string::npos) return false;
        ++found;
        const std::string_view original(text.data() + i, close - i);
        std::string replaced =
            isStringPicture(original) ? std::string(original) : picture(original);
        // An empty translation, one not starting with "@", or one holding a second "@" would
        // change how later "@" pair up, so the original is kept.
        if (replaced.find('@', 1) != std::string::npos || replaced.empty() || replaced[0] != '@')
            replaced = std::string(original);
        out += replaced;
        out += '@';
        i = close + 1;
    }
    // A different count means the scan paired "@" differently from the parser, so the text is left
    // to the fallback.
    if (found != expected) return false;
    text = std::move(out);
    return true;
}

// Pairs of one delimiter, each pair rewritten, the search going on after the pair.
void rewritePairs(std::string& buffer, char delimiter, const TextTranslator& translate) {
    std::size_t position = 0;
    while (position < kFormatWidth) {
        const std::size_t clippedLength = rtl::clippedLength(buffer);
        const std::size_t open = buffer.find(delimiter, position);
        // Delimiters in the blank padding do not count; the clipped length is taken again each
        // turn because replacements change it.
        if (open == std::string::npos || open >= clippedLength) return;
        const std::size_t close = buffer.find(delimiter, open + 1);
        if (close == std::string::npos || close >= clippedLength) return;
        std::size_t first = open + 1; // "~" pairs: the text between
        if (delimiter == '@') {
            if (isStringPicture(std::string_view(buffer).substr(open, close - open))) {
                position = close + 1;
                continue;
            }
            // An "@" pair is replaced from its opening "@" up to the closing one, so the
            // translator gets the picture with its leading "@" and the closing "@" stays.
            first = open; // "@" pairs: from the opening "@"
        }
        const std::string replaced =
            translate(std::string_view(buffer).substr(first, close - first));
        buffer.replace(first, close - first, replaced);
        position = first + replaced.size() + 1;
        if (buffer.size() > kFormatWidth) buffer.resize(kFormatWidth);
    }
}

} // namespace

std::string translateListFormat(std::string_view format, const TextTranslator& header,
                                const TextTranslator& picture) {
    std::string text(rtl::clipped(format.substr(0, std::min(format.size(), kFormatWidth))));
    const ui::ParsedListFormat parsed = ui::parseListFormat(text);
    if (parsed) {
        std::string rewritten = text;
        if (rewritePictures(rewritten, parsed.format, picture)) {
            const ui::ListFormatText result =
                ui::replaceHeaders(rewritten, [&](const ui::ListHeaderRef& ref) {
                    // A header translation holding "~" would end the header early, so the
                    // untranslated text is kept.
                    std::string translated = header(ref.text);
                    return translated.find('~') == std::string::npos ? translated
                                                                     : std::string(ref.text);
                });
            if (result) {
                std::string out = result.text;
                if (out.size() > kFormatWidth) out.resize(kFormatWidth);
                return std::string(rtl::clipped(out));
            }
        }
    }
    rewritePairs(text, '@', picture);
    rewritePairs(text, '~', header);
    if (text.size() > kFormatWidth) text.resize(kFormatWidth);
    return std::string(rtl::clipped(text));
}

} // namespace vx::engine
