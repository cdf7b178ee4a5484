// The program's start: the control record, the data path and the files of a first run.
#include <filesystem>

#include "platform/data/statements.h"
#include "suitedata/records.h"
#include "vxev_fixture.h"

namespace vxev::test {
namespace {

namespace fs = std::filesystem;

std::string storedDataPath(const std::string& ctlFile, long long* records = nullptr) {
    vx::data::RecordFile<vx::suitedata::CtlRecord> ctl(vx::suitedata::ctlLayout(),
                                                       vx::data::fixedName(ctlFile));
    vx::data::OPEN(ctl, 0x42);
    if (records) *records = vx::data::RECORDS(ctl);
    vx::data::SET(ctl);
    vx::data::NEXT(ctl);
    std::string path = ctl.rec.PATHTOFILES.str();
    vx::data::CLOSE(ctl);
    return path;
}

TEST_F(VxevTest, FirstRunStoresTheWorkingFolderAndCreatesTheDataFilesThere) {
    startProgram();
    ASSERT_NE(frame, 0u);
    EXPECT_NE(driver.findWindow("Splash"), nullptr);
    endProgram();
    long long records = 0;
    EXPECT_EQ(storedDataPath(inWork("CTL"), &records), work);
    EXPECT_EQ(records, 1);
    for (const char* name : {"Env.tps", "Codes.tps", "TextFile.tlf"})
        EXPECT_TRUE(fs::exists(inWork(name))) << name;
    EXPECT_EQ(std::string(ENV_NAME.clip()), inWork("Env.tps"));
    EXPECT_EQ(std::string(ERRORS_NAME.clip()), inWork("Errors.tps"));
    EXPECT_EQ(std::string(G_DICTFILE.clip()), inWork("DictFile.ldf"));
    EXPECT_EQ(std::string(G_VXSMLF.clip()), inWork("en_VXSM.ltf"));
    EXPECT_EQ(G_LOCALE, 1033u);
}

TEST_F(VxevTest, StoredDataPathLosesItsTrailingSeparatorAndBlankBecomesTheWorkingFolder) {
    struct Case {
        std::string stored;
        std::string expected;
    };
    fs::create_directories(root / "data");
    const std::string data = (root / "data").string();
    const Case cases[] = {
        {data + "\\", data}, // as the Windows suite stored it
        {data + "/", data},
        {"", work},
        {data, data}, // left as it is
    };
    for (const auto& c : cases) {
        fs::create_directories(work);
        {
            vx::data::RecordFile<vx::suitedata::CtlRecord> ctl(vx::suitedata::ctlLayout(),
                                                               vx::data::fixedName(inWork("CTL")));
            vx::data::REMOVE(ctl);
            vx::data::CREATE(ctl);
            vx::data::OPEN(ctl, 0x42);
            ctl.rec.PATHTOFILES = c.stored;
            vx::data::ADD(ctl);
            vx::data::CLOSE(ctl);
        }
        startProgram();
        endProgram();
        EXPECT_EQ(storedDataPath(inWork("CTL")), c.expected) << c.stored;
        EXPECT_EQ(std::string(ENV_NAME.clip()), c.expected + "/Env.tps") << c.stored;
        EXPECT_TRUE(fs::exists(c.expected + "/Env.tps")) << c.stored;
    }
}

} // namespace
} // namespace vxev::test
