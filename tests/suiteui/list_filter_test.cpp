#include "suiteui/list_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/abc/error_class.h"
#include "platform/abc/file_manager.h"
#include "platform/abc/relation_manager.h"
#include "platform/abc/translator.h"
#include "platform/abc/window_manager.h"
#include "platform/data/layout.h"
#include "platform/rtl/queue.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/testdriver.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::suiteui {
namespace {

using namespace vx::ui;

TEST(ListFilterMerge, MergesTheUserFilterIntoEveryOtherFilter) {
    struct Case {
        const char* user;  // the user expression in force ("" while off)
        const char* given; // the filter being set
        const char* id;
        const char* stored;
    };
    const Case cases[] = {
        {"U=1", "anything", "brixHELM", "U=1"}, // the user filter's own id keeps the user's
        {"", "", "Brixhelm", ""},
        {"U=1", "u=1   ", "5 Standard", ""}, // the same filter twice is kept once
        {"U=1", "   ", "5 Standard", "U=1"},
        {"", "G=2  ", "5 Standard", "G=2"},
        {"U=1", "G=2  ", "5 Standard", "(U=1) AND (G=2)"},
    };
    for (const Case& c : cases) {
        ListFilter filter;
        filter.FilterString = c.user;
        EXPECT_EQ(filter.Merge(c.given, c.id), c.stored) << c.user << " | " << c.given;
    }
}

// A browse of names with the filter button, as the suite's browses use it.
struct NameRecord {
    rtl::String<20> NAME;
    std::int32_t NUMBER = 0;
};
const data::Layout& nameLayout() {
    static const data::Layout l = data::Layout("FNAMES")
                                      .field("FNM:NAME", &NameRecord::NAME)
                                      .field("FNM:NUMBER", &NameRecord::NUMBER)
                                      .key("FNM:KNAME", {"FNM:NAME"}, {.caseInsensitive = true});
    return l;
}
std::string namesPath;
data::RecordFile<NameRecord>& namesFile() {
    thread_local data::RecordFile<NameRecord> f(nameLayout(), data::nameFrom(namesPath));
    return f;
}
struct NameRow {
    rtl::String<20> name;
    static constexpr auto fields() { return std::tuple(&NameRow::name); }
};

constexpr const char* kExpression =
    "INSTRING(UPPER(CLIP(LOC:Filter)),UPPER(ClIP(Fnm:Name)&ClIP(Fnm:Number)),1,1)";

struct Scenario {
    std::vector<std::string> typed; // what the filter window hands back, one a call
    int asked = 0;
    int formResponse = 1; // what the Add form answers
    abc::TranslatorClass* translator = nullptr;
};

class NamesBrowse : public abc::WindowManager {
public:
    NamesBrowse(Window& w, Scenario& s) : w_(w), s_(s), rows_(queue_) {}
    int Init() override {
        if (int level = WindowManager::Init()) return level;
        errors_.Init();
        access_.Init([]() -> data::File& { return namesFile(); }, errors_);
        relate_.Init(access_);
        if (relate_.Open() != abc::Benign) return abc::Notify;
        browse.Filter = &filter;
        browse.Init(w_.feq("?LIST"), rows_, relate_, *this);
        browse.AddSortOrder(namesFile().key(0));
        browse.AddField(namesFile().rec.NAME, queue_.buffer.name);
        browse.InsertControl = w_.feq("?INSERT");
        browse.AskProcedure = 1;
        Open(w_);
        filter.Init(
            browse, *this, w_.feq("?FILTERBTN"), kExpression,
            [this](rtl::String<20>& text) {
                if (s_.asked < static_cast<int>(s_.typed.size())) text = s_.typed[s_.asked];
                ++s_.asked;
            },
            s_.translator);
        return abc::Benign;
    }
    int Kill() override {
        filter.Kill();
        browse.Kill();
        relate_.Close();
        relate_.Kill();
        access_.Kill();
        errors_.Kill();
        return WindowManager::Kill();
    }
    using WindowManager::Run;
    int Run(int, int) override {
        filter.AfterForm(s_.formResponse);
        return s_.formResponse;
    }
    int TakeAccepted() override {
        if (ui::FIELD() == w_.feq("?FILTERBTN")) {
            filter.Toggle();
            return abc::Benign;
        }
        return WindowManager::TakeAccepted();
    }

