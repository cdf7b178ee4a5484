// The list of language codes that both BrowseCODES (vxsmb) and PRO:SelectCodes (vxsmp)
// show: CODES in code order, each code with its description, and a locator on the code.
// The two windows differ in their locator and in the form they call; the list is one.
#pragma once

#include <string_view>
#include <tuple>

#include "platform/rtl/text.h"
#include "platform/rtl/types.h"
#include "procedures/common/procedure_browse.h"

namespace vx::procedures {

struct CodeRow {
    rtl::String<3> code;
    rtl::String<25> descriptions;
    rtl::ULONG id = 0;
    static constexpr auto fields() {
        return std::tuple(&CodeRow::code, &CodeRow::descriptions, &CodeRow::id);
    }
};

class CodesList : public ProcedureBrowseOf<CodeRow> {
public:
    // `form`: the update form of Add, Change and Delete, null for none.
    CodesList(ProcedureLibrary& library, ui::Window& window, std::string_view procedure,
              UpdateProcedure form);

protected:
    void SetUpBrowse() override;
    // The locator on the code: the browse's own step locator unless a window gives another.
    virtual abc::LocatorClass& codeLocator() { return locator; }
};

} // namespace vx::procedures
