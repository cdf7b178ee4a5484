// The engine-bound translator, error class, tip setters, toolbar targets, browse and window
// manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/locale/picture_locale.h"
#include "engine/translation/browseclasses.h"
#include "engine/translation/errorclasses.h"
#include "engine/translation/strwindowmanager.h"
#include "engine/translation/toolbarclasses.h"
#include "engine/translation/tooltips.h"
#include "engine/translation/translatorclasses.h"
#include "platform/abc/relation_manager.h"
#include "platform/data/layout.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"
#include "platform/ui/resource.h"
#include "platform/ui/testdriver.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::engine {
namespace {

using namespace vx::ui;

// ---------------------------------------------------------------------------------------
// Translators.

TEST(EngineTranslatorTest, RoutesEveryOperationToTheEngine) {
    VXTYPPICCT engine;
    VXPICCT pictures;
    QZTYPPICTRANSLATORCLASS translator;
    // INIT binds the translator to the engine and hands the picture engine over, and the engine
    // keeps it in PC.
    translator.INIT(engine, pictures, 0);
    EXPECT_EQ(engine.PC, &pictures);
    EXPECT_EQ(translator.engine(), &engine);
    translator.Init(); // the class library's own table stays unused
    // The translation lands in the engine, so the engine itself translates "Cancel" too.
    translator.AddTranslation("Cancel", "Abbrechen");
    EXPECT_EQ(translator.TranslateString("Cancel"), "Abbrechen");
    EXPECT_EQ(engine.TRANSLATESTRING("Cancel"), "Abbrechen");
    // Kill on the translator also takes the engine down, leaving INITIALIZED at 0.
    translator.Kill();
    EXPECT_EQ(engine.INITIALIZED, 0);
}

// Binding a second translator to the same engine clears the translations added through the first,
// but the engine stays initialised.
TEST(EngineTranslatorTest, BindingASecondTranslatorEmptiesTheEngine) {
    VXTYPCT engine;
    QZTYPTRANSLATORCLASS first;
    first.INIT(engine, 0);
    engine.ADDTRANSLATION("Cancel", "Abbrechen");
    ASSERT_EQ(engine.TRANSLATESTRING("Cancel"), "Abbrechen");
    QZTYPTRANSLATORCLASS second;
    second.INIT(engine, 0);
    EXPECT_EQ(engine.TRANSLATESTRING("Cancel"), "Cancel");
    EXPECT_EQ(engine.INITIALIZED, 1);
}

// Without INIT the translator has no engine and keeps its translations in the class library's own
// table.
TEST(EngineTranslatorTest, UnboundTranslatorIsTheClassLibrarys) {
    QZSTRTRANSLATORCLASS translator;
    translator.AddTranslation("Cancel", "Abbrechen");
    EXPECT_EQ(translator.TranslateString("Cancel"), "Abbrechen");
    EXPECT_EQ(translator.engine(), nullptr);
}

// ---------------------------------------------------------------------------------------
// Error classes.

class EngineErrorClassTest : public ::testing::Test {
protected:
    // Every message goes to a display that records its text and answers 1, so no box waits for
    // input and each text can be compared. current lets the static hook reach this test's engine.
    EngineErrorClassTest() {
        rtl::setMessageHook(nullptr);
        rtl::setMessageDisplay({[this](const rtl::MessageRequest& r) {
                                    shown.push_back(r.text);
                                    return 1;
                                },
                                {}});
        engine.INIT(0);
        current = &engine;
    }
    // The hook and display are reset and current is cleared, so a later test starts without them.
    ~EngineErrorClassTest() override {
        engine.KILL();
        rtl::setMessageHook(nullptr);
        rtl::setMessageDisplay({});
        current = nullptr;
    }
    // A program's message hook: translates the text and shows it with itself taken off.
    static int translatingHook(const rtl::MessageRequest& request) {
        // The hook is taken off while TMESSAGE shows the box; otherwise the box's own message
        // would pass through this hook and be translated a second time. It is put back before
        // returning.
        current->UNSETHOOKS(HOOK_Message);
        const LONG chosen = current->TMESSAGE(request.text);
        current->SETHOOKS(HOOK_Message);
        return chosen;
    }

