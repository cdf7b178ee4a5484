// The data library: load and unload order, state after loading, VXSMF_INIT, the export of
// VXTrn at unload, and the project/file-list relation.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/translation/enginefiles.h"
#include "platform/abc/levels.h"
#include "platform/rtl/text.h"
#include "suitedata/vxsmf.h"

namespace {

namespace fs = std::filesystem;

fs::path uniqueFolder() {
    std::string pattern = (fs::temp_directory_path() / "vxsmf-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

std::vector<std::string> runProbe(const std::string& argument) {
    std::string command = std::string(VXSMF_PROBE) + " '" + argument + "'";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    EXPECT_EQ(pclose(pipe), 0);
    return lines;
}

TEST(VxsmfLibraryTest, LoadsAndUnloadsInOrderAndUnloadExportsCollectedTexts) {
    const fs::path folder = uniqueFolder();
    const std::string language = (folder / "collected.typ").string();
    const std::vector<std::string> expected{
        "load: file managers",
        "load: class modules",
        "data: globals cleared",
        "data: objects",
        "data: error and INI objects",
        "data: relation manager CTL",
        "data: relation manager STRINGS",
        "data: relation manager PROJECTS",
        "data: relation manager FILELIST",
        "data: relation manager LANGFILE",
        "data: relation manager DICTFILE",
        "data: relation manager SOURCEFILE",
        "data: relation manager CODES",
        "data: relation manager LABELS",
        "data: translator",
        "data: fuzzy matcher",
        "data: VXTrn bound",
        "names blank 1",
        "restart 1",
        "requests 000",
        "VXTrn [Cancel] pictures 1",
        "managers 11",
        "unload: fuzzy matcher",
        "unload: translator",
        "unload: relation managers",
        "unload: INI object",
        "unload: error object",
        "unload: label queue",
        "unload: class modules",
        "unload: file managers destroyed",
    };
    EXPECT_EQ(runProbe(language), expected);

    // What VXTrn collected went into its file when the library unloaded.
    vx::engine::typeFileName() = language;
    vx::engine::FileAndView own = vx::engine::threadTypeFile();
    own.file->OPEN();
    ASSERT_EQ(vx::rtl::ERRORCODE(), 0) << "the export created the file";
    std::vector<std::string> texts;
    own.file->SET();
    for (own.file->NEXT(); vx::rtl::ERRORCODE() == 0; own.file->NEXT())
        texts.push_back(vx::rtl::CLIP(own.file->field(0).text()));
    own.file->CLOSE();
    EXPECT_EQ(texts, std::vector<std::string>{"Text nobody translated"});
    fs::remove_all(folder);
}

TEST(VxsmfLibraryTest, InitReplacesOnlyWhatItIsGiven) {
    vx::abc::ErrorClass& ownErrors = vxsmf::GlobalErrors();
    vx::abc::FileManager* access = vxsmf::ACCESS_PROJECTS;
    ASSERT_EQ(access->errors(), &ownErrors);

    // The host's objects live as long as the library uses them.
    static vx::abc::IniClass hostIni;
    vxsmf::VXSMF_INIT(nullptr, &hostIni);
    EXPECT_EQ(&vxsmf::INIMgr(), &hostIni);
    EXPECT_EQ(&vxsmf::GlobalErrors(), &ownErrors);
    EXPECT_EQ(vxsmf::ACCESS_PROJECTS, access);
    EXPECT_EQ(access->errors(), &ownErrors) << "the managers are left as they are";

    vxsmf::VXSMF_INIT(nullptr, nullptr);
    EXPECT_EQ(&vxsmf::INIMgr(), &hostIni);

    static vx::engine::QZTYPPICERRORCLASS hostErrors;
    hostErrors.INIT(0);
    vxsmf::VXSMF_INIT(&hostErrors, nullptr);
    EXPECT_EQ(&vxsmf::GlobalErrors(), &hostErrors);
    EXPECT_EQ(&vxsmf::INIMgr(), &hostIni);
    for (auto* m : {vxsmf::ACCESS_CTL, vxsmf::ACCESS_PROJECTS, vxsmf::ACCESS_LABELS})
        EXPECT_EQ(m->errors(), &hostErrors) << "file errors now go to the host's object";
    vxsmf::VXSMF_KILL();
    EXPECT_NE(vxsmf::ACCESS_CTL, nullptr) << "KILL destroys nothing";
    // The library's own object back for the tests that follow.
    vxsmf::VXSMF_INIT(dynamic_cast<vx::engine::QZTYPPICERRORCLASS*>(&ownErrors), nullptr);
    EXPECT_EQ(&vxsmf::GlobalErrors(), &ownErrors);
}

TEST(VxsmfLibraryTest, ProjectWithFilesCannotBeDeletedAndNumbersFollowTheHighest) {
    const fs::path folder = uniqueFolder();
    vxsmf::G_PROJECTS = (folder / "projects.tps").string();
    vxsmf::G_FILELIST = (folder / "filelist.tps").string();
    ASSERT_EQ(vxsmf::RELATE_PROJECTS->Open(), vx::abc::Benign);
    ASSERT_EQ(vxsmf::RELATE_FILELIST->Open(), vx::abc::Benign);
    auto& pro = vxsmf::PROJECTS().rec;
    for (const char* name : {"First", "Second"}) {
        vxsmf::ACCESS_PROJECTS->PrimeRecord();
        pro.PROJECT = name;
        ASSERT_EQ(vxsmf::ACCESS_PROJECTS->Insert(), vx::abc::Benign);
    }
    EXPECT_EQ(pro.PROID, 2);
    auto& fil = vxsmf::FILELIST().rec;
    vxsmf::ACCESS_FILELIST->PrimeRecord();
    fil.PROID = 2;
    fil.FILENAME = "main.clw";
    ASSERT_EQ(vxsmf::ACCESS_FILELIST->Insert(), vx::abc::Benign);

    vx::engine::QZTYPPICERRORCLASS quiet; // answers the refusal without a display
    quiet.INIT(0);
    vx::rtl::setMessageDisplay({[](const vx::rtl::MessageRequest&) { return 1; }, {}});
    pro.PROID = 2;
    ASSERT_EQ(vxsmf::ACCESS_PROJECTS->Fetch(vxsmf::PROJECTS().key(vx::suitedata::PRO_KPROID)),
              vx::abc::Benign);
    EXPECT_NE(vxsmf::RELATE_PROJECTS->Delete(false), vx::abc::Benign);
    EXPECT_EQ(vxsmf::ACCESS_PROJECTS->Fetch(vxsmf::PROJECTS().key(vx::suitedata::PRO_KPROID)),
              vx::abc::Benign)
        << "the project is still there";
    vx::rtl::setMessageDisplay({});
    vxsmf::RELATE_FILELIST->Close();
    vxsmf::RELATE_PROJECTS->Close();
    fs::remove_all(folder);
}

} // namespace
