/*
 * Finds, in a line of source, the literals passed to known labels. Labels live in LABELSQ, sorted
 * by an upper-case key of at most 80 characters, each with a type and the tokens found for it.
 * SETSTRING splits a line with delimiter as the boundary test and addToken as the token handler: a
 * known label followed by a space or "(" opens a call on CALLS, and each nonempty literal that
 * closes inside it is filed under the innermost open label. labelsChanged_ counts list changes so
 * a cached Label pointer is used only while it still matches; GETLABEL or GETLABELTYPE selects the
 * label that GETLABELTOKEN reads.
 */
#include "engine/source/labelparser.h"

#include <algorithm>

#include "platform/rtl/environment.h"
#include "platform/rtl/text.h"

namespace vx::engine {

void LABELPARSERCT::INIT(BYTE delimiterEqual) {
    ++labelsChanged_;
    PARSERCT::INIT(delimiterEqual);
    LABELSQ.clear();
    selected_ = nullptr;
    RESET();
}

void LABELPARSERCT::KILL() {
    ++labelsChanged_;
    LABELSQ.clear();
    selected_ = nullptr;
    PARSERCT::KILL();
}

BYTE LABELPARSERCT::ISDELIMITER(std::string_view pair) {
    return delimiter(pair.empty() ? ' ' : pair[0], pair.size() > 1 ? pair[1] : ' ');
}

inline BYTE LABELPARSERCT::delimiter(char c, char next) {
    if (c == '\'') {
        // A quote outside a literal always opens one, even when a doubled quote follows
        // ('''hi''' is the literal ''hi'').
        if (!LITERAL) {
            LITERAL = 1;
            EMPTYLITERAL = 1;
            return 1;
        }
        // EMPTYLITERAL is set when a literal opens and cleared by any character inside it, so here
        // it tells whether the literal held nothing.
        const BYTE empty = EMPTYLITERAL;
        EMPTYLITERAL = 0;
        if (PAIR) { // second quote of a doubled quote
            PAIR = 0;
            return 0;
        }
        // A quote followed by a quote is an escaped quote inside the literal, so neither of the
        // two ends it.
        if (next == '\'') {
            PAIR = 1;
            return 0;
        }
        LITERAL = 0;
        // An empty literal ('') passes nothing: the name after it is no literal.
        if (TRANSLATE && !empty) ADDTRANSLATION = 1;
        return 1;
    }
    if (LITERAL) {
        EMPTYLITERAL = 0;
        return 0;
    }
    if (c == '(') {
        // Parentheses are counted only inside a call, so PARENS is the call's nesting depth.
        if (TRANSLATE) ++PARENS;
        return 1;
    }
    if (c == ')') {
        if (TRANSLATE) {
            // Closing a level drops calls opened deeper than the new depth; at depth 0 the call
            // ends and no pending literal is taken.
            --PARENS;
            while (!CALLS.empty() && CALLS.back().depth > PARENS) CALLS.pop_back();
            if (PARENS == 0) {
                TRANSLATE = 0;
                ADDTRANSLATION = 0;
            }
        }
        return 1;
    }
    if (DELIMITERS[static_cast<unsigned char>(c)] == 0) return 0;
    // Outside any parentheses, a delimiter other than a space ends the call of a label that was
    // followed by a space.
    if (c != ' ' && PARENS == 0) TRANSLATE = 0;
    return 1;
}

void LABELPARSERCT::SETSTRING(std::string_view line) {
    RESET();
    // The scan uses the inline delimiter and addToken rather than the virtual ISDELIMITER and
    // ADDTOKEN.
    split(
        line, [this](char c, char next) { return delimiter(c, next); },
        [this](LONG& start, LONG end) { addToken(start, end); });
}

void LABELPARSERCT::ADDTOKEN(LONG& start, LONG end) {
    addToken(start, end);
}

inline void LABELPARSERCT::addToken(LONG& start, LONG end) {
    // A start of 0 means no token is pending; positions are 1-based into TEXT.
    if (!start) return;
    const char after = charAt(end + 1);
    Label* label = nullptr;
    // Inside a literal, or for a token longer than 80, no label is looked up; only a word followed
    // by a space or "(" can be one.
    if (!LITERAL && (after == ' ' || after == '(') && end - start + 1 <= 80)
        label = labelAt(start, end);
    if (label) {
        // The "(" right after the label was looked at before the label was known; count it
        // here unless a call was already open then (ISDELIMITER counted it). Parentheses
        // further on are counted by ISDELIMITER when the scan reaches them.
        if (after == '(' && !TRANSLATE) ++PARENS;
        TRANSLATE = 1;
        ADDTRANSLATION = 0;
        TOKENQ.push_back({start, end});
        // The call keeps its name token, its depth and the list version, so its label pointer can
        // be checked before later use.
        CALLS.push_back({TOKENQ.size() - 1, PARENS, label, labelsChanged_});
    } else if (ADDTRANSLATION) {
        if (!CALLS.empty()) {
            const OpenCall& call = CALLS.back();
            const Token& name = TOKENQ[call.token];
            // If labels were added or removed since the call opened, the cached pointer may no
            // longer point at that label, so it is found again by name.
            Label* owner =
                call.labels == labelsChanged_ ? call.label : labelAt(name.LEFT, name.RIGHT);
            if (owner) owner->TOKENQ.push_back({start, end});
        }
        ADDTRANSLATION = 0;
        LITERAL = 0;
    }
    start = 0;
}

LABELPARSERCT::Label* LABELPARSERCT::labelAt(LONG start, LONG end) {
    // As labelKey, without a text made for each word of the line.
    const std::string_view word = rtl::clipped(std::string_view(TEXT).substr(
        static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start + 1)));
    char key[80];
    const auto& upper = rtl::environment().upper;
    // Cutting at 80 matches labelKey, so the key is compared without building a string.
    const std::size_t n = std::min<std::size_t>(word.size(), sizeof key);
    for (std::size_t i = 0; i < n; ++i)
        key[i] = static_cast<char>(upper[static_cast<unsigned char>(word[i])]);
    return findLabel(std::string_view(key, n));
}