    static inline VXTYPPICCT* current = nullptr;
    VXTYPPICCT engine;
    std::vector<std::string> shown;
};

TEST_F(EngineErrorClassTest, HookedBoxIsTranslatedOnceAndTheNextMessageStillIs) {
    const std::string text = abc::parseErrorBlock(abc::defaultErrorBlock())
                                 ->at(abc::Msg_ShowMessage - 1)
                                 .text; // "%Message"
    // The template of Msg_ShowMessage in the default block, which the error class fills with the
    // message text.
    ASSERT_EQ(text, "%Message");
    // A chain: a second translation of the shown text would give "twice".
    engine.ADDTRANSLATION("%Message", "Meldung: %Message");
    engine.ADDTRANSLATION("Meldung: disk full", "twice");
    engine.ADDTRANSLATION("Hello", "Hallo");
    engine.INITHOOKS(translatingHook, nullptr, nullptr);
    engine.SETHOOKS(HOOK_Message);

    QZTYPPICERRORCLASS errors;
    errors.INIT(engine, 1);
    errors.ThrowMessage(abc::Msg_ShowMessage, "disk full");
    // Exactly one box is shown, and its text "Meldung: disk full" was not translated again into
    // "twice".
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Meldung: disk full");
    EXPECT_EQ(rtl::messageHook(), &translatingHook) << "the hook is back after the box";

    // A plain MESSAGE after the error box still passes through the hook, so the hook was restored.
    rtl::MESSAGE("Hello");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "Hallo");
}

TEST_F(EngineErrorClassTest, WithoutEngineTextsAreClippedAndANewInitRebuildsTheTable) {
    QZTYPPICERRORCLASS errors;
    // INIT without an engine: titles and texts of added errors lose their trailing blanks.
    errors.INIT(0);
    std::string block = *abc::packErrorBlock({{900, abc::Notify, "Title  ", "Text   "}});
    ASSERT_TRUE(errors.ADDERRORS(block));
    EXPECT_EQ(errors.entry(900)->text, "Text");
    EXPECT_EQ(errors.entry(900)->title, "Title");
    EXPECT_FALSE(errors.ADDERRORS(block.substr(0, block.size() - 2))) << "a block cut short";
    engine.ADDTRANSLATION("Message", "Nachricht");
    // INIT with an engine starts again from the default table, so error 900 is gone and the titles
    // are translated.
    errors.INIT(engine, 0);
    EXPECT_EQ(errors.entry(900), nullptr) << "INIT starts again from the library's table";
    EXPECT_EQ(errors.entry(abc::Msg_ShowMessage)->title, "Nachricht");
}

// The string family's error class takes a VXSTRCT and translates its titles with that engine.
TEST_F(EngineErrorClassTest, StringFamilyUsesItsOwnEngine) {
    VXSTRCT strings;
    strings.INIT(0);
    strings.ADDTRANSLATION("Message", "Message (de)");
    QZSTRERRORCLASS errors;
    errors.INIT(strings, 0);
    EXPECT_EQ(errors.entry(abc::Msg_ShowMessage)->title, "Message (de)");
    strings.KILL();
}

// ---------------------------------------------------------------------------------------
// Tip tables.

std::vector<std::pair<int, std::string>> walk(const std::string& table) {
    // Reads a packed tip table: one count byte, then for each tip a control number in two bytes
    // with the low byte first, a length byte and that many characters. For example, bytes 0xB9 and
    // 0x0B give 0x0BB9, which is 3001.
    std::vector<std::pair<int, std::string>> out;
    std::size_t at = 1;
    for (int n = 0; n < static_cast<unsigned char>(table[0]); ++n) {
        int control = static_cast<unsigned char>(table[at]) |
                      (static_cast<unsigned char>(table[at + 1]) << 8);
        std::size_t length = static_cast<unsigned char>(table[at + 2]);
        out.emplace_back(control, table.substr(at + 3, length));
        at += 3 + length;
    }
    // Checks that the count and lengths use up the table exactly, with no bytes left over.
    EXPECT_EQ(at, table.size());
    return out;
}

TEST(TipTablesTest, PackedAsCountControlLengthText) {
    auto list = walk(listBoxTips());
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0], (std::pair<int, std::string>{3009, "Go to the Next Record"}));
    EXPECT_EQ(list[6], (std::pair<int, std::string>{3001, "Insert a new Record"}));
    EXPECT_EQ(walk(relTreeTips()).size(), 6u);
    EXPECT_EQ(walk(updateInsertTips()).size(), 2u);
    EXPECT_EQ(walk(updateChangeTips()).back().second, "Save this record and add a new one");
    // A 256-character text cannot fit the one-byte length, so the whole table comes back empty.
    EXPECT_EQ(packTipTable({{3001, std::string(256, 'x')}}), "") << "refused, not cut";
}

// ---------------------------------------------------------------------------------------
// Windows: tips, browse, window manager.

struct NameRecord {
    rtl::String<20> NAME;
};
// Built once; the key NAM:KNAME orders names without regard to letter case.
const data::Layout& nameLayout() {
    static const data::Layout l = data::Layout("NAMES")
                                      .field("NAM:NAME", &NameRecord::NAME)
                                      .key("NAM:KNAME", {"NAM:NAME"}, {.caseInsensitive = true});
    return l;
}
std::string namesPath;
data::RecordFile<NameRecord>& namesFile() {
    // One file object per thread, made on first use with the current namesPath, so the fixture
    // must set the path before the browse runs on the driver's thread.
    thread_local data::RecordFile<NameRecord> f(nameLayout(), data::nameFrom(namesPath));
    return f;
}
struct NameRow {
    rtl::String<20> name;
    static constexpr auto fields() { return std::tuple(&NameRow::name); }
};

