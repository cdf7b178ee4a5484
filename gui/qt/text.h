// Text crosses between the model (code-page bytes) and Qt (UTF-16) here and nowhere else.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vx::qt {

QString toQt(std::string_view codePageText);
// A character the code page cannot hold becomes "?".
std::string fromQt(const QString& text);

// A message-box or status text: "|" breaks a line.
QString linesToQt(std::string_view codePageText);

} // namespace vx::qt
