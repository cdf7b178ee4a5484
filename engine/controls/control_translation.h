// VXCTLCT: translation per control. A control file (control_file.h) holds, per language,
// procedure, user and control, values for single properties of a control: its text, its
// position and width, the headers, pictures and widths of list columns, the window title.
// When a window is translated a value of the control file wins over the string engine's
// text translation, and the current user's values win over the defaults of user 0.
//
// For each window the owner registers its controls (ADDEQUATE, control 0 the window
// itself), calls INITPROCEDURE when it opens, TRANSLATE to apply the values (its source
// values are collected the first time, and written to the control file as user-0 records of
// the source language), RESETPROCEDURE after the user changed language or values, and
// KILLPROCEDURE when it closes. The overrides are loaded per thread and language, so windows
// on different threads keep their own; the registrations and the further languages' engines
// are shared without a lock (threads are cooperative, see stringengine.h).
//
// Positions and widths come from the control file only: they are never handed to the
// string engine, which would record them as texts to translate. The control file's name
// and owner are this object's own, apart from the string engine's file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/controls/control_file.h"
#include "engine/translation/pictureengines.h"

namespace vx::abc {
class ErrorClass;
}

namespace vx::engine {

class VXENVPICCT;
class VXPICCT;

using rtl::ULONG;

// The caller's string file, passed on to the string engine's INIT (file form).
struct VXSTRGT {
    data::View* VIEW = nullptr;
    data::File* FILE = nullptr;
    std::optional<TextFieldRef> SOURCE;
    std::optional<TextFieldRef> REPLACEMENT;
    BYTE FLAGS = 0;
    OptionalText PATH;
    OptionalText OWNER;
};

class VXCTLCT : public VXSTRPICCT {
public:
    // An override of one property: (equate name, property, index) -> value.
    using PropKey = std::tuple<std::string, LONG, LONG>;
    using PropQueue = std::map<PropKey, std::string>;
    struct DefaultEntry {
        LONG FEQ = 0;
        LONG PROPERTY = 0;
        LONG INDEX = 0;
        LONG TYPE = 0;
        std::string SOURCE; // at most 255 characters
    };
    struct LangEntry {
        int THREAD = 0;
        std::string LANGUAGE;
        PropQueue PROPQ;
    };
    struct ProcEntry {
        std::string PROCNAME;
        LONG USED = 0;                       // registrations not yet killed
        std::map<LONG, std::string> EQUATEQ; // control number -> upper-case equate name
        std::map<std::pair<int, std::string>, LangEntry> LANGQ; // by (thread, language)
        std::vector<DefaultEntry> DEFAULTQ; // source values, by (FEQ, PROPERTY, INDEX)
    };
    struct TranEntry {
        std::unique_ptr<VXSTRPICCT> STRC;
        std::unique_ptr<VXENVPICCT> ENVC;
    };

    VXCTLCT();
    ~VXCTLCT() override;

    // Replaced operations of the string engine.
    void TRANSLATE(ui::Window& window) override;
    std::string TRANSLATETITLE(ui::Window& window) override;
    std::string TRANSLATESTRING(std::string_view text) override;
    void TRANSLATEPROPERTY(ui::Window& window, LONG control, LONG property) override;

    // Its own, in slot order.
    virtual void ADDEQUATE(std::string_view equate, LONG control,
                           OptionalText procedure = std::nullopt);
    virtual void ADDTRANSLATION(std::string_view source, std::string_view replacement,
                                std::string_view language);
    using VXSTRCT::ADDTRANSLATION;
    virtual std::string GETPROCNAME(OptionalText procedure = std::nullopt);
    // 0: the current procedure's entry and the thread's language entry are current.
    virtual BYTE GETPROCQ();
    // 1 when the current procedure holds a non-blank override; it is then CURRENTVALUE.
    virtual BYTE GETPROPERTY(LONG control, LONG property, LONG index);
    virtual void LOADDEFAULTQ();
    virtual void LOADPROPQ(std::string_view procedure, OptionalText language = std::nullopt);
    virtual void INITPROCEDURE(OptionalText procedure = std::nullopt,
                               OptionalText language = std::nullopt);
    virtual void INITPROCQ(OptionalText procedure = std::nullopt);
    virtual void KILLPROCEDURE(OptionalText procedure = std::nullopt,
                               OptionalText language = std::nullopt);
    virtual void RESETPROCEDURE(std::string_view procedure, OptionalText language = std::nullopt);
    virtual void SAVEDEFAULTS();
    virtual void SETFULLPATH(std::string_view path);
    virtual void SETLANGUAGE(std::string_view language);
    virtual void SETUSERID(std::string_view user);
    virtual void TRANSLATE(std::string_view language, ui::Window& window);
    virtual std::string TRANSLATEFORMAT(std::string_view format, std::string_view language);
    using VXSTRCT::TRANSLATEFORMAT;
    virtual void TRANSLATEFORMAT(ui::Window& window, LONG control);
    virtual void TRANSLATEFORMAT(std::string_view language, ui::Window& window, LONG control);
    virtual std::string TRANSLATEPICTURE(std::string_view picture, std::string_view language);
    using VXSTRPICCT::TRANSLATEPICTURE;
    virtual void TRANSLATEPROPERTY(std::string_view language, ui::Window& window, LONG control,
                                   LONG property);
    virtual std::string TRANSLATESTRING(std::string_view text, LONG control, LONG property);
    virtual std::string TRANSLATESTRING(std::string_view text, std::string_view language);

