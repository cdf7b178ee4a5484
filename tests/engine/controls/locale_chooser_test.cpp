// The locale chooser: a chosen row loads its language file into the engine and gives its
// locale to the picture object; closing without a choice, or OK with nothing to choose,
// loads nothing.
#include <gtest/gtest.h>

#include "engine/controls/locale_chooser.h"
#include "engine/locale/picture_locale.h"
#include "engine/translation/enginefiles.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/ui/testdriver.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::engine {
namespace {

using namespace vx::ui;

// Creates the file anew with one source-to-replacement record and closes it. The constructor calls
// this for both files, so each test's folder holds them before any chooser runs.
void writeStringFile(const std::string& path, const std::string& source,
                     const std::string& replacement) {
    data::RecordFile<StringFileRecord> f(stringFileLayout(), data::fixedName(path));
    data::CREATE(f);
    data::OPEN(f);
    f.rec.SOURCE = source;
    f.rec.REPLACEMENT = replacement;
    data::ADD(f);
    ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
    data::CLOSE(f);
}

class LocaleChooserTest : public test::EngineFolderTest {
protected:
    LocaleChooserTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        writeStringFile(file("german.str"), "Save", "Speichern");
        writeStringFile(file("french.str"), "Save", "Enregistrer");
    }
    struct Outcome {
        // 99 marks a result the chooser never set, so it is not confused with 0 (chosen) or 2
        // (closed).
        BYTE result = 99;
        std::string translated;
        BYTE picInitialised = 0;
        std::uint32_t lcid = 0;
    };
    // Runs the chooser with the given entries on platform thread 1.
    void start(bool withEntries) {
        // The chooser runs on the platform thread. outcome is written there and must be read only
        // after driver.join().
        driver.start([this, withEntries] {
            VXSTRCT engine;
            engine.INIT(0);
            VXPICCT pic;
            VXINITPICCT chooser;
            chooser.INIT(engine, pic);
            if (withEntries) {
                for (auto [text, path, lcid] : {std::tuple{"Deutsch", file("german.str"), 0x0407u},
                                                std::tuple{"Fran\xE7"
                                                           "ais",
                                                           file("french.str"), 0x040Cu}}) {
                    // The buffer is reset before each row so no field from the previous row is
                    // added again.
                    chooser.STRQ->buffer = {};
                    chooser.STRQ->buffer.LANGUAGE = text;
                    chooser.STRQ->buffer.FILE = path;
                    chooser.STRQ->buffer.LOCALEID = lcid;
                    chooser.STRQ->ADD();
                }
            }
            // RUN returns once the window closes. The engine's answer for "Save" is read
            // afterwards and shows whether a language file was loaded.
            outcome.result = chooser.RUN();
            outcome.translated = engine.TRANSLATESTRING("Save");
            outcome.picInitialised = pic.INITIALIZED;
            outcome.lcid = pic.CURRENTLCID;
            engine.KILL();
        });
        // The test drives the chooser through these two handles while RUN is still running.
        w = driver.window("VXINITPICCT");
        list = driver.control(w, "?List");
    }
    TestDriver driver;
    Outcome outcome;
    WindowId w = 0;
    int list = 0;
};

TEST_F(LocaleChooserTest, ChoosingTheSecondRowLoadsItsFileAndSetsItsLocale) {
    enum How { OK, Enter, DoubleClick };
    // start runs again for each way of choosing, so every pass opens a new chooser.
    for (How how : {OK, Enter, DoubleClick}) {
        start(true);
        ASSERT_EQ(driver.rows(w, list).size(), 2u);
        driver.selectRow(w, list, 2);
        if (how == OK) driver.press(w, driver.control(w, "?Select"));
        if (how == Enter) driver.key(w, list, EnterKey);
        if (how == DoubleClick) driver.doubleClick(w, list, 2);
        driver.join();
        EXPECT_EQ(outcome.result, 0) << how;
        // "Enregistrer" comes only from french.str, the file of the second row.
        EXPECT_EQ(outcome.translated, "Enregistrer") << how;
        EXPECT_EQ(outcome.picInitialised, 0)
            << "a picture object never set up takes the locale and stays not set up";
        EXPECT_EQ(outcome.lcid, 0x040Cu) << how;
    }
}

TEST_F(LocaleChooserTest, ClosingWithoutAChoiceLoadsNothing) {
    start(true);
    driver.close(w);
    driver.join();
    // Closing gives 2, and "Save" comes back untranslated, so no file was loaded.
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(outcome.translated, "Save");
    EXPECT_EQ(outcome.picInitialised, 0);
}

TEST_F(LocaleChooserTest, OkOnAnEmptyListLoadsNothingAndTheWindowStays) {
    start(false);
    // Neither OK nor Enter can choose from an empty list, so both leave the window open.
    driver.press(w, driver.control(w, "?Select"));
    driver.key(w, list, EnterKey);
    EXPECT_NE(driver.findWindow("VXINITPICCT"), nullptr) << "the window stays open";
    driver.close(w);
    driver.join();
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(outcome.translated, "Save");
}

} // namespace
} // namespace vx::engine
