// The entry-field look-up driven through the headless driver, its field pairs, and the
// file lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lookup/lock.h"
#include "engine/lookup/lookup.h"
#include "engine/lookup/lupairs.h"
#include "platform/abc/error_class.h"
#include "platform/data/layout.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"
#include "platform/ui/resource.h"
#include "platform/ui/testdriver.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::engine {
namespace {

using namespace vx::ui;

struct CityRecord {
    rtl::String<20> NAME;
    std::int32_t ID = 0;
};
const data::Layout& cityLayout() {
    static const data::Layout l = data::Layout("CITIES")
                                      .field("CIT:NAME", &CityRecord::NAME)
                                      .field("CIT:ID", &CityRecord::ID)
                                      .key("CIT:KNAME", {"CIT:NAME"}, {.caseInsensitive = true})
                                      .key("CIT:KID", {"CIT:ID"}, {});
    return l;
}
std::string citiesPath;
data::RecordFile<CityRecord>& cities() {
    thread_local data::RecordFile<CityRecord> f(cityLayout(), data::nameFrom(citiesPath));
    return f;
}

// The form's fields.
struct Form {
    rtl::String<20> city;
    std::int32_t cityId = 0;
};

// A look-up whose selection is a window procedure: the user presses the city to take.
class CityLookup : public QZLOOKUPCT {
public:
    rtl::BYTE CALLLOOKUP() override {
        ++calls;
        Window w =
            window("P1$SELECT", "Select a City")
                .controls({button("Bravo").equate("?BRAVO"), button("Cancel").equate("?CANCEL")})
                .build();
        w.OPEN("SelectCity");
        rtl::BYTE chosen = 0;
        while (ACCEPT()) {
            if (EVENT() != EVENT_Accepted) continue;
            if (FIELD() == w.feq("?BRAVO")) {
                cities().rec.ID = 3;
                LOOKUPMGR->Fetch(cities().key(1));
                chosen = 1;
            }
            BREAK();
        }
        w.CLOSE();
        return chosen;
    }
    int calls = 0;
};

class LookupTest : public test::EngineFolderTest {
protected:
    LookupTest() {
        citiesPath = file("cities.tps");
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        setLookupSound([this](rtl::USHORT) { ++sounds; });
    }
    ~LookupTest() override { setLookupSound({}); }

    // Runs a form with a look-up on `flags` (none: the default), in system-id mode when
    // `systemId`.
    void startForm(std::optional<rtl::ULONG> flags, bool systemId = false, int request = 2) {
        driver.start([=, this] {
            auto& f = cities();
            f.CREATE();
            f.OPEN();
            for (auto [name, number] : {std::pair{"Alpha", 1}, {"Beta", 2}, {"Bravo", 3}}) {
                f.rec.NAME = name;
                f.rec.ID = number;
                f.ADD();
            }
            abc::ErrorClass errors;
            errors.Init();
            abc::FileManager manager;
            manager.Init([]() -> data::File& { return cities(); }, errors);
            data::View view(f, &f.key(0));
            Window w =
                window("P1$FORM", "Order")
                    .controls({entry("@s20").equate("?CITY"), button("...").equate("?LOOKUP"),
                               entry("@s20").equate("?NOTE")})
                    .build();
            w.USE(w.feq("?CITY"), USE(form.city));
            abc::WindowManager wm;
            wm.Request = request;
            wm.Open(w);
            LookupSystemId ids;
            if (systemId) ids = {USE(f.rec.ID), USE(form.cityId), &f.key(1)};
            lookup.INIT(wm, USE(form.city), USE(f.rec.NAME), view, manager, f.key(0), ids,
                        std::nullopt, flags, w.feq("?LOOKUP"), w.feq("?CITY"));
            wm.AddItem(lookup);
            wm.Ask();
            lookup.KILL();
            view.CLOSE();
            f.CLOSE();
            w.CLOSE();
        });
        id = driver.window("Order");
        entryControl = driver.control(id, "?CITY");
    }
    std::string shown() const { return rtl::CLIP(driver.text(id, entryControl)); }
    std::string selStart() const { return driver.property(id, entryControl, PROP_SelStart); }
    void finish() {
        driver.close(id);
        driver.join();
    }

