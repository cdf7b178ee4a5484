// Colours, fonts and icons of the model, as Qt shows them.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <optional>
#include <string>

#include "platform/ui/change.h"

namespace vx::qt {

// A colour property (00BBGGRRh, or COLOR_System plus an index); none for blank or
// COLOR_None.
std::optional<QColor> colourOf(const std::string& value);
// `base` with the font properties the map sets (name, size, style, colour is not a font's).
QFont fontOf(const ui::PropertyMap& properties, const QFont& base);
// An icon by file name, or a standard icon in the run-time's 4-byte form; null when the
// file cannot be read.
QIcon iconOf(const std::string& file);
// The standard icon id of the 4-byte form (FFh 01h id-low id-high), 0 when it is a file.
int standardIconId(const std::string& icon);

} // namespace vx::qt