void LABELPARSERCT::RESET() {
    PARSERCT::RESET();
    LITERAL = PARENS = PAIR = TRANSLATE = ADDTRANSLATION = EMPTYLITERAL = 0;
    CALLS.clear();
    // Labels stay; only the tokens found in the last line are dropped.
    for (auto& label : LABELSQ) label.TOKENQ.clear();
}

std::string LABELPARSERCT::labelKey(std::string_view label) {
    // Example: "  myLabel " becomes MYLABEL.
    std::string key = rtl::UPPER(rtl::clipped(label));
    if (key.size() > 80) key.resize(80);
    return key;
}

LABELPARSERCT::Label* LABELPARSERCT::findLabel(std::string_view key) {
    // Binary search; ADDLABEL keeps LABELSQ sorted by inserting at the lower bound.
    auto it = std::lower_bound(LABELSQ.begin(), LABELSQ.end(), key,
                               [](const Label& l, std::string_view k) { return l.LABEL < k; });
    return it != LABELSQ.end() && it->LABEL == key ? &*it : nullptr;
}

void LABELPARSERCT::ADDLABEL(std::string_view label, std::string_view type) {
    std::string key = labelKey(label);
    auto it = std::lower_bound(LABELSQ.begin(), LABELSQ.end(), key,
                               [](const Label& l, const std::string& k) { return l.LABEL < k; });
    if (it != LABELSQ.end() && it->LABEL == key) return; // the first type stays
    std::string t(rtl::clipped(type.substr(0, std::min<std::size_t>(type.size(), 10))));
    LABELSQ.insert(it, Label{std::move(key), std::move(t), {}});
    // Inserting into the vector can move labels, so the version is bumped and the selection
    // dropped.
    ++labelsChanged_;
    selected_ = nullptr;
}

void LABELPARSERCT::ADDLABELS(std::string_view map) {
    if (map.size() < 2) return;
    // The map starts with a two-byte count, low byte first, then for each label two texts, each a
    // length byte followed by that many bytes.
    const auto count = static_cast<unsigned>(static_cast<unsigned char>(map[0]) |
                                             (static_cast<unsigned char>(map[1]) << 8));
    std::size_t pos = 2;
    auto read = [&](std::string& out) {
        if (pos >= map.size()) return false;
        std::size_t length = static_cast<unsigned char>(map[pos++]);
        if (pos + length > map.size()) return false;
        // A length of 1 reads as an empty text, its one byte skipped.
        out = length == 1 ? std::string() : std::string(map.substr(pos, length));
        pos += length;
        return true;
    };
    for (unsigned i = 0; i < count; ++i) {
        std::string label, type;
        // A truncated map stops here; labels already added stay.
        if (!read(label) || !read(type)) return;
        ADDLABEL(label, type);
    }
}

void LABELPARSERCT::DELETELABEL(std::string_view label) {
    std::string key = labelKey(label);
    std::erase_if(LABELSQ, [&](const Label& l) { return l.LABEL == key; });
    // Bumped even when no label matched.
    ++labelsChanged_;
    selected_ = nullptr;
}

void LABELPARSERCT::DELETETYPE(std::string_view type) {
    std::string key = rtl::UPPER(rtl::clipped(type));
    std::erase_if(LABELSQ, [&](const Label& l) { return rtl::UPPER(l.TYPE) == key; });
    ++labelsChanged_;
    selected_ = nullptr;
}

LONG LABELPARSERCT::GETLABELCOUNT() const {
    return static_cast<LONG>(LABELSQ.size());
}

std::string LABELPARSERCT::GETLABEL(LONG n) {
    if (n < 1 || n > GETLABELCOUNT()) {
        selected_ = nullptr;
        return {};
    }
    // n is 1-based; out of range gives an empty text and clears the selection, so token reads then
    // give 0 and empty texts.
    selected_ = &LABELSQ[static_cast<std::size_t>(n - 1)];
    return selected_->LABEL;
}

std::string LABELPARSERCT::GETLABELTYPE(LONG n) {
    if (n < 1 || n > GETLABELCOUNT()) {
        selected_ = nullptr;
        return {};
    }
    selected_ = &LABELSQ[static_cast<std::size_t>(n - 1)];
    return selected_->TYPE;
}

LONG LABELPARSERCT::GETLABELTOKENCOUNT() const {
    return selected_ ? static_cast<LONG>(selected_->TOKENQ.size()) : 0;
}

std::string LABELPARSERCT::GETLABELTOKEN(LONG n) const {
    if (!selected_ || n < 1 || n > static_cast<LONG>(selected_->TOKENQ.size())) return {};
    // The text is read from TEXT at the token's 1-based inclusive positions.
    return std::string(literal(selected_->TOKENQ[static_cast<std::size_t>(n - 1)]));
}

std::string_view LABELPARSERCT::literal(const Token& t) const {
    return std::string_view(TEXT).substr(static_cast<std::size_t>(t.LEFT - 1),
                                         static_cast<std::size_t>(t.RIGHT - t.LEFT + 1));
}

} // namespace vx::engine
