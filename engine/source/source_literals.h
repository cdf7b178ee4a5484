// The literals of an application's source: the logical-line joiner, the label-call scan with
// the built-in label map, FORMAT strings split into headers and pictures, and the decoding of
// a literal into the text the application shows at run time.
//
// The source import of the source manager stores what this yields; the group-file reader
// joins its lines with the same JoinSourceLine. Nothing here touches a file: lines come in
// through a callback and entries go out as values, so the scan can be tested, fuzzed and
// measured on its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/source/labelparser.h"

namespace vx::engine {

// The built-in label map: keyword and entry type, packed as LABELPARSERCT::ADDLABELS reads it.
std::string_view builtinLabelMap();

// Reads the next physical line into its argument; false at the end of the file.
using NextSourceLine = std::function<bool(std::string& line)>;

// Completes one logical line in `buffer`: the comment ("!" outside a literal) is cut, and
// while the line ends in "|" the next line is read and joined, a literal split across the two
// lines ("'abc' & |" then "'def'", or "'abc' |" then "& 'def'") becoming one literal. A line
// ending in "|" at the end of the file keeps its "|". The buffer holds at most `capacity`
// characters; what continues beyond is cut.
void JoinSourceLine(const NextSourceLine& next, std::string& buffer, std::size_t capacity);

// The text a literal shows at run time, cut to `width`: a doubled quote is one quote, "<<" one
// "<", "{{" one "{"; "<13,10>" and "<0Dh,0Ah>" are the characters of those codes (each modulo
// 256); "x{5}" is "x" five times (a count above `width` stops at the width, a negative one
// counts as 0). A group that is not well formed stays as written.
std::string decodeLiteral(std::string_view literal, std::size_t width = 255);

struct SourceLiteral {
    std::string text; // as the application shows it, hot key still in it
    std::string type; // entry type
    bool operator==(const SourceLiteral&) const = default;
};

// The label-call scan of one import: the built-in labels, the user's additions and removals,
// and whether pictures are collected.
class SourceLiteralScanner {
public:
    SourceLiteralScanner();
    // A label of the user: added with its type (a label already known keeps its type), or
    // removed.
    void addLabel(std::string_view label, std::string_view type);
    void removeLabel(std::string_view label);
    // Without pictures, the labels of type "Picture" collect nothing and FORMAT strings give
    // only their headers. Call after the user's labels.
    void collectPictures(bool on);

    // The literals of one logical line, appended to `out` label by label.
    void scan(std::string_view line, std::vector<SourceLiteral>& out);

private:
    void splitFormat(std::string_view literal, std::vector<SourceLiteral>& out);

    LABELPARSERCT labels_;
    PARSERCT format_;
    bool pictures_ = true;
    std::string work_;
};

// A literal as the language file holds it: its entry type ("ToolTip" for every literal of the
// toolbar's text group), and for Text, Menu and MenuItem texts, when asked, the hot key taken
// out of the text.
struct SourceEntry {
    std::string text;
    std::string hotKey; // blank for none
    std::string type;
    bool operator==(const SourceEntry&) const = default;
};
SourceEntry languageEntry(const SourceLiteral& literal, bool extractHotKeys, bool toolbarGroup);

// One line of a text file ("Text=&Save"): the entry type in the type table's own spelling and
// the text (after the first "=", up to the last non-blank, cut before a ";", at most 255
// characters). False for a line without "=", with an unknown type or with a blank text.
bool parseTextFileLine(std::string_view line, std::string& type, std::string& text);

// True for the entry types that carry a hot key (Text, Menu, MenuItem), whatever their case.
bool typeHasHotKey(std::string_view type);

} // namespace vx::engine
