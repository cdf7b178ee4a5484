/*
 * Converts between the run-time's code-page text and Qt strings, going through UTF-8.
 */
#include "gui/qt/text.h"

#include "platform/rtl/codepage.h"

namespace vx::qt {

QString toQt(std::string_view codePageText) {
    return QString::fromStdString(rtl::codePage().toUtf8(codePageText));
}

std::string fromQt(const QString& text) {
    return rtl::codePage().fromUtf8(text.toStdString());
}

QString linesToQt(std::string_view codePageText) {
    // In the model's text, '|' separates lines.
    return toQt(codePageText).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

} // namespace vx::qt
