// LABELPARSERCT: scans a source line for calls of registered labels (procedure names,
// keywords) and collects the string literals passed inside each call's parentheses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/parser.h"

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

    BYTE ISDELIMITER(std::string_view pair) override;
    void RESET() override;
    void ADDTOKEN(LONG& start, LONG end) override;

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

private:
    Label* findLabel(std::string_view key);
    static std::string labelKey(std::string_view label);

    std::vector<Label> LABELSQ; // kept in LABEL order
    const Label* selected_ = nullptr;
    // The registered calls still open on the line, innermost last: the call's token in TOKENQ
    // and the parenthesis depth its "(" opened. A literal belongs to the innermost one.
    struct OpenCall {
        std::size_t token;
        LONG depth;
    };
    std::vector<OpenCall> CALLS;
    BYTE EMPTYLITERAL = 0; // the literal just opened holds nothing yet
    BYTE LITERAL = 0;
    BYTE PARENS = 0;
    BYTE PAIR = 0;
    BYTE TRANSLATE = 0;
    BYTE ADDTRANSLATION = 0;
};

} // namespace vx::engine