WindowSpec browseSpec() {
    return window("P1$BROWSE", "Names")
        .controls({list("80L~Name~@s20@").equate("?LIST"), button("&Insert").equate("?INSERT"),
                   button("&Change").equate("?CHANGE"), button("&Delete").equate("?DELETE"),
                   button("&Select").equate("?SELECT")});
}

class EngineWindowTest : public test::EngineFolderTest {
protected:
    EngineWindowTest() {
        // Sets the names file path inside the test folder before any namesFile call, and turns
        // driver failures into test failures.
        namesPath = file("names.tps");
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
    }
    // Runs body on the platform thread and waits for it, so its expectations finish before the
    // test ends.
    void onPlatform(std::function<void()> body) {
        driver.start(std::move(body));
        driver.join();
    }
    TestDriver driver;
};

// The toolbar's state after a browse took it.
struct ToolbarState {
    std::vector<std::string> tips;
    std::vector<int> disabled;
    bool operator==(const ToolbarState&) const = default;
};

// Opens a browse over the names list in the order a procedure sets it up: relation, window
// manager, browse Init with its controls, then the toolbar as a target. bind configures the browse
// before Init. Returns each toolbar button's tip and the buttons that are disabled.
template <class Browse, class Bind> ToolbarState browseToolbar(Bind bind) {
    ToolbarState state;
    Window w = browseSpec().build();
    w.OPEN("BrowseNames");
    abc::ErrorClass errors;
    errors.Init();
    abc::FileManager access;
    access.Init([]() -> data::File& { return namesFile(); }, errors);
    abc::RelationManager relate;
    relate.Init(access);
    EXPECT_EQ(relate.Open(), abc::Benign);
    abc::WindowManager manager;
    manager.Open(w);
    rtl::Queue<NameRow> queue;
    abc::BrowseQueueOf<NameRow> rows(queue);
    Browse browse;
    bind(browse);
    browse.Init(w.feq("?LIST"), rows, relate, manager);
    browse.InsertControl = w.feq("?INSERT");
    browse.ChangeControl = w.feq("?CHANGE");
    abc::ToolbarClass toolbar;
    toolbar.Init(w);
    toolbar.CreateButtons();
    browse.AddToolbarTarget(toolbar);
    // Every toolbar button from the first to the last number is recorded, so two states compare
    // button by button.
    for (int b = abc::kFirstToolbarButton; b <= abc::kLastToolbarButton; ++b) {
        state.tips.push_back(w.property(b, PROP_Tip).text());
        if (w.property(b, PROP_Disable).number() != 0) state.disabled.push_back(b);
    }
    browse.Kill();
    toolbar.Kill();
    relate.Close();
    w.CLOSE();
    return state;
}

TEST_F(EngineWindowTest, BrowseWithoutEngineIsTheClassLibrarysAndWithOneShowsTranslatedTips) {
    onPlatform([] {
        const ToolbarState plain = browseToolbar<abc::BrowseClass>([](abc::BrowseClass&) {});
        const ToolbarState unbound =
            browseToolbar<QZTYPPICBROWSECLASS>([](QZTYPPICBROWSECLASS&) {});
        // An engine-family browse with no engine bound gives exactly the class library's toolbar.
        EXPECT_EQ(unbound, plain);

        VXTYPPICCT engine;
        engine.INIT(0);
        // Only the "Go to the Next Record" tip has a translation, under the ToolTip entry type.
        engine.ADDTRANSLATION("ToolTip", "Go to the Next Record", "", "Zum naechsten Satz", "");
        const ToolbarState bound = browseToolbar<QZTYPPICBROWSECLASS>(
            [&](QZTYPPICBROWSECLASS& b) { b.SETVXTYPPICCLASS(engine); });
        // The Down button's tip sits at index Toolbar_Down minus the first button number.
        EXPECT_EQ(rtl::CLIP(bound.tips[abc::Toolbar_Down - abc::kFirstToolbarButton]),
                  "Zum naechsten Satz");
        EXPECT_EQ(bound.tips[abc::Toolbar_Up - abc::kFirstToolbarButton], "Go to the Prior Record")
            << "a tip the language file lacks stays as the table has it";
        EXPECT_EQ(bound.disabled, plain.disabled) << "the same buttons are shown";
        engine.KILL();
    });
}

