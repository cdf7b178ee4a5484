// The Translation Assistant's procedures.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/text.h"
#include "platform/ui/program.h"

namespace vxta {

// The program: its module table and main procedure, started by ui::runProgram.
vx::ui::Program vxtaProgram();
// Runs the frame while G_RESTART is set.
void RunMainFrame();

// Windows.
void StartUp();         // the main frame
void About();           // the About window
void UT_Setup();        // the setup window (own thread)
void SetLanguageCode(); // on the frame's thread
void EditLangFile();    // the language-file editor (own thread)
void ChangeLangEntry(); // the form of the current LangFileQueue entry
void AutoEdit();        // walks the untranslated entries (on the editor's thread)
void PrintDictionary(); // the dictionary listing (the caller's thread)
void PrintLangFile();   // the language-file listing (the caller's thread)
void EditDictFile();    // the dictionary editor (own thread)
void UpdateDictFile();  // the form of one dictionary entry (GLOBALREQUEST, GLOBALRESPONSE)
void SyncDictionary();  // the dictionary against LangFileQueue, on the editor's thread
// The filter text: on OK `field` takes the text cut to `width`; on Cancel it stays.
void UT_FilterWindow(long width, vx::rtl::String<20>& field);

// The language file (langfile_io.cpp).
void OpenLangFile();
// Fills LangFileQueue from the bound file, which is open; false, with the queue empty and
// the read error shown, when the file could not be read to its end.
bool ReadLangFile();
// Tells the user that the language file `name` could not be opened: as not a language file
// when it is `wrongKind` (a file of another kind), else by the error's own text (a damaged
// file says what is damaged).
void ReportLangFileOpenError(bool wrongKind, const std::string& errorText, const std::string& name);
// Replaces the bound file's contents with LangFileQueue; true when written (or when there
// was nothing to write), false after a failure that was shown (the file is as it was and
// G_LANGCHANGED stays set).
bool WriteLangFile();
// Adds the TRANSLATESTRING literals of a source file the user picks (frame thread).
void ImportSourceStrings();

// Has the frame enable its commands by the program's state now, not at its next timer event:
// for a window on a thread of its own whose closing changes that state.
void FrameFollowsState();

// The translated fixed part of a message followed by its variable part, shown through the
// engine's own MESSAGE so the whole (a path, a count) is not looked up as a new text.
long messageWithValue(std::string_view fixedText, std::string_view value, std::string_view caption,
                      std::string_view icon = {}, std::string_view buttons = {},
                      long defaultButton = 0);

} // namespace vxta
