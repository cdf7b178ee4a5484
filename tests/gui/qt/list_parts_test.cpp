// Parts of windows on the Qt display: a list's icon table, column indents and tree levels, its
// in-place cell editor, a progress bar's range, and a window the user moves.
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

#include "gui/qt/dialogunits.h"
#include "gui/qt/listmodel.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/text.h"
#include "platform/ui/resource.h"
#include "qttest.h"

namespace vx::qt {
namespace {

using namespace vx::ui;

// The queue record behind the list. fields() gives the member pointers in the order the list's
// columns take them: name and code fill the two text columns, the one-character blank fills the
// third, and icon supplies that column's icon number (1 is the icon table's first entry, 0 means
// no icon).
struct IconRow {
    rtl::String<10> name;
    rtl::String<10> code;
    rtl::String<1> blank;
    std::int32_t icon = 0;
    static constexpr auto fields() {
        return std::tuple(&IconRow::name, &IconRow::code, &IconRow::blank, &IconRow::icon);
    }
};

// Written by the program while it holds the run lock, read by the test after it settled.
struct Seen {
    // Counts EVENT_Moved events. It is reset to 0 in SetUp, so a count above 0 can only come from
    // the test's own move.
    std::atomic<int> moves{0};
    // The window's PROP_Xpos as the program reads it, in dialog units; the test compares it with
    // the frame's pixel x converted through the body font.
    std::atomic<long long> x{0};
    // The editor's clipped text after EVENT_Accepted; SetUp blanks it before each test.
    rtl::String<20> edited;
    // The latest alert key of the list, with its highlighted row, current column and where
    // the mouse press fell.
    std::atomic<int> alertKey{0};
    // PROP_Selected, which counts from 1: a press on view row 1 reads as 2.
    std::atomic<int> row{0};
    // PROP_Column, which also counts from 1: view column 1 reads as 2.
    std::atomic<int> column{0};
    // PROPLIST_MouseDownZone, for example LISTZONE_Field for a cell or LISTZONE_Header for a
    // heading.
    std::atomic<int> zone{0};
    // PROPLIST_MouseDownField: a press on the first heading reads as 1.
    std::atomic<int> pressedColumn{0};
};
// Shared by partsMain and the tests. SetUp resets only moves, edited and alertKey, so row, column,
// zone and pressedColumn keep whatever the previous test left in them.
Seen seen;
// Set by SetUp before start, because partsMain reads it when it builds the icon table.
std::string iconFile;

// The list has three columns. The first is 60 dialog units wide with an indent of 20, the second
// is plain, and the third shows icons. MouseLeft and MouseLeft2 are alert keys, so presses on the
// list reach the loop as EVENT_AlertKey.
void partsMain() {
    registerResources("qtparts", {window("PARTS", "Parts")
                                      .at(0, 0, 220, 120)
                                      .controls({
                                          list("60L(20)~Name~@s10@|60L~Code~@s10@|20LI@s1@")
                                              .equate("?LIST")
                                              .alrt(MouseLeft)
                                              .alrt(MouseLeft2)
                                              .at(4, 4, 150, 60),
                                          entry("@s10").equate("?EDITOR").at(160, 4, 50, 12),
                                          progress().equate("?BAR").at(4, 70, 100, 8),
                                      })});
    rtl::Queue<IconRow> rows;
    // Name and code get the same text, so columns 0 and 1 show identical strings, and the indent
    // test can compare their text offsets. The icon numbers are 1 for the red file, 2 for a
    // missing file and 0 for none.
    for (auto [name, icon] : {std::pair{"Alpha", 1}, {"Beta", 2}, {"Gamma", 0}}) {
        rows.buffer.name = name;
        rows.buffer.code = name;
        rows.buffer.icon = icon;
        rows.ADD();
    }
    rtl::String<10> editor;
    Window w = loadWindow("qtparts", "PARTS");
    int list = w.feq("?LIST");
    w.FROM(list, &rows);
    w.USE(w.feq("?EDITOR"), USE(editor));
    // Icon table entry 1 is the red PNG; entry 2 names a file that does not exist.
    w.setProperty(list, PROP_IconList, iconFile, 1);
    w.setProperty(list, PROP_IconList, "no-such-icon.ico", 2);
    // Puts the ?EDITOR entry over list column 2, the second view column, on the highlighted row.
    w.setProperty(list, PROP_Edit, w.feq("?EDITOR"), 2);
    // Only the high end of the range is set, so the bar's minimum stays 0; the value 50 falls
    // inside 0..200.
    w.setProperty(w.feq("?BAR"), PROP_RangeHigh, 200);
    w.CHANGE(w.feq("?BAR"), 50);
    w.OPEN("Parts");
    while (ACCEPT()) {
        if (EVENT() == EVENT_Moved) {
            seen.x = w.property(0, PROP_Xpos).integer();
            ++seen.moves;
        } else if (EVENT() == EVENT_Accepted && FIELD() == w.feq("?EDITOR")) {
            seen.edited = editor.clip();
        } else if (EVENT() == EVENT_AlertKey && FIELD() == list) {
            seen.alertKey = KEYCODE();
            seen.row = static_cast<int>(w.property(list, PROP_Selected).integer());
            seen.column = static_cast<int>(w.property(list, PROP_Column).integer());
            seen.zone = static_cast<int>(w.property(list, PROPLIST_MouseDownZone).integer());
            seen.pressedColumn =
                static_cast<int>(w.property(list, PROPLIST_MouseDownField).integer());
            // A double click renames the heading of column 2, which the press test reads back as
            // "Kode".
            if (KEYCODE() == MouseLeft2) w.setProperty(list, PROPLIST_Header, "Kode", 2);
        }
    }
}

// Where the first dark pixel of a cell's text stands, from the cell's left edge.
int textOffset(QTableView* view, const QModelIndex& index) {
    // Scans the cell column by column from the left, each column top to bottom, and stops at the
    // first pixel whose gray value is below 100. It returns -1 when the cell has no such pixel.
    QImage image = view->viewport()->grab().toImage();
    QRect cell = view->visualRect(index);
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 100) return x - cell.left();
    return -1;
}

// SetUp saves a 16x16 red PNG into dir, which lives as long as the fixture, records its path in
// iconFile, resets seen, and only then starts partsMain.
class ListPartsTest : public test::QtDisplayTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        QString file = dir.filePath(QStringLiteral("red.png"));
        ASSERT_TRUE(red.save(file));
        iconFile = file.toStdString();
        seen.moves = 0;
        seen.edited = "";
        seen.alertKey = 0;
        start(partsMain);
        view = window("Parts");
        ASSERT_NE(view, nullptr);
        list = qobject_cast<QTableView*>(widget(view, "?LIST"));
        ASSERT_NE(list, nullptr);
    }
    QTemporaryDir dir;
    WindowView* view = nullptr;
    QTableView* list = nullptr;
};

