// VXTYPCT: the typed translation engine. It translates by text and entry type, so that one
// text can be translated differently as a window title, a menu item or a tool tip. For the
// entry types that carry a hot key it takes the "&" marker out of a text before the lookup
// and puts it back into the translation at the translation's own hot-key letter.
// Untranslated texts are collected per entry type and added to the language file at KILL.
//
// As with the string engine, one object is shared by every thread without a lock of its
// own: platform threads are cooperative, so no two run an operation at once.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/translation/stringengine.h"

namespace vx::engine {

// Entry types of language files.
enum EntryType : BYTE {
    TYPE_String = 1,
    TYPE_Text = 2,
    TYPE_Message = 3,
    TYPE_ToolTip = 4,
    TYPE_Menu = 5,
    TYPE_MenuItem = 6,
    TYPE_WinTitle = 7,
    TYPE_HelpItem = 8,
    TYPE_LBoxFmt = 9,
    TYPE_Picture = 10,
};

struct EntryTypeRow {
    std::string ENTRYTYPE; // 8 characters, blank-padded
    BYTE TYPE = 0;
    BYTE HOTKEY = 0; // 1: the type's texts carry a hot key
};

// Control type, or property, to an entry type.
struct TypeMapRow {
    LONG KEY = 0;
    BYTE TYPE = 0;
};

class VXTYPCT : public VXSTRCT {
public:
    using VXSTRCT::EXPORTTOFILE;
    using VXSTRCT::INIT;
    using VXSTRCT::SETEXPORTFILE;
    using VXSTRCT::SETFILE;
    using VXSTRCT::TRANSLATESTRING;

    // Overrides, in slot order.
    void FREE() override;
    void INIT() override;
    void SETFLAGS(BYTE flags) override;
    void SETDEFAULTPATH() override;
    void LOAD() override;
    // A type-1 entry without hot keys.
    BYTE ADDTRANSLATION(std::string_view text, std::string_view replacement) override;
    void EXPORTTOFILE() override;
    void ASSIGNEXPORTRECORD(data::File& file, const MissingText& entry) override;
    std::string TRANSLATETITLE(ui::Window& window) override;
    std::string TRANSLATESTRING(std::string_view text) override; // type 1
    BYTE ISPICTURE(std::string_view text) override;
    std::string TRANSLATEPICTURE(std::string_view picture) override;
    std::string TRANSLATEHEADER(std::string_view header) override;
    std::string TRANSLATEFMTPICTURE(std::string_view picture) override;
    void TRANSLATEPROPERTY(ui::Window& window, LONG control, LONG property) override;

    // Appended virtual operations.
    virtual void LOADTEXTTYPEQ(std::string_view table);
    virtual void LOADPROPTYPEQ(std::string_view table);
    virtual void LOADTYPEQ(std::string_view table);
    virtual std::string TRANSLATESTRING(std::string_view text, BYTE type);
    // Takes the hot key out of `text`: 1 found, 0 none.
    virtual BYTE GETHOTKEY(std::string& text, std::string& hotKey);
    // Puts the marker back before the hot key: 0 marked, 1 not.
    virtual BYTE ADDHOTKEY(std::string& text, std::string_view hotKey);
    virtual void ASSERTS();

    // Binds to the engine's own type file (it never uses an owner).
    void INIT(BYTE flags, OptionalText path = std::nullopt, OptionalText owner = std::nullopt);
    // Binds to a caller's language file.
    void INIT(data::View& view, data::File& file, TextFieldRef source, TextFieldRef luHotKey,
              TextFieldRef replacement, TextFieldRef repHotKey, TextFieldRef entryType, BYTE flags,
              OptionalText owner = std::nullopt, OptionalText path = std::nullopt);
    void KILL();
    void SETFILE(data::View& view, data::File& file, TextFieldRef source, TextFieldRef luHotKey,
                 TextFieldRef replacement, TextFieldRef repHotKey, TextFieldRef entryType,
                 OptionalText owner = std::nullopt, OptionalText path = std::nullopt);
    void SETEXPORTFILE(data::File& file, TextFieldRef source, TextFieldRef hotKey,
                       TextFieldRef entryType);
    // Entry-type name (8 characters) of a number; unknown numbers give "String".
    std::string GETTYPE(BYTE number);
    // Number of an entry-type name, compared exactly; unknown names give 1.
    BYTE GETTYPE(std::string_view name);
    // The entry type of a control's property (control 0: the window).
    BYTE GETTYPE(ui::Window& window, LONG control, LONG property);
    // Adds a typed entry (LOAD): nothing when the replacement is blank.
    void ADDTRANSLATION(std::string_view typeName, std::string_view text, std::string_view luHotKey,
                        std::string_view replacement, std::string_view repHotKey);
    BYTE ADDREPLQ(std::string_view source, BYTE type, Translation translation);

    // Fields.
    BYTE BYSTRING = 0; // the entry-type table is kept by number
    std::unique_ptr<std::vector<EntryTypeRow>> TYPEQ;
    std::unique_ptr<std::vector<TypeMapRow>> TEXTTYPEQ;
    std::unique_ptr<std::vector<TypeMapRow>> PROPTYPEQ;
    std::unique_ptr<TranslationTable> REPLQ;
    std::unique_ptr<MissingTexts> NFQ;
    BYTE USEHOTKEY = 0;

protected:
    // By the entry type the control type's text has in a window.
    std::string translateReportText(std::string_view text, LONG controlType) override;
    bool carriesHotKey(BYTE type) const { return hotKeyTypes_[type]; }
    // ADDTRANSLATION of an entry type already looked up.
    void addTranslation(BYTE type, std::string_view text, std::string_view luHotKey,
                        std::string_view replacement, std::string_view repHotKey);
    void bindOwnTypeFile(FileBinding& binding) const;

private:
    std::array<bool, 256> hotKeyTypes_{};
    // The text of a lookup without its marker; kept to reuse its storage.
    std::string unmarked_;
};

} // namespace vx::engine
