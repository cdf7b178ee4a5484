// vxsmb: the source manager's browse and form windows: projects and their file lists,
// language files, the dictionary, language codes, the label map, the data path and the about
// window. It imports the procedures of vxsmp and vxsmu.
#pragma once

#include "engine/translation/errorclasses.h"
#include "platform/abc/ini_class.h"
#include "procedures/common/export.h"

namespace vxsmb {

// A given error object becomes the library's error object in use, a given INI object its
// INI object in use; null leaves the reference as it is.
VXSM_EXPORT void VXSMB_INIT(vx::engine::QZTYPPICERRORCLASS* errors, vx::abc::IniClass* ini);
// Does nothing: the library's objects go only when it is unloaded.
VXSM_EXPORT void VXSMB_KILL();

// The label map.
VXSM_EXPORT void BrowseLabels();
VXSM_EXPORT void AboutIRF();
VXSM_EXPORT void BrowseLTF();
// The projects.
VXSM_EXPORT void ProB();
VXSM_EXPORT void FileListB();
VXSM_EXPORT void DeleteTaggedFileList();
// The data-path form on the control record: GLOBALREQUEST 1 (insert) or 2 (change, with the
// record in the CTL buffer).
VXSM_EXPORT void CtlF();
VXSM_EXPORT void BrowseDictFile();
// The language codes; with the select request (4) the chosen row is in the CODES buffer.
VXSM_EXPORT void BrowseCODES();

} // namespace vxsmb
