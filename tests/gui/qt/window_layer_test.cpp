// The window layer on the Qt display, with input delivered as the window system delivers it:
// a window below a later window of its thread takes no input and nothing given to it is
// replayed; windows open wholly on the screen, a centred window never moved stays centred,
// a stored place is where the window was; a window restored at a larger size has its
// controls placed by its resize rules.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <atomic>
#include <filesystem>

#include "gui/qt/dialogunits.h"
#include "platform/abc/ini_class.h"
#include "platform/abc/window_manager.h"
#include "platform/abc/window_resizer.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/queue.h"
#include "platform/ui/resource.h"
#include "qttest.h"

namespace vx::qt {
namespace {

using namespace vx::ui;

// --- A browse and the form it opens on its own thread ---

struct Counts {
    std::atomic<int> inserts{0};
    std::atomic<int> forms{0};
    std::atomic<int> newSelections{0};
};
Counts counts;

struct NameRow {
    rtl::String<20> name;
    static constexpr auto fields() { return std::tuple(&NameRow::name); }
};

void registerBrowseResources() {
    registerResources("qtinert",
                      {application("FRAME", "Frame").at(0, 0, 400, 260).resize(),
                       window("BROWSE", "Browse")
                           .mdi()
                           .at(4, 4, 220, 120)
                           .controls({list("80L~Name~@s20@").equate("?LIST").at(4, 4, 150, 90),
                                      button("&Insert").equate("?INSERT").at(160, 4, 50, 14),
                                      button("&Change").equate("?CHANGE").at(160, 22, 50, 14)}),
                       // Not modal: the form of the environment browse.
                       window("FORM", "Form")
                           .at(0, 0, 160, 60)
                           .center()
                           .controls({entry("@s20").equate("?NAME").at(4, 4, 100, 12),
                                      button("OK").equate("?OK").at(50, 40, 50, 14),
                                      button("Cancel").equate("?CANCEL").at(104, 40, 50, 14)})});
}

void form() {
    Window w = loadWindow("qtinert", "FORM");
    w.OPEN("Form");
    ++counts.forms;
    while (ACCEPT())
        if (EVENT() == EVENT_Accepted && (FIELD() == w.feq("?OK") || FIELD() == w.feq("?CANCEL")))
            BREAK();
    w.CLOSE();
}

void browse() {
    rtl::Queue<NameRow> rows;
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        rows.buffer.name = name;
        rows.ADD();
    }
    Window w = loadWindow("qtinert", "BROWSE");
    w.FROM(w.feq("?LIST"), &rows);
    w.OPEN("Browse");
    while (ACCEPT()) {
        if (EVENT() == EVENT_OpenWindow) w.setProperty(w.feq("?LIST"), PROP_Selected, 1);
        if (EVENT() == EVENT_NewSelection && FIELD() == w.feq("?LIST")) ++counts.newSelections;
        if (EVENT() != EVENT_Accepted) continue;
        if (FIELD() == w.feq("?INSERT")) {
            ++counts.inserts;
            form();
        } else if (FIELD() == w.feq("?CHANGE")) {
            form();
        }
    }
    w.CLOSE();
}

void browseMain() {
    registerBrowseResources();
    Window frame = loadWindow("qtinert", "FRAME");
    frame.OPEN("Main");
    START(browse, 25000);
    while (ACCEPT()) {
    }
    frame.CLOSE();
}

class InertWindowTest : public test::QtDisplayTest {
protected:
    void SetUp() override {
        counts.inserts = 0;
        counts.forms = 0;
        counts.newSelections = 0;
        start(browseMain);
        browseView = window("Browse");
        ASSERT_NE(browseView, nullptr);
    }
    void click(WindowView* view, std::string_view control) {
        QWidget* w = widget(view, control);
        ASSERT_NE(w, nullptr);
        test::systemClick(w);
        settle();
    }
    WindowView* browseView = nullptr;
};

TEST_F(InertWindowTest, InputGivenToTheBrowseWhileItsFormRunsIsDroppedNotReplayed) {
    click(browseView, "?CHANGE");
    WindowView* formView = window("Form");
    ASSERT_NE(formView, nullptr);
    ASSERT_EQ(counts.forms.load(), 1);
    const int selections = counts.newSelections.load();

    // The user turns to the browse while the form is open: a click on Insert, a click on
    // another row, keys in its list.
    click(browseView, "?INSERT");
    auto* list = qobject_cast<QTableView*>(widget(browseView, "?LIST"));
    ASSERT_NE(list, nullptr);
    test::systemClick(list->viewport(), list->visualRect(list->model()->index(2, 0)).center());
    settle();
    // Turned to, as the window manager does when the user clicks the frame's title.
    QWidget* frameWidget = browseView->topWidget()->window();
    frameWidget->activateWindow();
    ASSERT_TRUE(waitFor([&] { return test::focusWindow() == frameWidget->windowHandle(); }));
    test::systemKey(Qt::Key_Space);
    test::systemKey(Qt::Key_Down);
    settle();
    EXPECT_EQ(list->currentIndex().row(), 0) << "the inert browse's list did not move";

    click(formView, "Cancel");
    EXPECT_EQ(display.findWindow("Form"), nullptr);
    EXPECT_EQ(counts.inserts.load(), 0) << "the click on Insert was replayed";
    EXPECT_EQ(counts.forms.load(), 1) << "a form opened after the first closed";
    EXPECT_EQ(counts.newSelections.load(), selections) << "the row click was replayed";

    // On top again, the browse takes input as before.
    click(browseView, "?INSERT");
    EXPECT_EQ(counts.inserts.load(), 1);
    ASSERT_NE(display.findWindow("Form"), nullptr);
    click(window("Form"), "Cancel");
}

// --- Places and sizes kept in an INI file ---

std::string iniFile;
std::atomic<int> openings{0};

void registerPlaceResources() {
    registerResources("qtplaces",
                      {window("CENTRED", "Centred")
                           .at(0, 0, 160, 60)
                           .center()
                           .controls({
                               button("Close").equate("?CLOSE").at(100, 40, 50, 14),
                           }),
                       window("PLACED", "Placed")
                           .at(20, 20, 160, 60)
                           .controls({
                               button("Close").equate("?CLOSE").at(100, 40, 50, 14),
                           }),
                       window("SIZED", "Sized")
                           .at(20, 20, 200, 100)
                           .resize()
                           .controls({list("80L~Name~@s20@").equate("?LIST").at(4, 4, 192, 70),
                                      button("Close").equate("?CLOSE").at(146, 80, 50, 14)})});
}

// A window procedure that keeps its window's place and size in the INI file.
class KeptWindow : public abc::WindowManager {
public:
    KeptWindow(Window& w, std::string section) : w_(w), section_(std::move(section)) {}
    int Init() override {
        if (int level = WindowManager::Init()) return level;
        ini_.Init(iniFile);
        KeepPosition(ini_, section_);
        Open(w_);
        if (w_.feq("?LIST")) {
            resizer_.Init(w_, abc::AppStrategy_None, true);
            resizer_.SetStrategy(w_.feq("?LIST"), abc::Resize_FixLeft | abc::Resize_FixTop);
            resizer_.SetStrategy(w_.feq("?CLOSE"), abc::Resize_FixRight | abc::Resize_FixBottom |
                                                       abc::Resize_LockSize);
            AddItem(resizer_);
        }
        AddItem(w_.feq("?CLOSE"), abc::RequestCompleted);
        return abc::Benign;
    }

private:
    Window& w_;
    std::string section_;
    abc::IniClass ini_;
    abc::WindowResizeClass resizer_;
};

std::string placeWindowName;

void placesMain() {
    registerPlaceResources();
    // Opened again each time the test closes it.
    for (;;) {
        Window w = loadWindow("qtplaces", placeWindowName);
        KeptWindow manager(w, placeWindowName);
        ++openings;
        manager.Run();
        if (openings >= 3) break;
    }
}

class WindowPlacesTest : public test::QtDisplayTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        iniFile = dir.filePath(QStringLiteral("places.ini")).toStdString();
        openings = 0;
    }
    void open(const std::string& name) {
        placeWindowName = name;
        start(placesMain);
    }
    // Closes the window as its close box does, and waits for it to open again.
    WindowView* closeAndReopen(WindowView* view) {
        const int before = openings.load();
        view->topWidget()->close();
        settle();
        EXPECT_EQ(openings.load(), before + 1);
        return display.windows().empty() ? nullptr : display.windows().back();
    }
    std::string stored(const char* key) { return rtl::GETINI(placeWindowName, key, "", iniFile); }
    static QRect desk() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static void expectCentred(WindowView* view) {
        QRect frame = view->topWidget()->frameGeometry();
        EXPECT_NEAR(frame.center().x(), desk().center().x(), 2);
        EXPECT_NEAR(frame.center().y(), desk().center().y(), 2);
    }
    static void expectOnScreen(WindowView* view) {
        EXPECT_TRUE(desk().contains(view->topWidget()->frameGeometry()))
            << "window at " << view->topWidget()->x() << "," << view->topWidget()->y() << " "
            << view->topWidget()->frameGeometry().width() << "x"
            << view->topWidget()->frameGeometry().height() << " on " << desk().width() << "x"
            << desk().height();
    }
    QTemporaryDir dir;
};

