// What the WindowView's source files share: not for other code.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "gui/qt/controlwidgets.h"

#include "platform/ui/properties.h"

namespace vx::qt {

// While the view changes its own widgets, their signals are not the user's input.
struct QuietBlock {
    explicit QuietBlock(int& counter) : counter_(counter) { ++counter_; }
    ~QuietBlock() { --counter_; }
    QuietBlock(const QuietBlock&) = delete;
    QuietBlock& operator=(const QuietBlock&) = delete;
    int& counter_;
};

inline bool isEntryLike(int type) {
    return ui::textIsPicture(type) || type == ui::CREATE_Text;
}

// The line the user types into: an entry's own, a spin's or an editable combo's; null for
// any other widget.
inline QLineEdit* lineEditOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
    if (auto* spin = qobject_cast<PictureSpinBox*>(widget)) return spin->editor();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
    return nullptr;
}

// A control's text without its hot-key marks, as it reads.
inline QString plainText(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

} // namespace vx::qt
