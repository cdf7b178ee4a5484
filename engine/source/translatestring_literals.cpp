#include "engine/source/translatestring_literals.h"

#include "platform/rtl/text.h"

namespace vx::engine {

namespace {

constexpr std::string_view kCall = "TRANSLATESTRING(";

// "%%" becomes "%", from the start again after each change; an occurrence starting after
// the 253rd character stays.
std::string collapsePercents(std::string text) {
    for (;;) {
        std::size_t at = text.find("%%");
        if (at == std::string::npos || at >= 253) return text;
        text.erase(at, 1);
    }
}

// The scan of one call's argument.
class CallScan {
public:
    // Walks `rest` (the text after "TRANSLATESTRING("); true when the call closed, with
    // `after` the index of its ")".
    bool run(std::string_view rest, std::size_t& after, bool& lineEnds) {
        const std::size_t n = rtl::clipped(rest).size();
        for (std::size_t pos = 0; pos < n; ++pos) {
            const char c = rest[pos];
            if (c == ' ') {
                if (inQuotes_ && depth_ == 1) ++pending_;
            } else if (c == '\'') {
                std::size_t run = 1;
                while (pos + run < n && rest[pos + run] == '\'') ++run;
                quotes_ += run;
                pos += run - 1;
                if (pos + 1 >= n) {
                    lineEnds = true;
                    return false;
                }
                // Inside a literal each doubled quote is one quote and an odd one closes it;
                // outside, the first quote opens one.
                std::size_t inside = run;
                if (!inQuotes_) {
                    inQuotes_ = true;
                    --inside;
                }
                for (std::size_t q = 0; q < inside / 2; ++q) append('\'');
                if (inside % 2 == 1) inQuotes_ = false;
            } else if (inQuotes_) {
                append(c);
            } else if (c == ')') {
                if (--depth_ == 0 && quotes_ % 2 == 0) {
                    after = pos;
                    return true;
                }
            } else if (c == '(') {
                if (++depth_ > 1) invalidate();
            } else if (c == '&') {
                invalidate();
            }
        }
        return false;
    }

    // The call's literal, or "" when it passed none or something else than one literal.
    std::string literal() const { return valid_ && quotes_ > 0 ? literal_ : std::string(); }

private:
    void append(char c) {
        if (depth_ == 1 && valid_) {
            literal_ = rtl::CLIP(literal_);
            literal_.append(pending_, ' ');
            literal_ += c;
            if (literal_.size() > 255) literal_.resize(255);
            pending_ = 0;
        } else {
            invalidate();
        }
    }
    void invalidate() {
        valid_ = false;
        literal_.clear();
    }

    std::string literal_;
    bool valid_ = true;
    bool inQuotes_ = false;
    long depth_ = 1;
    std::size_t quotes_ = 0;
    std::size_t pending_ = 0;
};

} // namespace

std::vector<std::string> translateStringLiterals(std::string_view line) {
    std::vector<std::string> out;
    for (;;) {
        const std::size_t call = rtl::UPPER(line).find(kCall);
        if (call == std::string::npos) return out;
        const std::size_t bang = line.find('!');
        if (bang != std::string_view::npos && bang < call) return out;
        line = line.substr(call + kCall.size());
        if (rtl::clipped(line).empty()) return out;
        CallScan scan;
        std::size_t after = 0;
        bool lineEnds = false;
        if (!scan.run(line, after, lineEnds)) return out;
        std::string text = collapsePercents(scan.literal());
        if (!rtl::clipped(text).empty()) out.push_back(std::move(text));
        line = line.substr(after);
    }
}

} // namespace vx::engine