TEST_F(WindowPlacesTest, ACentredWindowClosedUnmovedOpensCentredAgain) {
    open("CENTRED");
    WindowView* view = window("Centred");
    ASSERT_NE(view, nullptr);
    expectCentred(view);
    view = closeAndReopen(view);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(stored("XPos"), "") << "no place of its own";
    EXPECT_EQ(stored("YPos"), "");
    expectCentred(view);
    expectOnScreen(view);

    // Moved by the user, it keeps the place it was moved to.
    QWidget* top = view->topWidget();
    top->move(desk().topLeft() + QPoint(30, 40));
    settle();
    const QPoint moved = top->pos();
    view = closeAndReopen(view);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(stored("XPos"), "");
    EXPECT_EQ(view->topWidget()->pos(), moved);
}

TEST_F(WindowPlacesTest, AStoredPlaceOffTheScreenOpensOnTheScreenAndIsStoredWhereItWas) {
    for (auto [x, y] : {std::pair{"-500", "-300"}, std::pair{"5000", "4000"}}) {
        SCOPED_TRACE(std::string(x) + "," + y);
        placeWindowName = "PLACED";
        rtl::PUTINI("PLACED", "XPos", x, iniFile);
        rtl::PUTINI("PLACED", "YPos", y, iniFile);
        openings = 0;
        open("PLACED");
        WindowView* view = window("Placed");
        ASSERT_NE(view, nullptr);
        expectOnScreen(view);
        const QPoint shown = view->topWidget()->pos();
        view = closeAndReopen(view);
        ASSERT_NE(view, nullptr);
        DialogUnits du(view->body()->font());
        EXPECT_EQ(stored("XPos"), std::to_string(du.fromPixelsX(shown.x() - desk().x())));
        EXPECT_EQ(stored("YPos"), std::to_string(du.fromPixelsY(shown.y() - desk().y())));
        expectOnScreen(view);
        stop();
    }
}

