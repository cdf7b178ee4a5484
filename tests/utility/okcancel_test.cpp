#include "utility/okcancel.h"
#include "utility/refresh.h"

#include <gtest/gtest.h>

#include "platform/rtl/system.h"
#include "platform/ui/testdriver.h"
#include "platform/ui/window.h"

namespace vx::utility {
namespace {

class OkCancelTest : public ::testing::Test {
protected:
    OkCancelTest() {
        driver.onFailure([](const std::string& message) { ADD_FAILURE() << message; });
    }
    void onPlatform(std::function<void()> body) {
        driver.start(std::move(body));
        driver.join();
    }
    ui::TestDriver driver;
};

TEST_F(OkCancelTest, IconsDefaultsAndModality) {
    struct Case {
        std::optional<rtl::BYTE> icon;
        std::optional<rtl::BYTE> defaultButton;
        std::optional<rtl::BYTE> modality;
        int answer;
        std::string icon4;
        int defaultValue; // as the display shows it: 0 leaves it the first button
        int style;
    };
    const std::vector<Case> cases = {
        {4, 1, {}, rtl::BUTTON_OK, rtl::ICON_QUESTION, rtl::BUTTON_OK, 0},
        {1, 2, 1, rtl::BUTTON_CANCEL, rtl::ICON_ASTERISK, rtl::BUTTON_CANCEL, 1},
        {2, 3, 0, rtl::BUTTON_OK, rtl::ICON_EXCLAMATION, rtl::BUTTON_OK, 0},
        {3, {}, 2, rtl::BUTTON_CANCEL, rtl::ICON_APPLICATION, rtl::BUTTON_OK, 0},
        {0, 0, {}, rtl::BUTTON_OK, "", rtl::BUTTON_OK, 0},
        {9, {}, {}, rtl::BUTTON_CANCEL, "", rtl::BUTTON_OK, 0},
        {{}, {}, {}, rtl::BUTTON_OK, "", rtl::BUTTON_OK, 0},
    };
    for (const Case& c : cases) driver.expectMessage(c.answer, "Delete it?");
    std::vector<rtl::LONG> answers;
    onPlatform([&] {
        for (const Case& c : cases)
            answers.push_back(
                OkCancel("Confirm", "Delete it?", c.icon, c.defaultButton, c.modality));
    });
    ASSERT_EQ(driver.messages().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& box = driver.messages()[i];
        const Case& c = cases[i];
        EXPECT_EQ(answers[i], c.answer) << i;
        EXPECT_EQ(box.caption, "Confirm");
        EXPECT_EQ(box.icon, c.icon4) << i;
        EXPECT_EQ(box.defaultButton, c.defaultValue) << i;
        EXPECT_EQ(box.style, c.style) << i;
        ASSERT_EQ(box.buttons.size(), 2u);
        EXPECT_EQ(box.buttons[0].value, rtl::BUTTON_OK);
        EXPECT_EQ(box.buttons[1].value, rtl::BUTTON_CANCEL);
    }
}

TEST(Refresh, OutsideAPlatformThreadDoesNothing) {
    D(3, 0);
    D(0, 1);
}

TEST_F(OkCancelTest, RefreshShowsTheVariablesAgain) {
    std::string first = "one";
    std::string second = "two";
    ui::WindowId id = 0;
    driver.start([&] {
        ui::Window w("Refresh", ui::CREATE_Window);
        for (int c : {1, 2}) {
            w.CREATE(c, ui::CREATE_Entry);
            w.setProperty(c, ui::PROP_Text, "@s10");
        }
        w.CREATE(3, ui::CREATE_Button);
        w.USE(1, ui::USE(first));
        w.USE(2, ui::USE(second));
        w.OPEN("Refresh");
        id = w.id();
        while (ui::ACCEPT()) {
            if (ui::EVENT() == ui::EVENT_OpenWindow) {
                first = "ONE";
                second = "TWO";
                D(1, 0); // the first control only
            } else if (ui::EVENT() == ui::EVENT_Accepted && ui::FIELD() == 3) {
                D(3, 1); // every control
            }
        }
    });
    // (The window layer also shows changed variables at each ACCEPT, so only the outcome is
    // checked.)
    EXPECT_EQ(driver.text(id, 1), "ONE       ");
    driver.press(id, 3);
    EXPECT_EQ(driver.text(id, 2), "TWO       ");
    driver.close(id);
    driver.join();
}

} // namespace
} // namespace vx::utility
