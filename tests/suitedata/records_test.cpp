// The suite's record declarations: stored sizes, key rules, and the engine reading the same
// files as the tools.
#include "suitedata/records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/translation/enginefiles.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"

namespace vx::suitedata {
namespace {

using data::RecordFile;

class SuiteRecordsTest : public ::testing::Test {
protected:
    SuiteRecordsTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxsmf-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
    }
    ~SuiteRecordsTest() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    template <class Record> void create(RecordFile<Record>& f) {
        data::CREATE(f);
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        data::OPEN(f);
        ASSERT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
    }
    std::string name(const char* file) const { return (folder_ / file).string(); }
    std::filesystem::path folder_;
};

TEST_F(SuiteRecordsTest, StoredRecordSizes) {
    EXPECT_EQ(ctlLayout().packedSize(), 304u);
    EXPECT_EQ(stringsLayout().packedSize(), 510u);
    EXPECT_EQ(projectsLayout().packedSize(), 224u);
    EXPECT_EQ(fileListLayout().packedSize(), 130u);
    EXPECT_EQ(langFileLayout().packedSize(), 520u);
    EXPECT_EQ(dictFileLayout().packedSize(), 519u);
    EXPECT_EQ(sourceFileLayout().packedSize(), 275u);
    EXPECT_EQ(codesLayout().packedSize(), 33u);
    EXPECT_EQ(labelsLayout().packedSize(), 104u);
    EXPECT_EQ(keyRegistrations().size(), 13u);
}

TEST_F(SuiteRecordsTest, TheEngineFilesAreTheStringAndLanguageFiles) {
    EXPECT_EQ(engine::stringFileLayout().signature(), stringsLayout().signature());
    EXPECT_EQ(engine::typeFileLayout().signature(), langFileLayout().signature());
}

TEST_F(SuiteRecordsTest, StringKeyIgnoresCaseLanguageKeyTakesTheEntryType) {
    RecordFile<StringsRecord> strings(stringsLayout(), data::fixedName(name("s.str")));
    create(strings);
    strings.rec.SOURCE = "Open";
    data::ADD(strings);
    EXPECT_EQ(rtl::ERRORCODE(), 0);
    strings.rec.SOURCE = "OPEN";
    data::ADD(strings);
    EXPECT_EQ(rtl::ERRORCODE(), rtl::DupKeyErr);

    RecordFile<LangFileRecord> ltf(langFileLayout(), data::fixedName(name("l.ltf")));
    create(ltf);
    auto add = [&](const char* text, const char* type) {
        ltf.CLEAR();
        ltf.rec.LOOKUP = text;
        ltf.rec.ENTRYTYPE = type;
        data::ADD(ltf);
        return rtl::ERRORCODE();
    };
    EXPECT_EQ(add("Save", "Menu"), 0);
    EXPECT_EQ(add("Save", "MenuItem"), 0);
    EXPECT_EQ(add("Save", "Menu"), rtl::DupKeyErr);
}

TEST_F(SuiteRecordsTest, NewProjectsAndCodesGetTheNextNumber) {
    RecordFile<ProjectsRecord> projects(projectsLayout(), data::fixedName(name("p.tps")));
    create(projects);
    for (const char* p : {"First", "Second"}) {
        projects.CLEAR();
        projects.rec.PROJECT = p;
        data::ADD(projects);
        ASSERT_EQ(rtl::ERRORCODE(), 0);
    }
    EXPECT_EQ(projects.rec.PROID, 2);
    RecordFile<CodesRecord> codes(codesLayout(), data::fixedName(name("c.tps")));
    create(codes);
    codes.rec.CODID = 7;
    codes.rec.COD = "DEU";
    data::ADD(codes);
    codes.CLEAR();
    codes.rec.COD = "FRA";
    data::ADD(codes);
    EXPECT_EQ(codes.rec.CODID, 8u);
}

TEST_F(SuiteRecordsTest, AFileListRowOfNoProjectIsNotInTheProjectKey) {
    RecordFile<FileListRecord> files(fileListLayout(), data::fixedName(name("f.tps")));
    create(files);
    for (int project : {0, 1, 1}) {
        files.CLEAR();
        files.rec.PROID = project;
        files.rec.FILENAME = "main.clw";
        data::ADD(files);
        ASSERT_EQ(rtl::ERRORCODE(), 0) << "duplicates allowed";
    }
    int inKey = 0;
    data::SET(files.key(FIL_KPROID));
    for (data::NEXT(files); rtl::ERRORCODE() == 0; data::NEXT(files)) ++inKey;
    EXPECT_EQ(inKey, 2);
    EXPECT_EQ(data::RECORDS(files), 3);
}

} // namespace
} // namespace vx::suitedata
