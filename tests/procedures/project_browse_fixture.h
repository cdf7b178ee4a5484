// The project browse's tests: a projects file, file-list rows and language files written
// directly, and helpers that open the browse and drive it as the user does.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/data/statements.h"
#include "procedures/browse/vxsmb.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {

class ProjectBrowseTest : public SourceManagerTest {
protected:
    ~ProjectBrowseTest() override {
        for (data::File* f : {static_cast<data::File*>(&vxsmf::PROJECTS()),
                              static_cast<data::File*>(&vxsmf::FILELIST()),
                              static_cast<data::File*>(&vxsmf::LANGFILE())})
            if (f->isOpen()) data::CLOSE(*f);
    }

    // Adds a project with the next id; answers the id.
    std::int32_t addProject(std::string_view name, std::string_view langFile = {}) {
        auto& f = vxsmf::PROJECTS();
        if (!fs::exists(vxsmf::G_PROJECTS.clip())) data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        f.CLEAR();
        f.rec.PROID = ++lastId_;
        f.rec.PROJECT = name;
        f.rec.RESOURCEFILENAME = langFile;
        data::ADD(f);
        EXPECT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        data::CLOSE(f);
        return lastId_;
    }
    void addFileRow(std::int32_t project, std::string_view path, bool source = true) {
        auto& f = vxsmf::FILELIST();
        if (!fs::exists(vxsmf::G_FILELIST.clip())) data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        f.CLEAR();
        f.rec.PROID = project;
        f.rec.FILENAME = path;
        f.rec.SOURCEFILE = source ? 1 : 0;
        data::ADD(f);
        EXPECT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR();
        data::CLOSE(f);
    }
    // Every stored project as (id, name), in id order, those without a name too.
    std::vector<std::pair<std::int32_t, std::string>> storedProjects() {
        std::vector<std::pair<std::int32_t, std::string>> out;
        auto& f = vxsmf::PROJECTS();
        data::OPEN(f, data::mode::ReadOnly | data::mode::DenyNone);
        data::SET(f.key(suitedata::PRO_KPROID));
        for (;;) {
            data::NEXT(f);
            if (rtl::ERRORCODE()) break;
            out.emplace_back(f.rec.PROID, std::string(f.rec.PROJECT.clip()));
        }
        data::CLOSE(f);
        return out;
    }
    // A language file holding `texts` as String entries.
    void writeLanguageFile(const std::string& path, const std::vector<std::string>& texts) {
        auto& f = vxsmf::LANGFILE();
        vxsmf::G_LANGFILE = path;
        data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        for (const auto& t : texts) {
            f.CLEAR();
            f.rec.LOOKUP = t;
            f.rec.ENTRYTYPE = "String";
            data::ADD(f);
        }
        data::CLOSE(f);
    }
    // The texts of a language file in key order.
    std::vector<std::string> languageFileTexts(const std::string& path) {
        std::vector<std::string> out;
        auto& f = vxsmf::LANGFILE();
        vxsmf::G_LANGFILE = path;
        data::OPEN(f, data::mode::ReadOnly | data::mode::DenyNone);
        EXPECT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR() << " " << path;
        data::SET(f.key(suitedata::LTF_LOOKUPKEY));
        for (;;) {
            data::NEXT(f);
            if (rtl::ERRORCODE()) break;
            out.emplace_back(f.rec.LOOKUP.clip());
        }
        data::CLOSE(f);
        return out;
    }

    // Opens the browse as platform thread 1; the response goes to `response`.
    void openBrowse(int request = 0) {
        start([this, request] {
            vxsmf::GLOBALREQUEST = static_cast<vxsmf::BYTE>(request);
            vxsmb::ProB();
            response = vxsmf::GLOBALRESPONSE;
            pickedAtEnd = vxsmf::PROJECTS().rec.PROJECT.clip();
        });
        browse = driver.window("ProB");
        ASSERT_NE(browse, 0u);
    }
    void closeBrowse() {
        press(browse, "?CLOSE");
        driver.join();
    }
    std::vector<std::string> listedNames() { return column(browse, 0); }
    // Highlights the row of a listed project.
    void highlight(std::string_view name) {
        const auto names = listedNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                driver.selectRow(browse, driver.control(browse, "?LIST"), static_cast<int>(i) + 1);
                return;
            }
        ADD_FAILURE() << "no listed project " << name;
    }
    // The filter button pressed and `text` given in the filter window.
    void filterOn(std::string_view text) {
        press(browse, "?FILTERBTN");
        ui::WindowId w = driver.window("UT:FilterWindow");
        ASSERT_NE(w, 0u);
        driver.type(w, driver.control(w, "?L:FILTER"), text);
        press(w, "?OK");
    }

    ui::WindowId browse = 0;
    int response = -1;
    std::string pickedAtEnd;

private:
    std::int32_t lastId_ = 0;
};

} // namespace vx::procedures::test
