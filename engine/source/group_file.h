// Translation group text files: a source fragment that declares a group of PSTRING literals,
// the texts and their replacements. The writer gives the file's lines; the reader takes the
// literals that follow a keyword (PSTRING, or EQUATE) on a logical line joined by
// JoinSourceLine.
//
// Texts are written in source form (quotes, "<" and "{" doubled, bytes below 32 as "<n>"
// groups), so a text holding a quote or a line break never breaks its line, and reading the
// file back gives the same texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::engine {

// A text as a literal's content in source: decodeLiteral of the result is the text.
std::string toSourceLiteral(std::string_view text);

// The lines of a group named `name` holding `entries` (text, replacement) in the order given;
// none when there are no entries.
std::vector<std::string>
groupFileLines(std::string_view name,
               const std::vector<std::pair<std::string, std::string>>& entries);

// One literal found after a keyword: its text as the application shows it, and the 1-based
// positions of the line's first quote and of the last closing quote seen so far (what a
// translated copy replaces).
struct GroupLiteral {
    std::string text;
    std::size_t firstQuote = 0;
    std::size_t lastQuote = 0;
};

// The literals after every occurrence of `keyword` (any case) in `line`: from the keyword to
// the ")" that closes outside a literal. An empty literal ('') is a literal with a blank text.
std::vector<GroupLiteral> groupLiterals(std::string_view line, std::string_view keyword);

// `line` with the characters between its first and last quote (exclusive) replaced by the
// source form of `text`.
std::string replaceLiteral(std::string_view line, const GroupLiteral& literal,
                           std::string_view text);

} // namespace vx::engine
