// UT:SelectFile: choosing, creating and opening a suite file, and what a failure leaves.
#include <fstream>

#include "procedures/utility/vxsmu.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class SelectFileTest : public SourceManagerTest {
protected:
    // Chooses a dictionary (kind 4) starting from G_DCT.
    int select(bool create) {
        int result = -1;
        start([&, create] {
            BYTE opened = 7;
            result = vxsmu::UT_SelectFile(4, {G_DCT.data(), G_DCT.size}, create ? 1 : 0, &opened);
            EXPECT_EQ(opened, result);
            DICTFILE().CLOSE();
        });
        driver.join();
        return result;
    }
};

TEST_F(SelectFileTest, ADictionaryIsCreatedAndOpenedWhereTheUserChose) {
    G_DCT = file("old/start.ldf");
    driver.expectFileDialog(file("new.ldf"));
    EXPECT_EQ(select(true), 1);
    EXPECT_EQ(G_DCT.clip(), file("new.ldf"));
    EXPECT_TRUE(fs::exists(file("new.ldf")));
    ASSERT_EQ(driver.fileDialogs().size(), 1u);
    EXPECT_EQ(driver.fileDialogs()[0].title, "Create File");
    EXPECT_EQ(driver.fileDialogs()[0].file, file("old/*.ldf")) << "starts in the name's folder";
    EXPECT_EQ(rtl::PATH(), work.string()) << "the current folder stays";
}

TEST_F(SelectFileTest, ACancelledChoiceLeavesTheNameAsItWas) {
    G_DCT = file("start.ldf");
    driver.expectFileDialog(std::nullopt);
    EXPECT_EQ(select(false), 0);
    EXPECT_EQ(G_DCT.clip(), file("start.ldf"));
}

TEST_F(SelectFileTest, ReplacingAnExistingFileIsAskedFirst) {
    std::ofstream(file("kept.ldf")) << "keep me";
    G_DCT = file("start.ldf");
    driver.expectFileDialog(file("kept.ldf"));
    driver.expectMessage(rtl::BUTTON_NO);
    driver.expectFileDialog(std::nullopt);
    EXPECT_EQ(select(true), 0);
    EXPECT_EQ(G_DCT.clip(), file("start.ldf"));
    std::ifstream in(file("kept.ldf"));
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "keep me");
}

TEST_F(SelectFileTest, AFileThatCannotBeOpenedOffersRetryAndCancelLeavesTheName) {
    std::ofstream(file("broken.ldf")) << "not a dictionary";
    G_DCT = file("start.ldf");
    driver.expectFileDialog(file("broken.ldf"));
    driver.expectMessage(rtl::BUTTON_RETRY);
    driver.expectFileDialog(file("broken.ldf"));
    driver.expectMessage(rtl::BUTTON_CANCEL);
    EXPECT_EQ(select(false), 0);
    ASSERT_EQ(driver.messages().size(), 2u);
    EXPECT_EQ(driver.messages()[0].caption, "File Error");
    EXPECT_NE(driver.messages()[0].text.find("|" + file("broken.ldf")), std::string::npos)
        << "the error and the path on two lines: " << driver.messages()[0].text;
    EXPECT_EQ(driver.fileDialogs().size(), 2u) << "Retry showed the dialog again";
    EXPECT_EQ(G_DCT.clip(), file("start.ldf"));
}

TEST_F(SelectFileTest, RetryAfterAFailedCreateCreatesAgain) {
    G_DCT = file("start.ldf");
    driver.expectFileDialog(file("missing/folder/new.ldf"));
    driver.expectMessage(rtl::BUTTON_RETRY);
    driver.expectMessage(rtl::BUTTON_CANCEL);
    EXPECT_EQ(select(true), 0);
    EXPECT_EQ(driver.messages().size(), 2u) << "the create was tried again";
    EXPECT_EQ(driver.fileDialogs().size(), 1u);
    EXPECT_EQ(G_DCT.clip(), file("start.ldf"));
}

} // namespace
} // namespace vx::procedures::test
