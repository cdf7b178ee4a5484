// VXSTRCT: the string translation engine. It loads the translated (text, translation) pairs
// of a keyed translation file into memory and answers TRANSLATESTRING by an exact lookup;
// texts it cannot translate are collected and added to the file at KILL with a blank
// translation. It also translates windows (window translation), keeps the program's
// message, stop and halt hooks, and turns entries into text controls (CREATETEXT).
//
// Lookups compare a text's first 255 characters exactly: case and leading blanks count,
// trailing blanks do not.
//
// One engine is shared by every thread of a program. It takes no lock: platform threads
// are cooperative (one runs at a time, and a thread yields only while it waits for an
// event), so no two threads are ever inside an engine operation at once. Its own file is
// per thread: LOAD and the export use the calling thread's record buffer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/translation/enginefiles.h"
#include "engine/translation/fieldref.h"
#include "engine/translation/missingtexts.h"
#include "engine/translation/translationtable.h"
#include "platform/rtl/system.h"
#include "platform/rtl/types.h"

namespace vx::ui {
class Report;
class Window;
class UseVariable;
} // namespace vx::ui

namespace vx::engine {

using rtl::BYTE;
using rtl::LONG;
using OptionalText = std::optional<std::string_view>;

// Flags of INIT and SETFLAGS.
enum EngineFlag : BYTE {
    ENGINE_Load = 1,    // load the translation file at INIT
    ENGINE_Export = 2,  // collect untranslated texts and add them to the file at KILL
    ENGINE_HotKeys = 4, // take hot keys apart before a lookup (typed engine)
};

// Hook selectors of SETHOOKS and UNSETHOOKS: 0 all three.
enum HookSelector : BYTE { HOOK_All = 0, HOOK_Message = 1, HOOK_Stop = 2, HOOK_Halt = 3 };

// A file an engine is bound to: a caller's file and view, or the engine's own file of the
// calling thread; its fields by index in the record.
struct FileBinding {
    FileAndView (*own)() = nullptr;
    data::File* file = nullptr;
    data::View* view = nullptr;
    std::size_t source = 0;
    std::size_t replacement = 0;
    // Typed engines: lookup hot key, replacement hot key and entry type.
    std::size_t luHotKey = 0;
    std::size_t repHotKey = 0;
    std::size_t type = 0;

    bool bound() const { return own != nullptr || file != nullptr; }
    FileAndView resolve() const { return own ? own() : FileAndView{file, view}; }
};

// Control type and the properties window translation translates for it, ascending.
struct ControlProperties {
    LONG TYPE = 0;
    std::vector<LONG> PROPQ;
};

class VXSTRCT {
public:
    VXSTRCT() = default;
    virtual ~VXSTRCT() = default;
    VXSTRCT(const VXSTRCT&) = delete;
    VXSTRCT& operator=(const VXSTRCT&) = delete;

