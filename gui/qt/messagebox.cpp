#include "gui/qt/messagebox.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

#include "gui/qt/style.h"
#include "gui/qt/text.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"

namespace vx::qt {

namespace {

constexpr const char* kValue = "vxButton";

QMessageBox::Icon iconOfId(int id) {
    switch (id) {
    case 32513:
        return QMessageBox::Critical;
    case 32514:
        return QMessageBox::Question;
    case 32515:
        return QMessageBox::Warning;
    case 32516:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int buttonValue(const QAbstractButton* button) {
    return button ? button->property(kValue).toInt() : 0;
}

QMessageBox* createMessageBox(const ui::change::MessageRequested& request, QWidget* parent,
                              std::function<void(int)> answer) {
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(toQt(rtl::clipped(request.caption)));
    box->setText(linesToQt(rtl::clipped(request.text)));
    if (int id = standardIconId(request.icon); id == 32512 || id == 32517) {
        // The application's icon and the system's logo have no icon of a message box here:
        // the program's own icon stands for both, the desktop's when it has none.
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull()) icon = box->style()->standardIcon(QStyle::SP_DesktopIcon);
        box->setIconPixmap(icon.pixmap(32));
    } else if (id) {
        box->setIcon(iconOfId(id));
    } else if (QIcon icon = iconOf(request.icon); !icon.isNull()) {
        box->setIconPixmap(icon.pixmap(32));
    }
    QPushButton* escape = nullptr;
    for (const auto& b : request.buttons) {
        // One role for every button keeps them in the order the program gave.
        QPushButton* button = box->addButton(toQt(b.text), QMessageBox::AcceptRole);
        button->setProperty(kValue, b.value);
        if (b.value == request.defaultButton) box->setDefaultButton(button);
        if (b.value == rtl::BUTTON_CANCEL) escape = button;
    }
    if (!escape && box->buttons().size() == 1)
        escape = qobject_cast<QPushButton*>(box->buttons().front());
    if (escape) box->setEscapeButton(escape);
    int fallback = request.defaultButton;
    auto once = std::make_shared<bool>(false);
    QObject::connect(box, &QMessageBox::finished, box, [box, answer, fallback, once](int) {
        if (*once) return;
        *once = true;
        int value = buttonValue(box->clickedButton());
        answer(value ? value : fallback);
    });
    return box;
}

} // namespace vx::qt