    // Full form: the string engine on the caller's string file (or empty), the control file
    // of the caller (or the built-in one), the picture object, the environment flags.
    void INIT(std::string_view language, std::string_view sourceLanguage, abc::ErrorClass* errors,
              const VXSTRGT* strGroup, const VXCTLGT* ctlGroup, VXPICCT& pic, ULONG envFlags);
    // Short form: sets the main language only.
    void INIT(std::string_view language, std::string_view text, VXPICCT& pic, ULONG envFlags);
    using VXSTRCT::INIT;
    void KILL();
    void SETENV(OptionalText language = std::nullopt);
    void RESETPROCEDURE(ui::Window& window, std::string_view procedure,
                        OptionalText language = std::nullopt);
    void ADDTRANSLATOR(std::string_view language, std::string_view file, OptionalText owner,
                       BYTE flags, VXPICCT& pic, ULONG envFlags);

    // The current entries (null when none): the procedure being translated and its
    // language entry of the current thread.
    ProcEntry* currentProc() { return proc_; }
    LangEntry* currentLang() { return lang_; }
    // A procedure's entry (null when none) and its language entry of the calling thread
    // (made when missing), leaving the current entries as they are.
    ProcEntry* procedureEntry(std::string_view procedure);
    LangEntry* languageEntry(ProcEntry& proc, std::string_view language);
    // The control file as bound (built-in or the caller's).
    data::File& controlFile() { return ctlFile_ ? *ctlFile_ : threadControlFile(); }
    data::Key& controlKey();
    // The control record's fields, read and written in the bound file's buffer.
    struct ControlRecord {
        std::string language, procedure, equate, replacement;
        LONG user = 0, property = 0, index = 0;
    };
    ControlRecord readControlRecord();
    void writeControlRecord(const ControlRecord& record);
    // Opens the control file (creating it when missing); 0 opened.
    BYTE openControlFile();

    // Fields.
    abc::ErrorClass* ERRORC = nullptr;
    std::unique_ptr<VXENVPICCT> ENVC;
    std::map<std::string, ProcEntry> PROCQ; // by upper-cased procedure name
    std::map<std::string, TranEntry> TRANQ; // by lower-cased language
    std::string CTLFULLPATH = "VX_Ctl.tps";
    std::string CTLOWNER = " ";
    std::string LANGUAGE;
    std::string SOURCELANGUAGE;
    std::string PROCLANG;
    std::string PROCNAME;
    ULONG USERID = 0;
    ULONG FLAGS = 0;
    BYTE PROCINITIALIZED = 0;
    BYTE AUTOSAVEDEFAULTS = 0;
    std::string CURRENTVALUE; // the override GETPROPERTY found

private:
    ProcEntry* findProc(std::string_view name);
    LangEntry* findLang(ProcEntry& proc, std::string_view language);
    // A list format with the current overrides applied and the rest translated.
    std::string translatedFormat(LONG control, std::string_view format);
    // GETPROPERTY for a picture: in the source language the control file holds the design's
    // own pictures as defaults, which are no translation of them.
    bool pictureOverride(LONG control, LONG property, LONG index);
    void addColumnDefaults(ui::Window& window, LONG control, LONG type);

    ProcEntry* proc_ = nullptr;
    LangEntry* lang_ = nullptr;
    data::File* ctlFile_ = nullptr; // a caller's control file; null: the built-in one
    data::Key* ctlKey_ = nullptr;
    VXCTLGT fields_;
    VXPICCT* pic_ = nullptr;
    ui::Window* translating_ = nullptr; // the window TRANSLATE works on
};

// Lower-cased first three characters of a language code.
std::string languageCode(std::string_view language);

} // namespace vx::engine
