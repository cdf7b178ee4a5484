// The Environment Utility as a user meets it, with its icons shipped beside it: the frame
// with its splash, the environment browse, the NLS window and the dictionary browse, as PNG
// files in the build folder for a person to look at.
#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "envutil/program.h"
#include "gui/qt/framewindow.h"
#include "gui/qt/sheetwidget.h"
#include "platform/nls/locale.h"
#include "platform/ui/resource.h"
#include "qttest.h"
#include "resources/vxev/vxev_resources.h"
#include "vxev_on_qt.h"
#include "window_checks.h"

namespace vx::qt {
namespace {

class VxevWalkthroughTest : public test::VxevOnQt {
protected:
    // Every column's heading and longest text can be read whole.
    static void expectColumnsWhole(QTableView* list) {
        for (int column = 0; column < list->model()->columnCount(); ++column) {
            const int needed =
                std::max(list->horizontalHeader()->sectionSizeHint(column),
                         static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column));
            EXPECT_GE(list->columnWidth(column), needed) << "column " << column;
        }
    }
    // A button that declares an icon shows it.
    void expectIcon(WindowView* view, std::string_view control) {
        auto* button = qobject_cast<QAbstractButton*>(widget(view, control));
        ASSERT_NE(button, nullptr) << control;
        EXPECT_FALSE(button->icon().isNull()) << control;
    }
};

TEST_F(VxevWalkthroughTest, FrameSplashEnvironmentsNlsAndDictionary) {
    ASSERT_NO_FATAL_FAILURE(startToFrame());
    settle();
    // The splash comes on a thread of its own at start.
    EXPECT_TRUE(waitFor([&] { return display.findWindow("Splash") != nullptr; }));
    if (WindowView* splash = display.findWindow("Splash")) {
        auto* quill = qobject_cast<QLabel*>(widget(splash, "?IMAGE"));
        ASSERT_NE(quill, nullptr);
        EXPECT_FALSE(quill->pixmap().isNull()) << "the splash's picture";
        auto* version = qobject_cast<QLabel*>(widget(splash, "?VERSION"));
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->text(), QStringLiteral("Version: 5.50  0005"));
        test::expectTextsWhole(splash);
        save(splash->topWidget(), "vxev-walk-splash.png");
        splash->topWidget()->close();
        settle();
    }

    open(QStringLiteral("&Environment Files"));
    WindowView* browse = window("EnvB");
    ASSERT_NE(browse, nullptr);
    for (const char* button : {"?INSERT", "?CHANGE", "?DELETE", "?CLOSE"})
        expectIcon(browse, button);
    test::expectTextsWhole(browse);
    test::expectButtonsInside(browse);
    save(frame->frame(), "vxev-walk-environments.png");
    // Every page of the form.
    click(browse, "?INSERT");
    WindowView* form = window("EnvF");
    ASSERT_NE(form, nullptr);
    auto* pages = dynamic_cast<SheetWidget*>(widget(form, "?SHEET"));
    ASSERT_NE(pages, nullptr);
    // The chosen tab's caption bold on no fill, the others in their teal and aqua; so after
    // another choice.
    auto expectChosen = [&](int chosen) {
        for (int i = 0; i < pages->count(); ++i) {
            const TabLook* look = pages->sheetTabBar()->look(i);
            ASSERT_NE(look, nullptr) << i;
            EXPECT_EQ(look->fill.has_value(), i != chosen) << i;
            ASSERT_TRUE(look->font.has_value()) << i;
            EXPECT_EQ(look->font->bold(), i == chosen) << i;
        }
    };
    expectChosen(0);
    pages->setCurrentIndex(2);
    settle();
    expectChosen(2);
    save(form->topWidget(), "vxev-walk-form-buttons.png");
    pages->setCurrentIndex(0);
    settle();
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        settle();
        test::expectTextsWhole(form);
        test::expectButtonsInside(form);
    }
    click(form, "?CANCEL");
    click(browse, "?CLOSE");

    open(QStringLiteral("&NLS Files"));
    WindowView* nlsWindow = window("CreateNlsFile");
    ASSERT_NE(nlsWindow, nullptr);
    for (const char* button : {"?CREATE", "?CLOSE"}) expectIcon(nlsWindow, button);
    for (const char* list : {"?LOCALELIST", "?CURRENCYLIST"}) {
        auto* view = qobject_cast<QTableView*>(widget(nlsWindow, list));
        ASSERT_NE(view, nullptr) << list;
        expectColumnsWhole(view);
    }
    test::expectTextsWhole(nlsWindow);
    test::expectButtonsInside(nlsWindow);
    save(nlsWindow->topWidget(), "vxev-walk-nls.png");
    click(nlsWindow, "?CLOSE");

    open(QStringLiteral("&Preferences..."));
    if (WindowView* setup = display.findWindow("UT:Setup")) {
        auto* navigation = qobject_cast<QTableView*>(widget(setup, "?NAVLIST"));
        ASSERT_NE(navigation, nullptr);
        for (int row = 0; row < navigation->model()->rowCount(); ++row) {
            const QRect at = navigation->visualRect(navigation->model()->index(row, 0));
            QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {}, at.center());
            settle();
            test::expectTextsWhole(setup);
        }
        save(setup->topWidget(), "vxev-walk-setup-last-page.png");
        click(setup, "?CANCEL");
    }

    open(QStringLiteral("&Edit Dictionary File"));
    if (WindowView* dictionary = display.findWindow("BrowseDictionary")) {
        test::expectTextsWhole(dictionary);
        save(frame->frame(), "vxev-walk-dictionary.png");
        click(dictionary, "?CLOSE");
    }
}

// Every window the program declares, opened as designed over its frame.
TEST_F(VxevWalkthroughTest, EveryDeclaredWindowShowsItsTextsWhole) {
    vxev::resources::registerAll();
    test::collectDeclaredWindows("VXEV", "vxev003");
    ASSERT_GT(test::declaredWindows().size(), 5u);
    start([] { test::openDeclaredWindows("vxev003", "Main"); });
    test::checkDeclaredWindows([this](const std::string& key) { return window(key); },
                               [this] { settle(); });
}

} // namespace
} // namespace vx::qt