TEST_F(WindowPlacesTest, AWindowRestoredAtALargerSizeHasItsControlsPlacedByItsRules) {
    rtl::PUTINI("SIZED", "Width", "300", iniFile);
    rtl::PUTINI("SIZED", "Height", "160", iniFile);
    open("SIZED");
    WindowView* view = window("Sized");
    ASSERT_NE(view, nullptr);
    const int list = view->control("?LIST");
    const int close = view->control("?CLOSE");
    // The list grows by the 100 x 60 units the window grew; Close stays at the corner.
    EXPECT_EQ(view->property(list, PROP_Width), "292");
    EXPECT_EQ(view->property(list, PROP_Height), "130");
    EXPECT_EQ(view->property(close, PROP_Xpos), "246");
    EXPECT_EQ(view->property(close, PROP_Ypos), "140");
    DialogUnits du(view->body()->font());
    EXPECT_NEAR(view->widget(list)->width(), du.toPixelsX(292), 2);
    EXPECT_NEAR(view->widget(close)->x(), du.toPixelsX(246), 2);
    // The design size stays the least the window can be made.
    EXPECT_EQ(view->property(0, PROP_MinWidth), "200");
    EXPECT_EQ(view->property(0, PROP_MinHeight), "100");
    view = closeAndReopen(view);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(stored("Width"), "300");
    EXPECT_EQ(view->property(view->control("?LIST"), PROP_Width), "292");
}

} // namespace
} // namespace vx::qt