    // Virtual operations, in slot order.
    virtual void FREE();
    virtual void INIT();
    virtual void LOADTEXTPROPQ(std::string_view table);
    virtual void SETFLAGS(BYTE flags);
    // Opens (creating when missing) and logs the outcome; 0 opened, 1 failed.
    virtual BYTE OPEN(data::File* file);
    virtual void SETFILE(data::View& view, data::File& file, TextFieldRef source,
                         TextFieldRef replacement, OptionalText owner = std::nullopt,
                         OptionalText path = std::nullopt);
    virtual void SETDEFAULTPATH();
    virtual void LOAD();
    // Adds or replaces a pair; 0 added, 1 not (blank translation, no table).
    virtual BYTE ADDTRANSLATION(std::string_view text, std::string_view translation);
    virtual BYTE ADDREPLACEMENTQ(std::string_view source, std::string_view translation);
    virtual void EXPORTTOFILE();
    virtual void EXPORTTOFILE(const MissingTexts& queue);
    // Fills the export record from one entry of the queue being exported.
    virtual void ASSIGNEXPORTRECORD(data::File& file, const MissingText& entry);
    virtual void TRANSLATE(ui::Window& window);
    virtual std::string TRANSLATETITLE(ui::Window& window);
    virtual std::string TRANSLATESTRING(std::string_view text);
    virtual BYTE ISPICTURE(std::string_view text);
    virtual std::string TRANSLATEPICTURE(std::string_view picture);
    virtual void TRANSLATECONTROL(ui::Window& window, LONG control);
    virtual void TRANSLATECONTROLS(ui::Window& window, LONG first, LONG last);
    virtual std::string TRANSLATEFORMAT(std::string_view format);
    virtual std::string TRANSLATEHEADER(std::string_view header);
    virtual std::string TRANSLATEFMTPICTURE(std::string_view picture);
    virtual void TRANSLATEPROPERTY(ui::Window& window, LONG control, LONG property);
    virtual void TRANSLATEPROPERTIES(ui::Window& window, LONG control);
    // The translation of `text` with the placeholders %1 to %4 filled in.
    virtual std::string MERGE(std::string_view text, OptionalText value1 = std::nullopt,
                              OptionalText value2 = std::nullopt,
                              OptionalText value3 = std::nullopt,
                              OptionalText value4 = std::nullopt);
    virtual void BUILD();

    // Binds to the engine's own string file (flags 0: an empty engine that translates
    // nothing and records nothing).
    void INIT(BYTE flags, OptionalText path = std::nullopt, OptionalText owner = std::nullopt);
    // Binds to a caller's file.
    void INIT(data::View& view, data::File& file, TextFieldRef source, TextFieldRef replacement,
              BYTE flags, OptionalText owner = std::nullopt, OptionalText path = std::nullopt);
    // Restores the hooks this engine installed, exports what was collected, frees the tables.
    void KILL();
    // Rebinds the path and/or owner (only those given).
    void SETFILE(OptionalText path, OptionalText owner = std::nullopt);
    void SETEXPORTFILE(OptionalText path, OptionalText owner = std::nullopt);
    void SETEXPORTFILE(data::File& file, TextFieldRef source);
    void LOADCONTROLSQ(std::string_view table);
    // Translates a report before it prints (stringengine_report.cpp): its literal texts as
    // the texts of string controls, and the pictures its values print through as the
    // pictures of variable strings (string pictures stay as they are).
    void TRANSLATEREPORT(ui::Report& report);
    // Replaces an entry of the current window that edits a string by a text control bound
    // to the same variable.
    void CREATETEXT(LONG control, std::shared_ptr<ui::UseVariable> variable);

    // Hooks.
    void INITHOOKS(rtl::MessageHook message, rtl::StopHook stop, rtl::HaltHook halt);
    void SETHOOKS(BYTE selector);
    void UNSETHOOKS(BYTE selector);
    // Translating variants: the texts go through TRANSLATESTRING.
    LONG TMESSAGE(std::string_view text, OptionalText caption = std::nullopt,
                  OptionalText icon = std::nullopt, OptionalText buttons = std::nullopt,
                  LONG defaultButton = 0, LONG style = 0);
    void TSTOP(OptionalText text = std::nullopt);
    void THALT(LONG code, OptionalText text = std::nullopt);
    // Plain variants: the texts are shown as they are.
    LONG MESSAGE(std::string_view text, OptionalText caption = std::nullopt,
                 OptionalText icon = std::nullopt, OptionalText buttons = std::nullopt,
                 LONG defaultButton = 0, LONG style = 0);
    void STOP(OptionalText text = std::nullopt);
    void HALT(LONG code, OptionalText text = std::nullopt);

