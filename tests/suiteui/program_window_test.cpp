#include "suiteui/program_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/abc/error_class.h"
#include "platform/abc/ini_class.h"
#include "platform/abc/translator.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/testdriver.h"
#include "tests/engine/engine_test_folder.h"

namespace vx::suiteui {
namespace {

// Sets its greeting once the window is open, as a procedure fills its window after the open.
class GreetingWindow : public ProgramWindow {
public:
    GreetingWindow(const ProgramContext& context, ui::Window& w)
        : ProgramWindow(context, w, "Greeting") {}

protected:
    void AfterOpen() override { w_.setProperty(control("?GREETING"), ui::PROP_Text, "Hello"); }
};

class ProgramWindowTest : public engine::test::EngineFolderTest {
protected:
    ProgramWindowTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        translator.AddTranslation("Hello", "Bonjour");
        ini.Init(file("program.ini"));
    }
    ~ProgramWindowTest() override { ini.Kill(); }

    void open(const ProgramContext& context) {
        driver.start([&context] {
            ui::Window greeting = ui::window("Greeting", "Greeting")
                                      .controls({ui::prompt("").equate("?GREETING")})
                                      .build();
            GreetingWindow manager(context, greeting);
            manager.Run();
        });
        w = driver.window("Greeting");
    }
    void close() {
        driver.close(w);
        driver.join();
    }

    ui::TestDriver driver;
    ui::WindowId w = 0;
    abc::ErrorClass errors;
    abc::TranslatorClass translator;
    abc::IniClass ini;
};

TEST_F(ProgramWindowTest, TranslatesAsTheProgramSaysAndKeepsItsPositionInTheProgramsIni) {
    struct Case {
        bool beforeFirstEvent;
        const char* greeting; // a text set after the open is translated only before the first event
    };
    for (const Case c : {Case{true, "Bonjour"}, Case{false, "Hello"}}) {
        SCOPED_TRACE(c.beforeFirstEvent);
        const ProgramContext context{.errors = [this]() -> abc::ErrorClass& { return errors; },
                                     .translator = &translator,
                                     .positions = &ini,
                                     .translateBeforeFirstEvent = c.beforeFirstEvent};
        open(context);
        EXPECT_EQ(driver.property(w, driver.control(w, "?GREETING"), ui::PROP_Text), c.greeting);
        driver.move(w, 33, 44);
        close();
        EXPECT_EQ(ini.Fetch("Greeting", "XPos"), "33");

        open(context);
        EXPECT_EQ(driver.property(w, 0, ui::PROP_Xpos), "33");
        EXPECT_EQ(driver.property(w, 0, ui::PROP_Ypos), "44");
        close();
        ini.Update("Greeting", "XPos", "");
        ini.Update("Greeting", "YPos", "");
    }
}

TEST_F(ProgramWindowTest, AnEndedWindowGivesTheProcedureNameBackOrLeavesNone) {
    struct Case {
        bool restore;
        const char* after;
    };
    for (const Case c : {Case{true, "Frame"}, Case{false, ""}}) {
        SCOPED_TRACE(c.restore);
        const ProgramContext context{.errors = [this]() -> abc::ErrorClass& { return errors; },
                                     .restoreProcedureName = c.restore};
        errors.SetProcedureName("Frame"); // the window beneath
        open(context);
        EXPECT_EQ(errors.GetProcedureName(), "Greeting");
        close();
        EXPECT_EQ(errors.GetProcedureName(), c.after);
    }
}

} // namespace
} // namespace vx::suiteui
