// UT:RebuildFiles: the keys of the database files rebuilt, their records kept, the wait
// cursor shown meanwhile.
#include "platform/data/statements.h"
#include "platform/ui/feedback.h"
#include "procedures/utility/vxsmu.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {
namespace {

using namespace vxsmf;

class RebuildFilesTest : public SourceManagerTest {};

TEST_F(RebuildFilesTest, RebuildsEveryFileAndKeepsItsRecords) {
    auto& labels = LABELS();
    data::CREATE(labels);
    data::OPEN(labels, 0x42);
    for (const char* label : {"TIP", "MESSAGE"}) {
        labels.CLEAR();
        labels.rec.LABEL = label;
        labels.rec.TYPE = "Message";
        data::ADD(labels);
    }
    data::CLOSE(labels);
    start(vxsmu::UT_RebuildFiles);
    driver.join();
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(driver.cursors(), (std::vector<std::string>{std::string(ui::CURSOR_Wait), ""}));
    for (const auto& name : {"Codes.tps", "Labels.tps", "Projects.tps", "Filelist.tps"})
        EXPECT_TRUE(fs::exists(file(name))) << name;
    data::OPEN(labels, 0x42);
    labels.SET(labels.key(suitedata::LAB_KLABEL));
    data::NEXT(labels);
    EXPECT_EQ(labels.rec.LABEL.clip(), "MESSAGE");
    EXPECT_EQ(data::RECORDS(labels), 2);
    data::CLOSE(labels);
}

} // namespace
} // namespace vx::procedures::test
