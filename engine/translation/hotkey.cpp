/*
 * Takes out or puts in the "&" hot-key mark of blank-padded texts, keeping their width, and fills
 * the %1 to %4 placeholders of a text held to 255 characters.
 */
#include "engine/translation/hotkey.h"

#include "platform/rtl/text.h"

namespace vx::engine {

rtl::BYTE getHotKey(std::string& text, std::string& hotKey) {
    const std::size_t n = rtl::clippedLength(text);
    const std::size_t p = text.find('&');
    // There is no hot key when the "&" is missing, at or past the clipped end, or before a blank:
    // for "Save &", n is 6 and p is 5, so p + 1 = 6 >= 6.
    if (p == std::string::npos || p + 1 >= n || text[p + 1] == ' ') {
        hotKey = " ";
        return 0;
    }
    hotKey = std::string(1, text[p + 1]);
    const std::size_t width = text.size();
    text.erase(p, 1);
    // Erasing the "&" shortens the text by one, and a blank padded at the end restores the width.
    text.resize(width, ' ');
    return 1;
}

rtl::BYTE addHotKey(std::string& text, std::string_view hotKey) {
    if (rtl::clipped(hotKey).empty()) return 1;
    const unsigned char key = rtl::upperChar(static_cast<unsigned char>(hotKey[0]));
    const std::size_t n = rtl::clippedLength(text);
    std::size_t at = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (rtl::upperChar(static_cast<unsigned char>(text[i])) == key) {
            at = i;
            break;
        }
    // For a width of 10, a clipped length of 10 leaves no room for the "&".
    if (at == std::string::npos || n + 1 > text.size()) return 1;
    const std::size_t width = text.size();
    text.insert(at, 1, '&');
    text.resize(width, ' ');
    return 0;
}

std::string mergePlaceholders(std::string text, const std::string* const values[4]) {
    if (text.size() > 255) text.resize(255);
    for (int n = 1; n <= 4; ++n) {
        const char placeholder[2] = {'%', static_cast<char>('0' + n)};
        const std::size_t at = text.find(std::string_view(placeholder, 2));
        if (at == std::string::npos) continue;
        std::string_view value = values[n - 1] ? rtl::clipped(*values[n - 1]) : std::string_view();
        text.replace(at, 2, value);
        if (text.size() > 255) text.resize(255);
    }
    return std::string(rtl::clipped(text));
}

} // namespace vx::engine
