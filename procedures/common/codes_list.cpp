// The list of language codes.
#include "procedures/common/codes_list.h"

#include "suitedata/vxsmf.h"

namespace vx::procedures {

CodesList::CodesList(ProcedureLibrary& library, ui::Window& window, std::string_view procedure,
                     UpdateProcedure form)
    : ProcedureBrowseOf(library, window, procedure, vxsmf::RELATE_CODES, form) {}

void CodesList::SetUpBrowse() {
    auto& codes = vxsmf::CODES();
    browse.AddSortOrder(codes.key(suitedata::COD_KCODE));
    codeLocator().Init(codes.fieldIndex("COD:COD").value());
    browse.AddLocator(codeLocator());
    browse.AddField(codes.rec.COD, queue_.buffer.code);
    browse.AddField(codes.rec.DESCRIPTIONS, queue_.buffer.descriptions);
    browse.AddField(codes.rec.CODID, queue_.buffer.id);
}

} // namespace vx::procedures
