// The language file in memory: LangFileQueue, one entry per entry of the loaded file, kept
// in the order of text then entry type; the filter copy, which holds the whole file while
// the editor shows only a part of LangFileQueue; and LangFileBinding, which says which
// file the queue came from and goes back to.
#pragma once

#include <string_view>

#include "assistant/globals.h"
#include "platform/rtl/queue.h"

namespace vxta {

struct LangFileEntry {
    String<255> LOOKUP;
    LONG ICON = 0; // type number, also the icon the editor's list shows
    String<1> LUHOTKEY;
    String<255> REPLACEMENT;
    String<1> REPHOTKEY;
    String<8> ENTRYTYPE;
    // The editor's list: text with its icon, its hot key, replacement, its hot key.
    static constexpr auto fields() {
        return std::tuple(&LangFileEntry::LOOKUP, &LangFileEntry::ICON, &LangFileEntry::LUHOTKEY,
                          &LangFileEntry::REPLACEMENT, &LangFileEntry::REPHOTKEY);
    }
};
using LangQueue = rtl::Queue<LangFileEntry>;

LangQueue& LangFileQueue();
LangQueue& FilterCopy();
// The current entries: LFQ (LangFileQueue's buffer) and SAV_LFQ (the filter copy's).
inline LangFileEntry& LFQ() {
    return LangFileQueue().buffer;
}
inline LangFileEntry& SAV_LFQ() {
    return FilterCopy().buffer;
}

// Orders: by text then entry type (the queue's own order and its key), and by replacement
// then entry type (the editor's second tab).
const LangQueue::Order& byLookup();
const LangQueue::Order& byReplacement();

// Which file is loaded.
enum LangFileKind : BYTE { KIND_None = 0, KIND_String = 1, KIND_Type = 2 };
struct LangFileBindingGroup {
    LangFileKind kind = KIND_None;
};
LangFileBindingGroup& LangFileBinding();
// The bound file's name (G_TYPFILE or G_STRFILE), blank when none is bound.
std::string boundFileName();
// Binds the type file (G_TYPFILE) or the string file (G_STRFILE) to the queue.
void bindLangFile(LangFileKind kind);
// No file loaded: the queue freed, no file bound or named, the language-file flags clear.
void forgetLangFile();

// Type numbers of the queue (the program's own, not the engine's).
enum LangIcon : LONG {
    ICON_String = 1,
    ICON_Menu = 2,
    ICON_MenuItem = 3,
    ICON_Message = 4,
    ICON_Text = 5,
    ICON_ToolTip = 6,
    ICON_WinTitle = 7,
    ICON_LBoxFmt = 8,
    ICON_HelpItem = 9,
    ICON_Unknown = 10,
    ICON_Picture = 11,
};
// The type number of an entry-type name (clipped, upper case, whole word); 0 when the
// name is not one of the ten.
LONG iconOfEntryType(std::string_view entryType);
// The icon file of a type number ("~STR.ICO"), blank when none.
const char* iconFileOf(LONG icon);
// The icon file of an entry-type name, compared without regard to case; "~QUEST.ICO" for
// any other.
const char* iconFileOfEntryType(std::string_view entryType);

// Copies the current LangFileQueue entry's replacement and its hot key into the filter
// copy's entry with the same text and type, if there is one.
void UpdateFilterCopy();
// Writes the bound file's name and kind to LastFile and LastType when a file is loaded.
void SaveLastFile();

} // namespace vxta