    TestDriver driver;
    CityLookup lookup;
    Form form;
    int sounds = 0;
    WindowId id = 0;
    int entryControl = 0;
};

TEST_F(LookupTest, TypingCompletesFromTheFileAndSelectsTheCompletion) {
    startForm(std::nullopt);
    driver.focus(id, entryControl);
    driver.type(id, entryControl, "b", false);
    EXPECT_EQ(shown(), "Beta");
    EXPECT_EQ(selStart(), "2") << "the completed part stays selected after the caret";
    driver.type(id, entryControl, "br", false);
    EXPECT_EQ(shown(), "Bravo");
    driver.type(id, entryControl, "brx", false);
    EXPECT_EQ(shown(), "Bravo") << "a letter no record continues is refused";
    EXPECT_EQ(sounds, 0) << "silent without a sound flag";
    finish();
    EXPECT_EQ(rtl::CLIP(form.city.str()), "Bravo");
}

TEST_F(LookupTest, BackspaceTakesTheCompletionThenEachTypedLetter) {
    startForm(std::nullopt);
    driver.focus(id, entryControl);
    driver.type(id, entryControl, "b", false);
    ASSERT_EQ(shown(), "Beta");
    driver.editKey(id, entryControl, EndKey);
    // Each Backspace moves the end of what counts as typed one letter back; the rest of the
    // name stays shown, selected, until nothing is typed and the entry is emptied.
    struct Step {
        const char* shown;
        const char* selStart;
    };
    for (const Step& step : {Step{"Beta", "4"}, Step{"Beta", "3"}, Step{"Beta", "2"},
                             Step{"Beta", "1"}, Step{"", "1"}}) {
        driver.editKey(id, entryControl, BSKey);
        EXPECT_EQ(shown(), step.shown) << "after Backspace to " << step.selStart;
        EXPECT_EQ(selStart(), step.selStart);
    }
    finish();
    EXPECT_EQ(rtl::CLIP(form.city.str()), "");
}

TEST_F(LookupTest, FlagsDecideWhatAFailedMatchDoes) {
    struct Case {
        rtl::ULONG flags;
        std::string shown;
        int sounds;
        int selections;
    };
    for (const Case& c : {Case{LOOKUP_Sound16, "Alpha", 1, 0}, Case{LOOKUP_FreeEntry, "Ax", 0, 0},
                          Case{LOOKUP_PopupOnError | LOOKUP_Sound0, "Alpha", 1, 1}}) {
        sounds = 0;
        lookup.calls = 0;
        startForm(c.flags);
        driver.type(id, entryControl, "ax", false);
        if (const auto* select = driver.findWindow("Select a City"))
            driver.press(select->id, driver.control(select->id, "?CANCEL"));
        EXPECT_EQ(shown(), c.shown) << "flags " << c.flags;
        EXPECT_EQ(sounds, c.sounds) << "flags " << c.flags;
        EXPECT_EQ(lookup.calls, c.selections) << "flags " << c.flags;
        finish();
    }
}

TEST_F(LookupTest, DownUpAndAltDownStepAndSelect) {
    startForm(std::nullopt);
    driver.key(id, entryControl, DownKey);
    EXPECT_EQ(shown(), "Alpha") << "Down on an empty entry shows the first record";
    driver.key(id, entryControl, DownKey);
    EXPECT_EQ(shown(), "Beta");
    driver.key(id, entryControl, UpKey);
    driver.key(id, entryControl, UpKey);
    EXPECT_EQ(shown(), "") << "Up on the first record clears the look-up";
    driver.key(id, entryControl, kAltDownKey);
    const WindowId select = driver.window("Select a City");
    driver.press(select, driver.control(select, "?BRAVO"));
    EXPECT_EQ(shown(), "Bravo");
    EXPECT_EQ(lookup.calls, 1);
    finish();
}

TEST_F(LookupTest, SystemIdModeShowsTheNameOfTheFormsId) {
    form.cityId = 2;
    startForm(std::nullopt, true);
    EXPECT_EQ(shown(), "Beta");
    driver.key(id, entryControl, DownKey);
    EXPECT_EQ(shown(), "Bravo");
    finish();
    EXPECT_EQ(form.cityId, 3) << "the pair carries the id to the form";

    form.cityId = 99;
    form.city = "Old";
    startForm(std::nullopt, true);
    EXPECT_EQ(shown(), "") << "an id that no longer exists clears the name";
    finish();
}

TEST(LookupPairsTest, EditOnlyPairsMoveOnlyWhileInserting) {
    rtl::String<10> left1, left2, right1, right2;
    LUPAIRSCT pairs;
    pairs.INIT();
    pairs.ADDPAIR(left1, right1, 0);
    pairs.ADDPAIR(left2, right2, 1);
    left1 = "a";
    left2 = "b";
    pairs.ASSIGNLEFTTORIGHT(0);
    EXPECT_EQ(rtl::CLIP(right1.str()), "a");
    EXPECT_EQ(rtl::CLIP(right2.str()), "");
    pairs.ASSIGNLEFTTORIGHT(1);
    EXPECT_EQ(rtl::CLIP(right2.str()), "b");
    pairs.CLEARRIGHT(0);
    EXPECT_EQ(rtl::CLIP(right1.str()), "");
    EXPECT_EQ(rtl::CLIP(right2.str()), "b");
    pairs.ASSIGNRIGHTTOLEFT();
    EXPECT_EQ(rtl::CLIP(left1.str()), "");
    EXPECT_EQ(rtl::CLIP(left2.str()), "b");
    std::int32_t number = 7;
    pairs.ADDITEM(number, 0);
    number = 8;
    pairs.ASSIGNRIGHTTOLEFT();
    EXPECT_EQ(number, 7) << "ADDITEM keeps a copy of the value it was given";
    pairs.CLEARLEFT();
    EXPECT_EQ(number, 0);
}

class LockTest : public test::EngineFolderTest {};

TEST_F(LockTest, LockFilesReportsFailureAndLeavesNothingLocked) {
    citiesPath = file("locked.tps");
    data::RecordFile<CityRecord> mine(cityLayout(), data::nameFrom(citiesPath));
    data::RecordFile<CityRecord> other(cityLayout(), data::nameFrom(citiesPath));
    data::RecordFile<CityRecord> second(cityLayout(), data::fixedName(file("second.tps")));
    mine.CREATE();
    second.CREATE();
    mine.OPEN(data::mode::ReadWrite | data::mode::DenyNone);
    other.OPEN(data::mode::ReadWrite | data::mode::DenyNone);
    second.OPEN(data::mode::ReadWrite | data::mode::DenyNone);

    QZLOCKCT lock;
    lock.INIT(3);
    lock.ADDFILE(second);
    lock.ADDFILE(mine);
    other.LOCK();
    ASSERT_EQ(rtl::ERRORCODE(), 0);
    EXPECT_EQ(lock.LOCKFILES(), 1) << "a failure is not reported as success";
    for (const auto& e : *lock.LOCKEDQ) EXPECT_EQ(e.LOCKED, 0);
    data::RecordFile<CityRecord> probe(cityLayout(), data::fixedName(file("second.tps")));
    probe.OPEN(data::mode::ReadWrite | data::mode::DenyNone);
    probe.LOCK();
    EXPECT_EQ(rtl::ERRORCODE(), 0) << "the first file was unlocked again";
    probe.UNLOCK();

    other.UNLOCK();
    EXPECT_EQ(lock.LOCKFILES(), 0);
    for (const auto& e : *lock.LOCKEDQ) EXPECT_EQ(e.LOCKED, 1);
    lock.KILL();
    other.LOCK();
    EXPECT_EQ(rtl::ERRORCODE(), 0) << "KILL unlocks";
    other.UNLOCK();
}

} // namespace
} // namespace vx::engine