// Row 0, with icon 1, shows red at its centre. Row 1, with icon 2 from a missing file, still has
// an icon, but not a red one. Row 2, with icon 0, has no decoration at all.
TEST_F(ListPartsTest, IconNumbersNameTheIconTableAndAMissingFileShowsAStandardIcon) {
    QAbstractItemModel* model = list->model();
    auto icon = [&](int row) { return model->index(row, 2).data(Qt::DecorationRole); };
    ASSERT_TRUE(icon(0).canConvert<QIcon>());
    QImage first = icon(0).value<QIcon>().pixmap(16).toImage();
    EXPECT_EQ(first.pixelColor(8, 8), QColor(Qt::red)) << "icon 1 is the table's file";
    EXPECT_FALSE(icon(1).value<QIcon>().isNull()) << "a file that cannot be read";
    EXPECT_NE(icon(1).value<QIcon>().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_FALSE(icon(2).isValid()) << "icon 0 is none";
}

TEST_F(ListPartsTest, AColumnIndentMovesItsTextAwayFromItsSide) {
    QAbstractItemModel* model = list->model();
    int indented = textOffset(list, model->index(0, 0));
    int plain = textOffset(list, model->index(0, 1));
    ASSERT_GE(indented, 0);
    ASSERT_GE(plain, 0);
    // The columns hold the same text, so the difference between their offsets is the
    // 20-dialog-unit indent converted to pixels, with 2 pixels of tolerance.
    int expected = DialogUnits(list->font()).toPixelsX(20);
    EXPECT_NEAR(indented - plain, expected, 2) << "the same text, 20 dialog units in";
}

TEST(ListTreeColumn, EachLevelBelowTheRootStepsInAndACollapsedBranchKeepsItsDepth) {
    ListModel model;
    // Indent 2 with a tree. The second value of each row is its level: levels 2 and -2 both sit
    // one TreeStep in, so a minus sign keeps the depth; level 3 sits two steps in; level 0 sits at
    // the root like level 1.
    model.setFormat("60L(2)T@s10@");
    model.setRows({{"Root", "1"}, {"Child", "2"}, {"Closed", "-2"}, {"Deep", "3"}, {"Odd", "0"}});
    auto indent = [&](int row) { return model.index(row, 0).data(ListModel::IndentRole).toInt(); };
    EXPECT_EQ(indent(0), 2);
    EXPECT_EQ(indent(1), 2 + ListModel::TreeStep);
    EXPECT_EQ(indent(2), 2 + ListModel::TreeStep);
    EXPECT_EQ(indent(3), 2 + 2 * ListModel::TreeStep);
    EXPECT_EQ(indent(4), 2) << "a level below 1 stands at the root";
}

TEST_F(ListPartsTest, TheCellEditorStandsOverTheHighlightedRowsCellAndTakesInput) {
    QWidget* editor = widget(view, "?EDITOR");
    ASSERT_NE(editor, nullptr);
    list->selectRow(1);
    settle();
    QRect cell = list->visualRect(list->model()->index(1, 1));
    // The editor lives in the window body, so the cell's corner is mapped from the viewport into
    // body coordinates before the two are compared.
    EXPECT_EQ(editor->geometry().topLeft(), list->viewport()->mapTo(view->body(), cell.topLeft()));
    EXPECT_EQ(editor->geometry().size(), cell.size());
    auto* edit = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "Delta");
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(seen.edited.clip(), "Delta");
    // Another row: the editor follows.
    list->selectRow(2);
    settle();
    cell = list->visualRect(list->model()->index(2, 1));
    EXPECT_EQ(editor->geometry().topLeft(), list->viewport()->mapTo(view->body(), cell.topLeft()));
}

