// LangFileQueue, its filter copy and binding, the type numbers and UpdateFilterCopy.
#include "assistant/langfile_queue.h"

#include <array>
#include <utility>

#include "assistant/settings.h"

namespace vxta {

LangQueue& LangFileQueue() {
    static LangQueue q;
    return q;
}

LangQueue& FilterCopy() {
    static LangQueue q;
    return q;
}

const LangQueue::Order& byLookup() {
    static const LangQueue::Order o{rtl::ascending(&LangFileEntry::LOOKUP),
                                    rtl::ascending(&LangFileEntry::ENTRYTYPE)};
    return o;
}

const LangQueue::Order& byReplacement() {
    static const LangQueue::Order o{rtl::ascending(&LangFileEntry::REPLACEMENT),
                                    rtl::ascending(&LangFileEntry::ENTRYTYPE)};
    return o;
}

LangFileBindingGroup& LangFileBinding() {
    static LangFileBindingGroup b;
    return b;
}

std::string boundFileName() {
    switch (LangFileBinding().kind) {
    case KIND_Type:
        return std::string(G_TYPFILE.clip());
    case KIND_String:
        return std::string(G_STRFILE.clip());
    default:
        return {};
    }
}

void bindLangFile(LangFileKind kind) {
    LangFileBinding().kind = kind;
}

void forgetLangFile() {
    LangFileQueue().FREE();
    G_TYPFILE.clear();
    G_STRFILE.clear();
    bindLangFile(KIND_None);
    G_LANGLOADED = G_LANGEDITING = G_LANGCHANGED = 0;
}

namespace {

struct TypeName {
    std::string_view upper;
    LONG icon;
    const char* file;
    std::string_view name; // as the form compares it
};
constexpr std::array<TypeName, 10> kTypes{{
    {"WINTITLE", ICON_WinTitle, "~WINTITLE.ICO", "WinTitle"},
    {"HELPITEM", ICON_HelpItem, "~HELPITEM.ICO", "HelpItem"},
    {"MESSAGE", ICON_Message, "~MESSAGE.ICO", "Message"},
    {"TOOLTIP", ICON_ToolTip, "~TIP.ICO", "ToolTip"},
    {"TEXT", ICON_Text, "~TEXT.ICO", "Text"},
    {"LBOXFMT", ICON_LBoxFmt, "~LBOXFMT.ICO", "LBoxFmt"},
    {"MENUITEM", ICON_MenuItem, "~MENUITEM.ICO", "MenuItem"},
    {"MENU", ICON_Menu, "~MENU.ICO", "Menu"},
    {"STRING", ICON_String, "~STR.ICO", "String"},
    {"PICTURE", ICON_Picture, "~PIC.ICO", "Picture"},
}};

} // namespace

LONG iconOfEntryType(std::string_view entryType) {
    std::string upper = rtl::UPPER(rtl::clipped(entryType));
    for (const auto& t : kTypes)
        if (upper == t.upper) return t.icon;
    return 0;
}

const char* iconFileOf(LONG icon) {
    if (icon == ICON_Unknown) return "~QUEST.ICO";
    for (const auto& t : kTypes)
        if (t.icon == icon) return t.file;
    return "";
}

const char* iconFileOfEntryType(std::string_view entryType) {
    LONG icon = iconOfEntryType(entryType);
    return icon ? iconFileOf(icon) : "~QUEST.ICO";
}

void UpdateFilterCopy() {
    LangQueue& copy = FilterCopy();
    LangFileEntry& entry = LFQ();
    copy.buffer.LOOKUP = entry.LOOKUP;
    copy.buffer.ENTRYTYPE = entry.ENTRYTYPE;
    copy.GET(byLookup());
    if (rtl::ERRORCODE() != 0) return;
    copy.buffer.REPLACEMENT = entry.REPLACEMENT;
    copy.buffer.REPHOTKEY = entry.REPHOTKEY;
    copy.PUT();
}

void SaveLastFile() {
    if (!G_LANGLOADED) return;
    INIMgr.Update(kSetupSection, "LastFile", boundFileName());
    INIMgr.Update(kSetupSection, "LastType", std::to_string(LangFileBinding().kind));
}

} // namespace vxta