    ListFilterBrowse<abc::BrowseClass> browse;
    ListFilter filter;

private:
    Window& w_;
    Scenario& s_;
    rtl::Queue<NameRow> queue_;
    abc::BrowseQueueOf<NameRow> rows_;
    abc::ErrorClass errors_;
    abc::FileManager access_;
    abc::RelationManager relate_;
};

class ListFilterTest : public engine::test::EngineFolderTest {
protected:
    ListFilterTest() {
        namesPath = file("names.tps");
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        driver.start([] {
            auto& f = namesFile();
            f.CREATE();
            f.OPEN(0x22);
            int n = 0;
            for (const char* name : {"Apple", "Banana", "Cherry", "Damson"}) {
                f.rec.NAME = name;
                f.rec.NUMBER = ++n * 10;
                f.ADD();
            }
            f.CLOSE();
        });
        driver.join();
    }
    // Opens the browse on a platform thread; the test then plays the user.
    void open(Scenario& s) {
        driver.start([&s] {
            Window names = ui::window("NamesBrowse", "Names")
                               .controls({ui::list("80L~Name~@s20@").equate("?LIST"),
                                          ui::button("&Filter Off").equate("?FILTERBTN"),
                                          ui::button("&Add").equate("?INSERT"),
                                          ui::button("E&xit").equate("?CLOSE")})
                               .build();
            NamesBrowse manager(names, s);
            manager.Run();
        });
        w = driver.window("Names");
        listControl = driver.control(w, "?LIST");
        button = driver.control(w, "?FILTERBTN");
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& row : driver.rows(w, listControl)) out.push_back(rtl::CLIP(row.at(0)));
        return out;
    }
    void close() {
        driver.close(w);
        driver.join();
    }
    TestDriver driver;
    WindowId w = 0;
    int listControl = 0;
    int button = 0;
};

using Names = std::vector<std::string>;

TEST_F(ListFilterTest, OnListsMatchingRowsAcrossFieldsAndOffAtOnceWithoutAsking) {
    Scenario s{.typed = {"A"}};
    open(s);
    EXPECT_EQ(driver.property(w, button, PROP_Icon), "~FilterOff.ico");
    driver.press(w, button);
    EXPECT_EQ(names(), (Names{"Apple", "Banana", "Damson"}));
    EXPECT_EQ(driver.property(w, button, PROP_Text), "&Filter On");
    EXPECT_EQ(driver.property(w, button, PROP_Icon), "~Filter.ico");

    driver.press(w, button);
    EXPECT_EQ(s.asked, 1) << "switching off asks nothing";
    EXPECT_EQ(names(), (Names{"Apple", "Banana", "Cherry", "Damson"}));
    EXPECT_EQ(driver.property(w, button, PROP_Text), "&Filter Off");
    EXPECT_EQ(driver.property(w, button, PROP_Icon), "~FilterOff.ico");
    close();
}

TEST_F(ListFilterTest, TextsMatchAcrossFieldBordersAndNumbersAsDigits) {
    Scenario s{.typed = {"RRY30"}};
    open(s);
    driver.press(w, button);
    EXPECT_EQ(names(), (Names{"Cherry"}));
    close();
}

TEST_F(ListFilterTest, NoMatchSaysSoAndListsEveryRowAgain) {
    Scenario s{.typed = {"zzz  "}};
    open(s);
    driver.expectMessage(1, "No Records match: zzz");
    driver.press(w, button);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].caption, "No Records");
    EXPECT_EQ(names(), (Names{"Apple", "Banana", "Cherry", "Damson"}));
    EXPECT_EQ(driver.property(w, button, PROP_Text), "&Filter Off");
    close();
}

TEST_F(ListFilterTest, CancelledFilterWindowChangesNothing) {
    Scenario s{.typed = {""}};
    open(s);
    driver.press(w, button);
    EXPECT_EQ(s.asked, 1);
    EXPECT_EQ(names().size(), 4u);
    EXPECT_EQ(driver.property(w, button, PROP_Text), "&Filter Off");
    close();
}

TEST_F(ListFilterTest, ACompletedFormSwitchesTheFilterOffACancelledOneKeepsIt) {
    for (auto [response, filteredAfter] : {std::pair{1, false}, {2, true}}) {
        Scenario s{.typed = {"err"}, .formResponse = response};
        open(s);
        driver.press(w, button);
        EXPECT_EQ(names(), (Names{"Cherry"}));
        driver.press(w, driver.control(w, "?INSERT"));
        EXPECT_EQ(names().size(), filteredAfter ? 1u : 4u) << "form response " << response;
        close();
    }
}

TEST_F(ListFilterTest, ButtonTextsAreTranslatedAndTheStateDoesNotHangOnThem) {
    abc::TranslatorClass translator;
    translator.Init();
    translator.AddTranslation("&Filter On", "&Filter an");
    translator.AddTranslation("&Filter Off", "&Filter aus");
    Scenario s{.typed = {"app"}, .translator = &translator};
    open(s);
    driver.press(w, button);
    EXPECT_EQ(driver.property(w, button, PROP_Text), "&Filter an");
    EXPECT_EQ(names(), (Names{"Apple"}));
    driver.press(w, button);
    EXPECT_EQ(driver.property(w, button, PROP_Text), "&Filter aus");
    EXPECT_EQ(names().size(), 4u);
    close();
}

} // namespace
} // namespace vx::suiteui