// Request chooses the tip table: 1 and 2 set the insert and change texts on the Down button, while
// 6 leaves the tip as it was.
TEST_F(EngineWindowTest, UpdateTargetChoosesItsTableByRequest) {
    onPlatform([] {
        VXTYPPICCT engine;
        engine.INIT(0);
        Window w = browseSpec().build();
        w.OPEN("Form");
        abc::ToolbarClass toolbar;
        toolbar.Init(w);
        toolbar.CreateButtons();
        QZTYPPICTIPCT tips;
        tips.INIT(engine);
        const int down = abc::Toolbar_Down;
        for (auto [request, expected] : {std::pair{1, "Save record and add another"},
                                         {2, "Save changes and go to next record"},
                                         {6, "Next"}}) {
            // The tip is reset before each request, so each result comes from that request alone.
            w.setProperty(down, PROP_Tip, "Next");
            QZTYPPICTOOLBARUPDATECLASS target;
            target.Request = request;
            target.SETTIPCLASS(&tips);
            target.Init(w, 0);
            target.TAKETOOLBAR();
            EXPECT_EQ(w.property(down, PROP_Tip).text(), expected) << "request " << request;
        }
        QZTYPPICTOOLBARRELTREECLASS tree; // no tip setter: the class library's target
        tree.Init(w, 0);
        tree.TAKETOOLBAR();
        EXPECT_EQ(w.property(down, PROP_Tip).text(), "Next");
        // The class library's target also leaves the Down button enabled.
        EXPECT_EQ(w.property(down, PROP_Disable).number(), 0);
        w.CLOSE();
        engine.KILL();
    });
}

// Counts the translations of its window and notes what the window held each time.
class CountingTranslator : public QZTYPPICTRANSLATORCLASS {
public:
    // Counts each call and notes whether the button made after OPEN already existed, then
    // translates as the base class does.
    void TranslateWindow(Window& window) override {
        ++count;
        sawSetUp = window.exists(setUpControl);
        QZTYPPICTRANSLATORCLASS::TranslateWindow(window);
    }
    int count = 0;
    bool sawSetUp = false;
    int setUpControl = 0;
};

class FormManager : public QZSTRWINDOWMANAGER {
public:
    // Holds the window and translator by reference; both must outlive Run.
    FormManager(Window& w, CountingTranslator& t) : w_(w), t_(t) {}
    // Mimics a procedure's Init. It adds the translator, opens the window and records how many
    // translations OPEN made, then creates a button to see whether translation comes after the
    // set-up.
    int Init() override {
        if (int level = abc::WindowManager::Init()) return level;
        AddItem(t_);
        Open(w_);
        translatedByOpen = t_.count;
        // The procedure's set-up after the window opened.
        t_.setUpControl = w_.CREATE(0, CREATE_Button);
        w_.setProperty(t_.setUpControl, PROP_Text, "&Later");
        return abc::Benign;
    }
    int TakeEvent() override {
        // Records the title at the first event only, to show the translation happened before any
        // event.
        if (firstEventTitle.empty()) firstEventTitle = rtl::CLIP(w_.property(0, PROP_Text).text());
        return abc::WindowManager::TakeEvent();
    }
    int translatedByOpen = -1;
    std::string firstEventTitle;

private:
    Window& w_;
    CountingTranslator& t_;
};

TEST_F(EngineWindowTest, WindowManagerTranslatesOnceAfterSetUpBeforeTheFirstEvent) {
    int translatedByOpen = -1, count = 0;
    bool sawSetUp = false;
    std::string firstTitle, later;
    // Run blocks until the window closes, which happens below through driver.close; the values are
    // copied out before the thread ends.
    driver.start([&] {
        VXTYPPICCT engine;
        VXPICCT pictures;
        CountingTranslator translator;
        translator.INIT(engine, pictures, 0);
        engine.ADDTRANSLATION("WinTitle", "Names", "", "Namen", "");
        engine.ADDTRANSLATION("Text", "&Later", "", "&Spaeter", "");
        Window w = browseSpec().build();
        FormManager manager(w, translator);
        manager.Run();
        translatedByOpen = manager.translatedByOpen;
        count = translator.count;
        sawSetUp = translator.sawSetUp;
        firstTitle = manager.firstEventTitle;
        translator.Kill();
    });
    ASSERT_FALSE(driver.windows().empty());
    const WindowId id = driver.windows().back()->id;
    // The last control is the button created in Init, so its text shows whether a control made
    // after OPEN was translated.
    later = rtl::CLIP(driver.text(id, driver.windows().back()->controls.back().number));
    // Closing the window ends Run, so the driver thread can be joined.
    driver.close(id);
    driver.join();
    EXPECT_EQ(translatedByOpen, 0) << "OPEN does not translate";
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(sawSetUp) << "translated after the set-up";
    EXPECT_EQ(firstTitle, "Namen") << "translated before the first event";
    EXPECT_EQ(later, "&Spaeter");
}

} // namespace
} // namespace vx::engine
