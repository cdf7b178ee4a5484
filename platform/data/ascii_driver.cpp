/*
 * Reads and writes a text file with one record per line. A line's position is its byte offset plus
 * one. Lines are read in chunks up to a newline, and the record text is the line without its line
 * end, cut to kLongestLine. next reads in sequence from readFrom_, getByPosition jumps to a stored
 * position, add appends a CRLF-ended line, and put overwrites the current line in place.
 */
#include "platform/data/ascii_driver.h"

#include <algorithm>

#include "platform/data/layout.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"

namespace vx::data {
namespace {
constexpr std::size_t kChunk = 64 * 1024;
}

int AsciiDriver::readLine(long long offset, long long& end) {
    std::string line;
    long long at = offset;
    bool ended = false;
    while (!ended) {
        if (int e = readAt(at, kChunk, buffer_)) return e;
        if (buffer_.empty()) break;
        auto nl = buffer_.find('\n');
        std::size_t take = nl == std::string::npos ? buffer_.size() : nl;
        // The whole line up to the bound (and a CR after it); the rest is skipped.
        const std::size_t limit = kLongestLine + 1;
        if (line.size() < limit) line.append(buffer_, 0, std::min(take, limit - line.size()));
        at += static_cast<long long>(take);
        if (nl != std::string::npos) {
            at += 1;
            ended = true;
        }
    }
    if (at == offset) return rtl::NoRecErr; // at the end of the file
    long long length = at - offset - (ended ? 1 : 0);
    // Example: "AB" followed by CR LF at offset 0 gives take 3, at 4 and length 3, so the CR is
    // dropped, current_ becomes 1 and currentSize_ 4. In a line longer than what was kept, length
    // differs from line.size(), so its last kept byte is not taken for a CR.
    if (ended && length > 0 && static_cast<std::size_t>(length) == line.size() &&
        line.back() == '\r')
        line.pop_back();
    if (line.size() > kLongestLine) line.resize(kLongestLine);
    line_ = std::move(line);
    layout_.setText(record_, 0, line_);
    current_ = offset + 1;
    currentSize_ = static_cast<std::size_t>(at - offset);
    end = at;
    return 0;
}

int AsciiDriver::next() {
    long long end = 0;
    int e = readLine(readFrom_, end);
    // readFrom_ moves only on success, so a failed read can be tried again at the same line.
    if (e == 0) readFrom_ = end;
    return e;
}

int AsciiDriver::getByPosition(long long position) {
    if (position < 1) return rtl::RecordNotFoundErr;
    long long end = 0;
    int e = readLine(position - 1, end);
    // A position at or past the end names no line, so it is reported as not found rather than as
    // end of file.
    return e == rtl::NoRecErr ? rtl::RecordNotFoundErr : e;
}

int AsciiDriver::add() {
    std::string line(rtl::clipped(layout_.text(record_, 0)));
    line += "\r\n";
    return append(line);
}

int AsciiDriver::addLine(std::string_view line) {
    std::string bytes(rtl::clipped(line));
    bytes += "\r\n";
    return append(bytes);
}

int AsciiDriver::put() {
    // The line is rewritten in place at its old length, its line end kept.
    if (current_ == 0) return rtl::NoRecErr;
    std::string old;
    if (int e = readAt(current_ - 1, currentSize_, old)) return e;
    std::size_t body = old.size();
    if (body > 0 && old[body - 1] == '\n') --body;
    if (body > 0 && old[body - 1] == '\r') --body;
    // Padding to the old body length keeps the offset of every later line, and so every stored
    // position, valid.
    std::string line = rtl::padded(layout_.text(record_, 0), body);
    return writeAt(current_ - 1, line);
}

int AsciiDriver::records(long long& count) {
    count = 0;
    long long at = 0;
    bool partial = false;
    for (;;) {
        if (int e = readAt(at, kChunk, buffer_)) return e;
        if (buffer_.empty()) break;
        count += std::count(buffer_.begin(), buffer_.end(), '\n');
        partial = buffer_.back() != '\n';
        at += static_cast<long long>(buffer_.size());
    }
    // A last line without a newline still counts; an empty file counts 0.
    if (partial) ++count;
    return 0;
}

} // namespace vx::data
