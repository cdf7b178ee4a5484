// The browse pattern of the program's procedures: the suite's program browse
// (suiteui/program_browse.h) with vxev's context, over one file, with the update form it runs
// for a request. The list is `browse`, of the class the window gives.
#pragma once

#include <functional>
#include <string>

#include "envutil/program_window.h"
#include "suiteui/program_browse.h"

namespace vxev {

template <class Row, class List = vx::abc::BrowseClass>
class ProgramBrowse : public vx::suiteui::ProgramBrowseOf<Row> {
public:
    ProgramBrowse(vx::ui::Window& w, std::string procedure, vx::abc::RelationManager& file,
                  std::function<void()> form)
        : vx::suiteui::ProgramBrowseOf<Row>(programContext(), w, std::move(procedure), &file,
                                            std::move(form), &browse) {}

protected:
    List browse;
};

} // namespace vxev
