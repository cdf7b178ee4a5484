#include "engine/source/merger.h"

#include <gtest/gtest.h>

#include "platform/rtl/expression.h"
#include "platform/rtl/system.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "platform/ui/testdriver.h"

namespace {

using vx::engine::QZMERGECT;

class MergerTest : public ::testing::Test {
protected:
    void SetUp() override {
        name = "Smith";
        count = 3;
        vx::rtl::BIND("CUS:Name", name);
        vx::rtl::BIND("Count", count);
        m.INIT();
        m.ADDEXPRESSION("NAME", "CLIP(CUS:Name)");
        m.ADDEXPRESSION("COUNT", "Count * 2");
        m.ADDEXPRESSION("count", "'second registration, never used'");
        m.ADDEXPRESSION("BLANK", "");
    }
    void TearDown() override {
        m.KILL();
        vx::rtl::UNBIND("CUS:Name");
        vx::rtl::UNBIND("Count");
    }
    std::string merge(std::string text) {
        m.MERGE(text);
        return text;
    }
    std::string name;
    int count = 0;
    QZMERGECT m;
};

TEST_F(MergerTest, FillsRegisteredPlaceholders) {
    struct Case {
        const char* text;
        const char* merged;
    };
    const Case cases[] = {
        {"Dear {NAME}, you have {COUNT} items", "Dear Smith, you have 6 items"},
        {"Dear {name}", "Dear Smith"},            // tokens without regard to case
        {"Hello {UNKNOWN}!", "Hello {UNKNOWN}!"}, // unknown stays, braces included
        {"{BLANK} x", "{BLANK} x"},               // a blank expression replaces nothing
        {"NAME alone", "NAME alone"},             // plain text equal to a token stays
        {"{NAME}{COUNT}", "Smith6"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(merge(c.text), c.merged) << c.text;
}

TEST_F(MergerTest, EachMergeStartsAfreshAndLongValuesAreKept) {
    EXPECT_EQ(merge("{NAME} and {COUNT}"), "Smith and 6");
    EXPECT_EQ(merge("{COUNT}"), "6"); // tokens of the previous text are gone
    name = std::string(300, 'x');
    EXPECT_EQ(merge("<{NAME}>"), "<" + name + ">");
    vx::rtl::String<10> field("{NAME}");
    m.MERGE(field);
    EXPECT_EQ(field.view(), std::string(10, 'x')); // cut to the field it is copied into
}

TEST_F(MergerTest, SelectTokenInsertsAtTheCaret) {
    vx::ui::registerResources(
        "mergertest",
        {vx::ui::window("EDIT", "Edit").controls({vx::ui::entry("@s80").equate("?Text")})});
    vx::ui::TestDriver driver;
    std::string target = "Dear ,";
    driver.start([&] {
        vx::ui::Window w = vx::ui::loadWindow("mergertest", "EDIT");
        const int entry = w.feq("?Text");
        w.USE(entry, vx::ui::USE(target));
        w.OPEN("Edit");
        w.SELECT(entry, 6);
        m.SELECTTOKEN(w, entry, target);
        w.CLOSE();
    });
    driver.settle();
    auto tokens = driver.window("SelectToken");
    int list = driver.control(tokens, "?List");
    driver.selectRow(tokens, list, 2); // rows in token order: BLANK, COUNT, COUNT, NAME
    driver.press(tokens, driver.control(tokens, "?Select"));
    driver.join();
    EXPECT_EQ(target, "Dear {COUNT},");
}

TEST(Merger, SelectTokenWithNoTokensSaysSoAndClosesUnchanged) {
    vx::ui::registerResources(
        "mergertest2",
        {vx::ui::window("EDIT", "Edit").controls({vx::ui::entry("@s80").equate("?Text")})});
    QZMERGECT m;
    m.INIT();
    vx::ui::TestDriver driver;
    std::string target;
    driver.expectMessage(vx::rtl::BUTTON_OK, "There are no tokens available");
    driver.start([&] {
        vx::ui::Window w = vx::ui::loadWindow("mergertest2", "EDIT");
        w.USE(w.feq("?Text"), vx::ui::USE(target));
        w.OPEN("Edit");
        m.SELECTTOKEN(w, w.feq("?Text"), target);
        w.CLOSE();
    });
    driver.settle();
    auto tokens = driver.window("SelectToken");
    driver.press(tokens, driver.control(tokens, "?Close"));
    driver.join();
    EXPECT_EQ(target, "");
    m.KILL();
}

} // namespace
