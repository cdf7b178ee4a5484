// The extra error messages of an environment on the Qt display, used with the keyboard: the
// recall key brings back a field of the message saved last, from one call of the form to the
// next.
#include <QPlainTextEdit>
#include <QTabBar>

#include "gui/qt/sheetwidget.h"
#include "vxev_on_qt.h"

namespace vx::qt {
namespace {

class UpdateErrorsOnQt : public test::VxevOnQt {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startWithoutSplash(QSize(1280, 800))); }
    // The Errors tab of the environment form chosen with the mouse, and "&More Errors".
    WindowView* openErrors(WindowView* form) {
        auto* sheet = dynamic_cast<SheetWidget*>(widget(form, "?SHEET"));
        if (!sheet) return nullptr;
        QTabBar* tabs = sheet->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Errors"))
                test::systemClick(tabs, tabs->tabRect(i).center());
        settle();
        clickButton(form, "?MOREERRORS");
        return window("BrowseErrors");
    }
};

TEST_F(UpdateErrorsOnQt, TheRecallKeyBringsBackTheSourceSavedLast) {
    WindowView* browse = openEnvironmentBrowse();
    ASSERT_NE(browse, nullptr);
    clickButton(browse, "?INSERT");
    WindowView* form = window("EnvF");
    ASSERT_NE(form, nullptr);
    WindowView* errors = openErrors(form);
    ASSERT_NE(errors, nullptr);

    clickButton(errors, "?INSERT");
    WindowView* update = window("UpdateErrors");
    ASSERT_NE(update, nullptr);
    test::systemType(QStringLiteral("100"));
    test::systemKey(Qt::Key_Tab);
    test::systemType(QStringLiteral("Disk full"));
    settle();
    clickButton(update, "?OK");
    ASSERT_EQ(display.findWindow("UpdateErrors"), nullptr);

    clickButton(errors, "?INSERT");
    update = window("UpdateErrors");
    ASSERT_NE(update, nullptr);
    auto* source = qobject_cast<QPlainTextEdit*>(widget(update, "?ERR:SOURCE"));
    ASSERT_NE(source, nullptr);
    test::systemType(QStringLiteral("101"));
    test::systemKey(Qt::Key_Tab);
    settle();
    ASSERT_TRUE(source->hasFocus());
    EXPECT_EQ(source->toPlainText().toStdString(), "");
    test::systemKey(Qt::Key_Apostrophe, Qt::ControlModifier);
    settle();
    EXPECT_EQ(source->toPlainText().toStdString(), "Disk full");
    clickButton(update, "?CANCEL");
    clickButton(errors, "?CLOSE");
    clickButton(form, "?CANCEL");
    clickButton(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
