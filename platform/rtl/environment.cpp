#include "platform/rtl/environment.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <numeric>
#include <unicode/coll.h>
#include <unicode/locid.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"

namespace vx::rtl {
namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr std::array<const char*, 12> kMonthShorts = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 8> kButtons = {"&OK",    "&Yes",    "&No",    "&Abort",
                                                 "&Retry", "&Ignore", "Cancel", "&Help"};

// One item of a value: a quoted item loses its quotes and "" stands for ".
std::string unquote(std::string_view value) {
    if (value.empty() || value.front() != '"') return std::string(value);
    std::string out;
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (value[i] == '"') {
            if (i + 1 < value.size() && value[i + 1] == '"') {
                out += '"';
                ++i;
            } else {
                break;
            }
        } else {
            out += value[i];
        }
    }
    return out;
}

// The bytes 32-255 in the order Windows' string comparison gives them: letters without
// regard to case and accent first, then lower case before upper case.
std::vector<unsigned char> windowsOrder() {
    std::vector<unsigned char> bytes(224);
    std::iota(bytes.begin(), bytes.end(), static_cast<unsigned char>(32));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> coll(
        icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return bytes;
    const CodePage& cp = codePage();
    std::stable_sort(bytes.begin(), bytes.end(), [&](unsigned char a, unsigned char b) {
        icu::UnicodeString ua(static_cast<UChar32>(cp.toUnicode(a)));
        icu::UnicodeString ub(static_cast<UChar32>(cp.toUnicode(b)));
        UErrorCode s = U_ZERO_ERROR;
        return coll->compare(ua, ub, s) == UCOL_LESS;
    });
    return bytes;
}

std::unique_ptr<Environment>& current() {
    static std::unique_ptr<Environment> env;
    return env;
}

} // namespace

Environment::Environment() {
    for (std::size_t i = 0; i < 12; ++i) {
        months[i] = kMonths[i];
        monthShorts[i] = kMonthShorts[i];
    }
    for (std::size_t i = 0; i < 8; ++i) buttons[i] = kButtons[i];
    resetCase();
    resetCollation();
}

const std::string* Environment::message(int number) const {
    auto it = messages_.find(number);
    return it == messages_.end() ? nullptr : &it->second;
}

void Environment::setMessage(int number, std::string text) {
    messages_[number] = std::move(text);
}

void Environment::resetCase() {
    const CodePage& cp = codePage();
    for (unsigned c = 0; c < 256; ++c) {
        upper[c] = cp.upper(static_cast<unsigned char>(c));
        lower[c] = cp.lower(static_cast<unsigned char>(c));
    }
}

void Environment::setCase(std::string_view uppers, std::string_view lowers) {
    resetCase();
    std::size_t n = std::min(uppers.size(), lowers.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto u = static_cast<unsigned char>(uppers[i]);
        auto l = static_cast<unsigned char>(lowers[i]);
        upper[l] = u;
        lower[u] = l;
    }
}

void Environment::resetCollation() {
    for (unsigned c = 0; c < 256; ++c) weights_[c] = static_cast<unsigned short>(c);
}

void Environment::setCollatingSequence(std::string_view sequence) {
    std::vector<unsigned char> order;
    if (equalsNoCase(clipped(sequence), "WINDOWS")) {
        order = windowsOrder();
    } else {
        for (char c : sequence) order.push_back(static_cast<unsigned char>(c));
    }
    std::array<bool, 256> placed{};
    unsigned short next = 0;
    for (unsigned c = 0; c < 32; ++c) {
        weights_[c] = next++;
        placed[c] = true;
    }
    for (unsigned char c : order) {
        if (placed[c]) continue;
        weights_[c] = next++;
        placed[c] = true;
    }
    for (unsigned c = 32; c < 256; ++c)
        if (!placed[c]) weights_[c] = next++;
}

Environment& environment() {
    auto& env = current();
    if (!env) env = std::make_unique<Environment>();
    return *env;
}

void resetEnvironment() {
    current() = std::make_unique<Environment>();
}

std::vector<std::string> environmentItems(std::string_view value) {
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i <= value.size()) {
        if (i < value.size() && value[i] == '"') {
            std::size_t j = i + 1;
            std::string item;
            while (j < value.size()) {
                if (value[j] == '"') {
                    if (j + 1 < value.size() && value[j + 1] == '"') {
                        item += '"';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                item += value[j++];
            }
            items.push_back(std::move(item));
            std::size_t comma = value.find(',', j);
            if (comma == std::string_view::npos) break;
            i = comma + 1;
        } else {
            std::size_t comma = value.find(',', i);
            if (comma == std::string_view::npos) {
                items.emplace_back(value.substr(i));
                break;
            }
            items.emplace_back(value.substr(i, comma - i));
            i = comma + 1;
        }
    }
    return items;
}

bool LOCALE(std::string_view entry, std::string_view value) {
    Environment& env = environment();
    std::string key;
    for (char c : entry)
        if (c != ' ') key += c;
    value = clipped(value);
    const bool windows = equalsNoCase(unquote(value), "WINDOWS");

    if (key.size() > 6 && key.compare(0, 6, "CLAMSG") == 0) {
        int number = 0;
        for (std::size_t i = 6; i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9' || number > 100000) return false;
            number = number * 10 + (key[i] - '0');
        }
        env.setMessage(number, unquote(value));
        return true;
    }
    if (equalsNoCase(key, "CLACHARSET")) {
        env.charset = UPPER(unquote(value));
    } else if (equalsNoCase(key, "CLACOLSEQ")) {
        env.setCollatingSequence(unquote(value));
    } else if (equalsNoCase(key, "CLADIGRAPH")) {
        env.digraphs.clear();
        for (const auto& item : environmentItems(value))
            if (item.size() >= 3)
                env.digraphs.push_back({static_cast<unsigned char>(item[0]), item[1], item[2]});
    } else if (equalsNoCase(key, "CLAAMPM")) {
        auto items = environmentItems(value);
        if (windows || items.size() < 2) {
            env.am = "AM";
            env.pm = "PM";
        } else {
            env.am = items[0];
            env.pm = items[1];
        }
    } else if (equalsNoCase(key, "CLAMONTH") || equalsNoCase(key, "CLAMON")) {
        bool full = equalsNoCase(key, "CLAMONTH");
        auto& target = full ? env.months : env.monthShorts;
        auto items = environmentItems(value);
        for (std::size_t i = 0; i < 12; ++i) {
            if (windows)
                target[i] = full ? kMonths[i] : kMonthShorts[i];
            else if (i < items.size())
                target[i] = items[i];
        }
    } else if (equalsNoCase(key, "CLACASE")) {
        auto items = environmentItems(value);
        if (windows || items.size() < 2)
            env.resetCase();
        else
            env.setCase(items[0], items[1]);
    } else if (equalsNoCase(key, "CLABUTTON")) {
        auto items = environmentItems(value);
        for (std::size_t i = 0; i < 8 && i < items.size(); ++i) env.buttons[i] = items[i];
    } else {
        return false;
    }
    return true;
}

bool LOCALE(std::string_view file) {
    std::ifstream in{std::string(file), std::ios::binary};
    if (!in) {
        setError(NoFileErr, file);
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        LOCALE(std::string_view(line).substr(0, eq), std::string_view(line).substr(eq + 1));
    }
    return true;
}

} // namespace vx::rtl
