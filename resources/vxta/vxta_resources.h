// The windows of the Translation Assistant, one resource module per source module.
#pragma once

namespace vxta {

// Registers every window of the program (resource modules "vxta", "vxta003", ...).
void registerVxtaResources();

void registerVxta();    // the progress window
void registerVxta003(); // the main frame
void registerVxta004(); // UpdateDictFile
void registerVxta005(); // EditDictFile
void registerVxta008(); // About
void registerVxta012(); // SetLanguageCode
void registerVxta013(); // SyncDifferencesWindow
void registerVxta014(); // EditLangFile
void registerVxta015(); // AutoEdit
void registerVxta016(); // ChangeLangEntry
void registerVxta020(); // UT:Setup
void registerVxta028(); // UT:FilterWindow

} // namespace vxta
