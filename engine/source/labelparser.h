// LABELPARSERCT: scans a source line for calls of registered labels (procedure names,
// keywords) and collects the string literals passed inside each call's parentheses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/source/parser.h"

namespace vx::engine {

class LABELPARSERCT : public PARSERCT {
public:
    struct Label {
        std::string LABEL;         // clipped and upper-cased, at most 80 characters
        std::string TYPE;          // entry-type name, at most 10 characters
        std::vector<Token> TOKENQ; // literals found in the current line
    };

    void INIT(BYTE delimiterEqual);
    void KILL();

    // Final: SETSTRING calls their bodies inline for every character of the line.
    BYTE ISDELIMITER(std::string_view pair) final;
    void RESET() override;
    void SETSTRING(std::string_view line) override;
    void ADDTOKEN(LONG& start, LONG end) final;

    void ADDLABEL(std::string_view label, std::string_view type);
    // A packed table: a little-endian USHORT count, then per entry a length byte and the
    // label, a length byte and the type (a length of 1 stands for an empty string and its
    // one byte is skipped). A table that ends early is read as far as it goes.
    void ADDLABELS(std::string_view map);
    void DELETELABEL(std::string_view label);
    void DELETETYPE(std::string_view type);
    LONG GETLABELCOUNT() const;
    // Label n (selecting it for the GETLABELTOKEN calls), or empty.
    std::string GETLABEL(LONG n);
    std::string GETLABELTYPE(LONG n);
    LONG GETLABELTOKENCOUNT() const;
    // Literal n of the selected label without its quotes (doubled quotes kept), or empty.
    std::string GETLABELTOKEN(LONG n) const;
    // The labels in LABEL order, with the literals the last line gave each: what GETLABEL,
    // GETLABELTYPE and GETLABELTOKEN answer, without a copy of every label for every line.
    const std::vector<Label>& labels() const { return LABELSQ; }
    // Literal `token` of a label, as GETLABELTOKEN gives it.
    std::string_view literal(const Token& token) const;

private:
    // The bodies of ISDELIMITER and ADDTOKEN (defined and used in the parser's own file).
    inline BYTE delimiter(char c, char next);
    inline void addToken(LONG& start, LONG end);
    Label* findLabel(std::string_view key);
    // The label spelled by TEXT[start..end], at most 80 characters, or none.
    Label* labelAt(LONG start, LONG end);
    static std::string labelKey(std::string_view label);

    std::vector<Label> LABELSQ; // kept in LABEL order
    const Label* selected_ = nullptr;
    // The registered calls still open on the line, innermost last: the call's token in TOKENQ
    // and the parenthesis depth its "(" opened. A literal belongs to the innermost one. The
    // call's label is kept while the labels stay as they were (labelsChanged_).
    struct OpenCall {
        std::size_t token;
        LONG depth;
        Label* label;
        unsigned labels;
    };
    std::vector<OpenCall> CALLS;
    unsigned labelsChanged_ = 0; // counts changes of LABELSQ
    BYTE EMPTYLITERAL = 0;       // the literal just opened holds nothing yet
    BYTE LITERAL = 0;
    BYTE PARENS = 0;
    BYTE PAIR = 0;
    BYTE TRANSLATE = 0;
    BYTE ADDTRANSLATION = 0;
};

} // namespace vx::engine
