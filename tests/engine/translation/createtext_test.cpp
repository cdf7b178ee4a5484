// CREATETEXT: a string entry becomes a text control over the same variable, in the same
// place and with the same texts; other controls stay as they are.
#include <gtest/gtest.h>

#include "engine/translation/stringengine.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "platform/ui/testdriver.h"

namespace vx::engine {
namespace {

using namespace vx::ui;

struct Seen {
    int type = 0;
    std::string tip, msg, shown;
    long long x = 0, width = 0, hidden = 0;
};

class CreateTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
        registerResources("createtexttest",
                          {window("EDIT", "Edit")
                               .controls({
                                   entry("@s20")
                                       .equate("?Notes")
                                       .at(10, 20, 120, 10)
                                       .tip("Notes")
                                       .msg("Type your notes"),
                                   entry("@n5").equate("?Count").at(10, 40, 30, 10),
                                   entry("S20").equate("?Bare").at(10, 60, 30, 10).hide(),
                               })});
    }
    // Runs CREATETEXT on each control of the window and reports what each became.
    std::vector<Seen> run(BYTE off) {
        std::vector<Seen> seen;
        driver.start([&] {
            Window w = loadWindow("createtexttest", "EDIT");
            w.OPEN("Edit");
            SETTARGET();
            VXSTRCT engine;
            engine.CREATETEXTOFF = off;
            for (int control : {w.feq("?Notes"), w.feq("?Count"), w.feq("?Bare")})
                engine.CREATETEXT(control, USE(notes));
            for (int control : {w.feq("?Notes"), w.feq("?Count"), w.feq("?Bare")}) {
                seen.push_back({static_cast<int>(w.property(control, PROP_Type).integer()),
                                w.property(control, PROP_Tip).text(),
                                w.property(control, PROP_Msg).text(),
                                w.property(control, PROP_ScreenText).text(),
                                w.property(control, PROP_Xpos).integer(),
                                w.property(control, PROP_Width).integer(),
                                w.property(control, PROP_Hide).integer()});
            }
            w.CLOSE();
        });
        driver.join();
        return seen;
    }
    std::string notes = "first line";
    TestDriver driver;
};

TEST_F(CreateTextTest, StringEntriesBecomeTextControlsKeepingTheirLook) {
    auto seen = run(0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, CREATE_Text);
    EXPECT_EQ(seen[0].tip, "Notes");
    EXPECT_EQ(seen[0].msg, "Type your notes");
    EXPECT_EQ(seen[0].x, 10);
    EXPECT_EQ(seen[0].width, 120);
    EXPECT_EQ(seen[0].shown, "first line"); // bound to the variable
    EXPECT_EQ(seen[1].type, CREATE_Entry);  // a number picture stays an entry
    EXPECT_EQ(seen[2].type, CREATE_Text);   // "S20": the "@" is optional
    EXPECT_EQ(seen[2].hidden, 1);           // a hidden entry stays hidden
}

TEST_F(CreateTextTest, SwitchedOffChangesNothing) {
    auto seen = run(1);
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& s : seen) EXPECT_EQ(s.type, CREATE_Entry);
}

} // namespace
} // namespace vx::engine
