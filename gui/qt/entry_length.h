// How many characters an entry over a picture holds. It must hold whatever the picture shows
// (the run-time's pictureWidth: a long date with the longest month name, a time with the
// longest AM/PM text) and whatever the picture reads back: a date picture with a two-digit
// year also reads a four-digit one, which must fit whole rather than be cut into another
// year. A Qt line edit cuts what it is given to its maximum, so a width too small loses the
// value on the way in and on the way out.
#pragma once

#include <string_view>

namespace vx::qt {

// The characters an entry over `picture` holds; 0 when the picture sets no bound.
int entryLength(std::string_view picture);

} // namespace vx::qt
