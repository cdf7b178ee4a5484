// vxsmp: the source manager's processes: copying and converting language files, the project
// run over a file list, the picture translation, the translation file wizard and the select
// list of language codes. It imports the utility procedures of vxsmu.
#pragma once

#include <optional>
#include <string_view>

#include "engine/translation/errorclasses.h"
#include "platform/abc/ini_class.h"
#include "platform/rtl/types.h"
#include "procedures/common/export.h"

namespace vxsmp {

using vx::rtl::BYTE;

// A given error object becomes the library's error object in use, a given INI object its
// INI object in use; null leaves the reference as it is.
VXSM_EXPORT void VXSMP_INIT(vx::engine::QZTYPPICERRORCLASS* errors, vx::abc::IniClass* ini);
// Does nothing: the library's objects go only when it is unloaded.
VXSM_EXPORT void VXSMP_KILL();

// A copy of the current project's language file without its replacements, into a file the
// user names.
VXSM_EXPORT void PRO_CopyLangFile();
VXSM_EXPORT void PRO_FileListP();
VXSM_EXPORT void PRO_TranslatePictures();
// The translation file wizard.
VXSM_EXPORT void PRO_Convert();
// A group text file into a language file (1), a string file (2) or another group text file
// (3, translated through the dictionary in `language`, written to `target`).
VXSM_EXPORT void PRO_GrpTo(BYTE to, BYTE trnType, std::optional<std::string_view> language = {},
                           std::optional<std::string_view> target = {});
// The select list of language codes: with the select request the chosen code is in the
// CODES record buffer and the response is 1; Close answers 2.
VXSM_EXPORT void PRO_SelectCodes();
// Mode 1 the language file, 2 the string file, any other: scan only.
VXSM_EXPORT void PRO_ImportSource(BYTE mode);

} // namespace vxsmp
