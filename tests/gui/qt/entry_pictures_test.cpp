// Entries over date, time and number pictures on the Qt display: an entry holds whatever its
// picture shows and whatever it reads back, so a value comes in whole and a date typed whole
// is stored as the date typed. Typing goes through the window system.
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "platform/rtl/date.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/text.h"
#include "platform/ui/resource.h"
#include "qttest.h"

namespace vx::qt {
namespace {

using namespace vx::ui;
using test::systemClick;
using test::systemKey;
using test::systemType;

const double kDate = static_cast<double>(rtl::dayNumber(2026, 12, 17));
constexpr double kTime = (17 * 3600 + 30 * 60 + 45) * 100 + 1; // 17:30:45

struct PictureCase {
    const char* picture;
    double value;
    // Characters beyond the run-time's width: a two-digit year read as four digits.
    int yearRoom = 0;
    // What the user types; empty: the value as the picture shows it.
    const char* typed = "";
};

const std::vector<PictureCase> kCases = {
    {"@d1", kDate, 2, "12/17/2026"},
    {"@d2", kDate},
    {"@d3", kDate},
    {"@d4", kDate, 0, "December 17, 2026"},
    {"@d5", kDate, 2, "17/12/2026"},
    {"@d6", kDate},
    {"@d7", kDate, 2, "17 Dec 2026"},
    {"@d8", kDate},
    {"@d9", kDate, 2, "2026/12/17"},
    {"@d10", kDate},
    {"@d11", kDate}, // read by position: six digits, no room for a longer year
    {"@d12", kDate},
    {"@d13", kDate, 2, "12/2026"},
    {"@d14", kDate},
    {"@d15", kDate, 2, "2026/12"},
    {"@d16", kDate},
    {"@d17", kDate},
    {"@d18", kDate},
    {"@t1", kTime},
    {"@t2", kTime},
    {"@t3", kTime},
    {"@t4", kTime},
    {"@t5", kTime},
    {"@t6", kTime},
    {"@t7", kTime},
    {"@t8", kTime},
    {"@n9.2", 1234.5},
    {"@n-12.2", -1234567.25},
    {"@n$12.2", 98765.43},
    {"@n_6", 42},
    {"@n-10`2", -5432.1}, // a comma as the decimal point
    {"@n12.2~ DM~", 1234.5},
};

// What the program saw: the value accepted from the entry in each case.
std::vector<double> stored;
double entered = 0;

void pictureMain() {
    registerResources("qtpictures",
                      {window("PICTURES", "Pictures")
                           .at(0, 0, 200, 60)
                           .controls({entry("@s20").equate("?VALUE").at(4, 4, 150, 12),
                                      button("&Next").equate("?NEXT").at(4, 30, 50, 14)})});
    Window w = loadWindow("qtpictures", "PICTURES");
    const int entryControl = w.feq("?VALUE");
    w.USE(entryControl, USE(entered));
    w.OPEN("Pictures");
    std::size_t at = 0;
    auto show = [&] {
        w.setProperty(entryControl, PROP_Text, kCases[at].picture);
        entered = kCases[at].value;
        w.DISPLAY(entryControl);
    };
    show();
    while (ACCEPT()) {
        if (EVENT() != EVENT_Accepted) continue;
        if (FIELD() == entryControl) {
            stored.at(at) = entered;
        } else if (FIELD() == w.feq("?NEXT") && at + 1 < kCases.size()) {
            ++at;
            show();
        }
    }
    w.CLOSE();
}

class EntryPicturesTest : public test::QtDisplayTest {};

TEST_F(EntryPicturesTest, AnEntryHoldsWhatItsPictureShowsAndTakesAndStoresWhatWasTyped) {
    stored.assign(kCases.size(), -1);
    start(pictureMain);
    WindowView* view = window("Pictures");
    ASSERT_NE(view, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(widget(view, "?VALUE"));
    auto* next = qobject_cast<QPushButton*>(widget(view, "?NEXT"));
    ASSERT_TRUE(edit && next);
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        const PictureCase& c = kCases[i];
        SCOPED_TRACE(c.picture);
        // As the display shows it: a number without its padding, any other value without
        // the blanks after it.
        const std::string formatted = rtl::FORMAT(rtl::Value(c.value), c.picture);
        const char kind = rtl::pictureType(c.picture);
        const std::string shown(kind == 'N' ? rtl::trimmed(formatted) : rtl::clipped(formatted));
        EXPECT_EQ(edit->maxLength(), rtl::pictureWidth(c.picture) + c.yearRoom);
        EXPECT_EQ(edit->text(), QString::fromStdString(shown));

        const std::string typed = *c.typed ? c.typed : std::string(rtl::trimmed(shown));
        systemClick(edit);
        systemKey(Qt::Key_A, Qt::ControlModifier);
        systemKey(Qt::Key_Backspace);
        systemType(QString::fromStdString(typed));
        systemKey(Qt::Key_Return);
        settle();
        // What the picture keeps of the value (a month picture has no day, an @T1 no seconds).
        const double expected =
            rtl::Value(rtl::DEFORMAT(rtl::FORMAT(rtl::Value(c.value), c.picture), c.picture))
                .number();
        EXPECT_EQ(stored[i], expected) << "typed " << typed;

        systemClick(next);
        settle();
    }
}

} // namespace
} // namespace vx::qt
