#include "gui/qt/style.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>
#include <QPixmap>
#include <QStyle>

#include "gui/qt/text.h"
#include "platform/rtl/text.h"
#include "platform/rtl/value.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"

namespace vx::qt {

namespace {

std::string valueAt(const ui::PropertyMap& properties, int property) {
    auto it = properties.find({property, 0});
    return it == properties.end() ? std::string() : std::string(rtl::trimmed(it->second));
}

// The Windows system colour indexes a program uses most, mapped to the palette.
QColor systemColour(int index) {
    QPalette palette = QApplication::palette();
    switch (index) {
    case 5: // window
        return palette.color(QPalette::Base);
    case 6: // window frame
        return palette.color(QPalette::Shadow);
    case 8:  // window text
    case 7:  // menu text
    case 18: // button text
        return palette.color(QPalette::Text);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 24: // tool-tip background
        return palette.color(QPalette::ToolTipBase);
    case 23: // tool-tip text
        return palette.color(QPalette::ToolTipText);
    default: // 15 button face and the rest
        return palette.color(QPalette::Button);
    }
}

} // namespace

std::optional<QColor> colourOf(const std::string& value) {
    std::string_view text = rtl::trimmed(value);
    if (text.empty()) return std::nullopt;
    auto number = static_cast<long long>(rtl::textToNumber(text));
    if (number == ui::COLOR_None) return std::nullopt;
    if (number >= ui::COLOR_System)
        return systemColour(static_cast<int>(number - ui::COLOR_System));
    if (number < 0) return std::nullopt;
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

QFont fontOf(const ui::PropertyMap& properties, const QFont& base) {
    QFont font = base;
    if (std::string name = valueAt(properties, ui::PROP_FontName); !name.empty())
        font.setFamily(toQt(name));
    if (std::string size = valueAt(properties, ui::PROP_FontSize); !size.empty()) {
        double points = rtl::textToNumber(size);
        if (points > 0) font.setPointSizeF(points);
    }
    if (std::string style = valueAt(properties, ui::PROP_FontStyle); !style.empty()) {
        auto weight = static_cast<long long>(rtl::textToNumber(style));
        // The low bits are the weight (100-900); the run-time adds italic/underline flags.
        int w = static_cast<int>(weight & 0xFFF);
        if (w > 0)
            font.setWeight(w >= 700 ? QFont::Bold : w >= 600 ? QFont::DemiBold : QFont::Normal);
        font.setItalic(weight & 0x1000);
        font.setUnderline(weight & 0x2000);
        font.setStrikeOut(weight & 0x4000);
    }
    return font;
}

int standardIconId(const std::string& icon) {
    if (icon.size() != 4 || static_cast<unsigned char>(icon[0]) != 0xFF ||
        static_cast<unsigned char>(icon[1]) != 0x01)
        return 0;
    return static_cast<unsigned char>(icon[2]) | static_cast<unsigned char>(icon[3]) << 8;
}

QIcon iconOf(const std::string& file) {
    if (int id = standardIconId(file)) {
        QStyle* style = QApplication::style();
        switch (id) {
        case 32513: // hand
            return style->standardIcon(QStyle::SP_MessageBoxCritical);
        case 32514:
            return style->standardIcon(QStyle::SP_MessageBoxQuestion);
        case 32515:
            return style->standardIcon(QStyle::SP_MessageBoxWarning);
        case 32516:
            return style->standardIcon(QStyle::SP_MessageBoxInformation);
        default:
            return style->standardIcon(QStyle::SP_DesktopIcon);
        }
    }
    // Looked up among the program's own files, not in the current folder.
    std::string path = ui::findResourceFile(file);
    if (path.empty()) return {};
    QFileInfo info(toQt(path));
    if (!info.exists() || !info.isFile()) return {};
    QPixmap drawn(info.filePath());
    if (drawn.isNull()) return {};
    QIcon icon(drawn);
    // A small drawing gets a copy at twice its size, its pixels kept sharp, so that on a
    // toolbar (24 pixels) it shows as large as the 32-pixel drawings beside it.
    if (drawn.width() < 32 && drawn.height() < 32)
        icon.addPixmap(
            drawn.scaled(drawn.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}

} // namespace vx::qt
