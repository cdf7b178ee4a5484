// Keys and mouse buttons as the model numbers them, and dialog units from the font.
#include <QFontMetricsF>

#include "gui/qt/dialogunits.h"
#include "gui/qt/keys.h"
#include "platform/ui/keycodes.h"
#include "qttest.h"

namespace vx::qt {
namespace {

using namespace vx::ui;

TEST(KeyCodes, QtKeysBecomeTheModelsCodesAndBack) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A'},
        {Qt::Key_A, Qt::ShiftModifier, 'A' | ShiftKey},
        {Qt::Key_7, Qt::ControlModifier, '7' | CtrlKey},
        {Qt::Key_F5, Qt::NoModifier, functionKey(5)},
        {Qt::Key_F12, Qt::AltModifier, functionKey(12) | AltKey},
        {Qt::Key_Return, Qt::NoModifier, EnterKey},
        {Qt::Key_Escape, Qt::NoModifier, EscKey},
        {Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier, DeleteKey | CtrlKey | AltKey},
        {Qt::Key_Down, Qt::NoModifier, DownKey},
        {Qt::Key_PageUp, Qt::NoModifier, PgUpKey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyCodeOf(c.qtKey, c.modifiers), c.code) << c.qtKey;
        QKeySequence sequence = sequenceOf(c.code);
        ASSERT_EQ(sequence.count(), 1);
        EXPECT_EQ(sequence[0].key(), c.qtKey);
        EXPECT_EQ(sequence[0].keyboardModifiers(), c.modifiers);
    }
    EXPECT_EQ(keyCodeOf(Qt::Key_Backtab, Qt::ShiftModifier), TabKey | ShiftKey);
    EXPECT_EQ(keyCodeOf(Qt::Key_Shift, Qt::ShiftModifier), 0); // a shift alone is no key
    EXPECT_TRUE(sequenceOf(MouseRight).isEmpty());
    EXPECT_EQ(mouseCodeOf(Qt::LeftButton, true, Qt::NoModifier), MouseLeft2);
    EXPECT_EQ(mouseCodeOf(Qt::RightButton, false, Qt::ControlModifier), MouseRight | CtrlKey);
}

TEST(DialogUnitsTest, AQuarterOfTheAverageWidthAndAnEighthOfTheHeight) {
    test::ensureApplication();
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    QFontMetricsF metrics(font);
    DialogUnits du(font);
    EXPECT_DOUBLE_EQ(du.pixelsPerUnitX(), metrics.averageCharWidth() / 4);
    EXPECT_DOUBLE_EQ(du.pixelsPerUnitY(), metrics.height() / 8);
    EXPECT_EQ(du.toPixelsX(400), qRound(metrics.averageCharWidth() * 100));
    EXPECT_EQ(du.fromPixelsX(du.toPixelsX(120)), 120);
    EXPECT_EQ(du.fromPixelsY(du.toPixelsY(96)), 96);
}

} // namespace
} // namespace vx::qt
