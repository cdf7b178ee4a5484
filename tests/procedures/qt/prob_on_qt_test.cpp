// The project browse on the Qt display, used with mouse and keyboard: its list filter before
// and after the windows it opens on its own thread.
#include <QLineEdit>
#include <QWindow>

#include "browses_on_qt.h"
#include "procedures/browse/vxsmb.h"

namespace vx::qt {
namespace {

using namespace test;

class ProBOnQtTest : public test::BrowsesOnQt {
protected:
    ProBOnQtTest() {
        const std::string ltf = (root / "work" / "alpha.ltf").string();
        writeProjects({{"Alpha", ltf}, {"Beta", ltf}, {"Gamma", ltf}});
        writeFileList(1, {"alpha.clw", "alpha001.clw"});
        writeLanguageFile(ltf, {"Hello", "World"});
    }
    // The filter button pressed, `text` typed into the filter window and OK pressed; answers
    // the text of a message box that came up instead of the filtered list.
    std::string filterOn(const QString& text) {
        systemClick(toolButton(browse, "?FILTERBTN"));
        settle();
        WindowView* filter = window("UT:FilterWindow");
        if (!filter) return "no filter window";
        systemType(text);
        press(filter, "?OK");
        return answerMessageBox().toStdString();
    }
    void filterOff() {
        if (browse->action(browse->control("?FILTERBTN"))->text() != QStringLiteral("&Filter On"))
            return;
        systemClick(toolButton(browse, "?FILTERBTN"));
        settle();
    }

    WindowView* browse = nullptr;
};

TEST_F(ProBOnQtTest, TheFilterStillMatchesAfterTheWindowsTheBrowseOpensOnItsThread) {
    start([] { vxsmb::ProB(); });
    browse = window("ProB");
    ASSERT_NE(browse, nullptr);
    QTableView* projects = list(browse);
    ASSERT_NE(projects, nullptr);
    EXPECT_EQ(projects->model()->rowCount(), 3);
    EXPECT_EQ(filterOn(QStringLiteral("bet")), "");
    EXPECT_EQ(projects->model()->rowCount(), 1) << "before any other window";
    filterOff();

    struct Case {
        const char* what;
        Qt::Key key;
        const char* window;
        const char* close;
    };
    const Case cases[] = {
        {"after the file list (Shift+F2)", Qt::Key_F2, "FileListB", "?CLOSE"},
        {"after SH+F4 View", Qt::Key_F4, "BrowseLTF", "?CLOSE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window manager hands the activation back to the browse.
        browse->topWidget()->windowHandle()->requestActivate();
        settle();
        ASSERT_TRUE(systemKey(c.key, Qt::ShiftModifier));
        settle();
        WindowView* opened = window(c.window);
        ASSERT_NE(opened, nullptr);
        press(opened, c.close);
        ASSERT_EQ(display.findWindow(c.window), nullptr);

        EXPECT_EQ(filterOn(QStringLiteral("bet")), "");
        EXPECT_EQ(projects->model()->rowCount(), 1);
        EXPECT_EQ(projects->model()->index(0, 0).data().toString().trimmed().toStdString(), "Beta");
        filterOff();
        EXPECT_EQ(projects->model()->rowCount(), 3);
    }
    press(browse, "?CLOSE");
}

// Insert opens the form by keyboard; the name typed as it opens lands in the project's entry,
// whether the user waits for the form or types straight on.
TEST_F(ProBOnQtTest, ANameTypedAsTheFormOpensByInsertReachesItsFirstEntry) {
    start([] { vxsmb::ProB(); });
    browse = window("ProB");
    ASSERT_NE(browse, nullptr);
    for (bool waitForTheForm : {true, false}) {
        SCOPED_TRACE(waitForTheForm ? "typed once the form shows" : "typed straight on");
        ASSERT_TRUE(systemKey(Qt::Key_Insert));
        if (waitForTheForm) {
            ASSERT_TRUE(waitFor([&] { return display.findWindow("UT:ProF") != nullptr; }));
        }
        systemType(QStringLiteral("Delta"));
        settle();
        WindowView* form = window("UT:ProF");
        ASSERT_NE(form, nullptr);
        auto* name = qobject_cast<QLineEdit*>(widget(form, "?PRO:PROJECT"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().toStdString(), "Delta");
        press(form, "?CANCEL");
        ASSERT_EQ(display.findWindow("UT:ProF"), nullptr);
        EXPECT_EQ(list(browse)->currentIndex().row(), 0) << "the list took none of the keys";
    }
    press(browse, "?CLOSE");
}

// "&Edit" has the key Ctrl+Enter and keeps its mnemonic Alt+E beside it; each edits the
// highlighted project.
TEST_F(ProBOnQtTest, AButtonWithAKeyOfItsOwnStillAnswersItsMnemonic) {
    start([] { vxsmb::ProB(); });
    browse = window("ProB");
    ASSERT_NE(browse, nullptr);
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {{"its mnemonic", Qt::Key_E, Qt::AltModifier},
                          {"its key", Qt::Key_Return, Qt::ControlModifier}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(systemKey(c.key, c.modifiers));
        settle();
        WindowView* form = window("UT:ProF");
        ASSERT_NE(form, nullptr);
        auto* name = qobject_cast<QLineEdit*>(widget(form, "?PRO:PROJECT"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().toStdString(), "Alpha");
        press(form, "?CANCEL");
        ASSERT_EQ(display.findWindow("UT:ProF"), nullptr);
    }
    press(browse, "?CLOSE");
}

} // namespace
} // namespace vx::qt