    // Fields.
    BYTE LASTERRORCODE = 0; // declared; nothing writes it
    BYTE EXPORTFLAG = 0;
    BYTE LOADFLAG = 0;
    FileBinding FILE;       // the translation file
    FileBinding EXPORTFILE; // receives untranslated texts (normally FILE itself)
    std::optional<std::string> OWNER;
    std::optional<std::string> FULLPATH;
    std::optional<std::string> EXPORTFULLPATH; // none: FULLPATH
    std::optional<std::string> EXPORTOWNER;
    BYTE INITIALIZED = 0;
    std::unique_ptr<std::vector<ControlProperties>> CONTROLSQ;
    std::unique_ptr<TranslationTable> REPLACEMENTQ;
    std::unique_ptr<MissingTexts> NOTFOUNDQ;
    rtl::MessageHook MESSAGEHOOK = nullptr;
    rtl::StopHook STOPHOOK = nullptr;
    rtl::HaltHook HALTHOOK = nullptr;
    rtl::MessageHook DEFAULTMESSAGEHOOK = nullptr;
    rtl::StopHook DEFAULTSTOPHOOK = nullptr;
    rtl::HaltHook DEFAULTHALTHOOK = nullptr;
    BYTE SAVED = 0; // declared; nothing reads or writes it
    BYTE CREATETEXTOFF = 0;
    std::unique_ptr<std::vector<LONG>> TEXTPROPQ;

protected:
    // A text of a report printed by a control of `controlType` (CREATE_...): the string
    // engine knows no entry types and looks every text up alike.
    virtual std::string translateReportText(std::string_view text, LONG controlType);
    // KILL's first step: puts back the run-time's hooks in the slots this engine filled.
    void restoreInstalledHooks();
    // The properties of a control type, or null.
    const ControlProperties* controlProperties(LONG type) const;
    // Copies FULLPATH and OWNER into the name and owner variables of the engine's own file;
    // false (and logged as a failed open) when one is longer than its variable.
    bool setOwnFileName(rtl::String<kFileNameWidth>& name, rtl::String<kOwnerWidth>* owner,
                        const std::optional<std::string>& path,
                        const std::optional<std::string>& ownerText);
    // Reads every record of the file whose translation is not blank through its view,
    // handing each to `add` in the record buffer. A read that ends before the end of the
    // file (a damaged file) is remembered: the export never writes into that file.
    void readTranslatedRecords(const FileAndView& f, std::size_t replacement,
                               const std::function<void(data::File&)>& add);
    // Sizes the table for every record of the open file before LOAD reads them.
    static void reserveFor(TranslationTable& table, data::File& file);
    // BUILD of one file: full key rebuild.
    static void rebuildKeys(data::File& file);

    // The slots this engine's SETHOOKS filled (bit per selector).
    BYTE installedHooks_ = 0;
    // The file the last LOAD found damaged and its open-log outcome; empty when none.
    std::string damagedFile_;
    std::string damagedOutcome_;
};

// Takes an engine's hook off one slot (HOOK_Message, HOOK_Stop or HOOK_Halt) for a scope and
// puts it back however the scope ends: a statement inside does not pass through the hook (a
// text its caller translated already is not looked up again). An engine holding no procedure
// for the slot puts back what the slot held, so that it never strips the program's own hook.
class HookOff {
public:
    HookOff(VXSTRCT& engine, BYTE selector);
    ~HookOff();
    HookOff(const HookOff&) = delete;
    HookOff& operator=(const HookOff&) = delete;

private:
    bool ownProcedure() const;

    VXSTRCT& engine_;
    BYTE selector_;
    rtl::MessageHook message_ = nullptr;
    rtl::StopHook stop_ = nullptr;
    rtl::HaltHook halt_ = nullptr;
};

// The open log: every open of a translation or export file leaves its outcome here. It lives
// in the working folder, never in the folder the program was started from (which may be a
// shared one where anybody could put a link under its name).
void logFileOpen(std::string_view outcome);
inline constexpr std::string_view kOpenLogName = "QZVXErr.LOG";
std::string openLogPath();

} // namespace vx::engine
