/*
 * Turns a control's text into a picture and tells whether that picture is a string picture.
 */
#include "engine/translation/entrypicture.h"

#include <algorithm>

#include "platform/rtl/text.h"

namespace vx::engine {

std::string entryPicture(std::string_view text) {
    // The text is cut first, so a 40-character text without "@" becomes 41 characters.
    std::string picture(text.substr(0, std::min<std::size_t>(text.size(), 40)));
    if (picture.empty() || picture[0] != '@') picture.insert(0, 1, '@');
    return picture;
}

bool isStringPicture(std::string_view picture) {
    // Needs the letter after "@": a lone "@" is false.
    return picture.size() >= 2 && picture[0] == '@' &&
           rtl::upperChar(static_cast<unsigned char>(picture[1])) == 'S';
}

} // namespace vx::engine
