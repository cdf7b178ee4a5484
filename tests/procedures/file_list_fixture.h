// Projects and their file lists for the file-list windows' tests: two projects, so that what
// one project's commands do can be seen to leave the other's rows alone.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/ui/properties.h"
#include "source_manager_fixture.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures::test {

class FileListTest : public SourceManagerTest {
protected:
    struct StoredRow {
        std::int32_t project = 0;
        std::string name;
        std::uint8_t tag = 0;
        std::uint8_t source = 0;
    };

    FileListTest() {
        using namespace vxsmf;
        data::CREATE(PROJECTS());
        data::CREATE(FILELIST());
        addProject(1, "First", (work / "first.ltf").string());
        addProject(2, "Second", (work / "second.ltf").string());
    }
    void addProject(std::int32_t id, std::string_view name, std::string_view languageFile) {
        auto& f = vxsmf::PROJECTS();
        data::OPEN(f, 0x42);
        f.CLEAR();
        f.rec.PROID = id;
        f.rec.PROJECT = name;
        f.rec.RESOURCEFILENAME = languageFile;
        data::ADD(f);
        data::CLOSE(f);
    }
    void addFiles(std::int32_t project, const std::vector<std::string>& names,
                  const std::vector<std::string>& tagged = {}) {
        auto& f = vxsmf::FILELIST();
        data::OPEN(f, 0x42);
        data::STREAM(f);
        for (const auto& name : names) {
            f.CLEAR();
            f.rec.PROID = project;
            f.rec.FILENAME = name;
            f.rec.DESCRIPTION = "about " + name;
            f.rec.TAG = std::find(tagged.begin(), tagged.end(), name) != tagged.end() ? 1 : 0;
            f.rec.SOURCEFILE = 1;
            data::ADD(f);
        }
        data::FLUSH(f);
        data::CLOSE(f);
    }
    std::vector<StoredRow> stored() {
        std::vector<StoredRow> out;
        auto& f = vxsmf::FILELIST();
        data::OPEN(f, 0x40);
        data::SET(f.key(suitedata::FIL_KFILEIDNAME));
        for (;;) {
            data::NEXT(f);
            if (rtl::ERRORCODE()) break;
            out.push_back(
                {f.rec.PROID, std::string(f.rec.FILENAME.clip()), f.rec.TAG, f.rec.SOURCEFILE});
        }
        data::CLOSE(f);
        return out;
    }
    // The tagged names of a project, in key order.
    std::vector<std::string> tagged(std::int32_t project) {
        std::vector<std::string> out;
        for (const auto& row : stored())
            if (row.project == project && row.tag) out.push_back(row.name);
        return out;
    }
    std::vector<std::string> names(std::int32_t project) {
        std::vector<std::string> out;
        for (const auto& row : stored())
            if (row.project == project) out.push_back(row.name);
        return out;
    }

    // Runs `procedure` with project `id` in the thread's PROJECTS buffer, as the project
    // browse calls it.
    void startFor(std::int32_t id, void (*procedure)()) {
        start([id, procedure] {
            auto& f = vxsmf::PROJECTS();
            data::OPEN(f, 0x42);
            f.rec.PROID = id;
            data::GET(f, f.key(suitedata::PRO_KPROID));
            data::CLOSE(f);
            procedure();
        });
    }

    // The list's highlighted row and what it shows.
    std::size_t highlightedRow(ui::WindowId w, std::string_view list = "?LIST") {
        return static_cast<std::size_t>(std::stoll("0" + property(w, list, ui::PROP_Selected)));
    }
    std::vector<std::string> shownRow(ui::WindowId w, std::size_t row,
                                      std::string_view list = "?LIST") {
        const int c = driver.control(w, list);
        const auto rows = driver.rows(w, c);
        // A list its program pages shows its whole queue, from the row of the whole list
        // that its first row is; another long list a page of its queue from firstRow().
        const bool paged = std::stoll("0" + property(w, list, ui::PROP_ListTotal)) > 0;
        const std::size_t first = paged ? 1 : driver.firstRow(w, c);
        if (row < first || row - first >= rows.size()) return {};
        return rows[row - first];
    }
};

} // namespace vx::procedures::test