TEST_F(ListPartsTest, APressOnAListTellsTheProgramWhereItFell) {
    QRect cell = list->visualRect(list->model()->index(1, 1));
    // A double click on view row 1, column 1 must read as row 2, column 2, because the program's
    // properties count from 1.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
    EXPECT_EQ(seen.alertKey.load(), MouseLeft2);
    EXPECT_EQ(seen.row.load(), 2);
    EXPECT_EQ(seen.column.load(), 2);
    EXPECT_EQ(seen.zone.load(), LISTZONE_Field);
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(list->currentIndex().column(), 1);
    // The program renamed the pressed column through its column property.
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Kode"));

    // A press on the first column's heading: the highlight stays.
    QHeaderView* header = list->horizontalHeader();
    // Clicks 5 pixels into the first heading; the highlighted row, 2, must not move.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    settle();
    EXPECT_EQ(seen.alertKey.load(), MouseLeft);
    EXPECT_EQ(seen.zone.load(), LISTZONE_Header);
    EXPECT_EQ(seen.pressedColumn.load(), 1);
    EXPECT_EQ(seen.row.load(), 2);
}

TEST_F(ListPartsTest, AProgressBarTakesItsRangeAndAMovedWindowTellsTheProgram) {
    auto* bar = qobject_cast<QProgressBar*>(widget(view, "?BAR"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 200);
    EXPECT_EQ(bar->value(), 50);

    // Must be checked before the move below, since placing the window at open sends no
    // EVENT_Moved.
    EXPECT_EQ(seen.moves.load(), 0) << "placing the window is not the user's move";
    QWidget* top = view->topWidget();
    QPoint before = top->pos();
    top->move(before + QPoint(60, 0));
    settle();
    ASSERT_GE(seen.moves.load(), 1);
    DialogUnits du(view->body()->font());
    // The program reads x in dialog units, so the frame's pixel x is converted through the body's
    // font before the comparison.
    EXPECT_EQ(seen.x.load(), du.fromPixelsX(top->x()));
}

} // namespace
} // namespace vx::qt
