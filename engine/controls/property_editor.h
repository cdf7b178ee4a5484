// VXCTLEDITCT: the end user's editor of the control file. Opened over one of the
// application's windows, it lists every translatable property of the window's registered
// controls (the values the control file holds in the chosen language, and the source values
// of the rest), lets the user change values in place, fill them from a dictionary of
// translations, teach the dictionary the values it lacks, store the source values as
// defaults, and at the end writes the changed values under a user code and shows them in the
// window at once. It works through the window's VXCTLCT (control_translation.h).
//
// "_NO REPLACEMENT_" marks a row without a value in the list only: a value the user cleared
// (a blank or "0") is written as a blank replacement, so the application shows the string
// engine's text again. Saving writes every changed row, also those the current choices hide,
// to the procedure and language the editor was opened on, whatever windows opened or closed
// meanwhile; a save that fails says so and keeps the edits.
//
// Editors opened at once on windows of different threads each keep their own rows, choices
// and dictionary: the fields below are those of the editor running now, and each editor takes
// its own back when its thread runs again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/controls/control_translation.h"
#include "platform/rtl/queue.h"

namespace vx::engine {

inline constexpr std::string_view kNoReplacement = "_NO REPLACEMENT_";
inline constexpr std::string_view kNoSource = "_NO SOURCE_";

// The dictionary's record (the suite's dictionary layout).
struct EditorDictRecord {
    rtl::String<3> LANGUAGE;
    rtl::String<255> LOOKUP;
    rtl::String<1> LUHOTKEY;
    rtl::String<255> REPLACEMENT;
    rtl::String<1> REPHOTKEY;
    std::int32_t ADDED = 0; // day number
};
const data::Layout& editorDictLayout();

class VXCTLEDITCT {
public:
    // A row of the editor's list; the fields the list shows come first.
    struct Row {
        rtl::String<40> EQUATENAME;
        std::int32_t ICON = 0; // the row's kind, 1-12
        rtl::String<20> PROPERTYNAME;
        std::int32_t INDEX = 0;
        rtl::String<255> REPLACEMENT;
        std::int32_t FG = 0;
        std::int32_t BG = 0;
        std::int32_t FGS = 0;
        std::int32_t BGS = 0;
        std::int32_t PROPERTY = 0;
        std::int32_t FEQ = 0;
        std::uint8_t CHANGED = 0;
        static constexpr auto fields() {
            return std::tuple(&Row::EQUATENAME, &Row::ICON, &Row::PROPERTYNAME, &Row::INDEX,
                              &Row::REPLACEMENT, &Row::FG, &Row::BG, &Row::FGS, &Row::BGS);
        }
    };
    using RowQueue = rtl::Queue<Row>;

    virtual ~VXCTLEDITCT() = default;

    // Virtual operations, in slot order.
    virtual void ADDTODICTIONARY(std::string_view replacement, std::string_view language);
    virtual void FORMATLIST();
    virtual BYTE GETFILTER();
    virtual void GETFROMDICTIONARY(LONG listControl);
    virtual BYTE GETFROMDICTIONARY(std::string_view language);
    // Takes the hot key out of a text ("&&" is passed whole): 1 when one was taken.
    virtual BYTE GETHOTKEY(std::string& text, std::string& hotKey);
    // Puts "&" before the first character equal to the hot key: 1 when it was put in.
    virtual BYTE PUTHOTKEY(std::string& text, std::string_view hotKey);
    // 0 when the current row's source was prepared as the lookup text.
    virtual BYTE GETLOOKUP();
    virtual std::string TRANSLATEPICTURE(std::string_view picture);

    void INIT(VXCTLCT& ctl);
    void KILL();
    // Binds the dictionary's name and owner (none given: the library's, "VX_Dict.tps" and the
    // dictionaries' owner).
    void SETDICTFILE(std::optional<std::string> path = std::nullopt,
                     std::optional<std::string> owner = std::nullopt);
    void SELECTDICTFILE();
    // 1 when changes were saved.
    BYTE EDITPROPS(ui::Window& window, std::string_view language, ULONG user, ULONG = 0);
    void SYNCDICTFILE(std::string_view language);

    // The row kind and shown name of a property of a control type.
    static std::pair<int, std::string> classify(LONG property, std::string_view value,
                                                LONG controlType);

    VXCTLCT* CTLC = nullptr;
    std::unique_ptr<RowQueue> EDITQ;
    BYTE CHANGED = 0;
    std::string DICTPATH;
    std::string DICTOWNER;
    BYTE DICTOPEN = 0;
    LONG LISTFEQ = 0;
    std::string FILTER;
    BYTE FILTERON = 0;

    // The dictionary record of the calling thread.
    data::RecordFile<EditorDictRecord>& dictionary();

protected:
    // The editor window's state while EDITPROPS runs.
    struct Session;
    void fillRows(ui::Window& window);
    void rebuild(Session& s);
    bool passes(const Session& s, const Row& row) const;
    void refreshButtons(Session& s);
    void showSource(Session& s);
    void beginEdit(Session& s);
    // `toList`: the focus goes back to the list (not when another row's edit follows);
    // `end`: the edit ends (else the value is taken and the edit stays open).
    void acceptEdit(Session& s, bool toList = true, bool end = true);
    void endEdit(Session& s, bool toList = true);
    // False when the changes could not be written (the user was told; the rows keep them).
    bool save(Session& s);
    // Closing: with unsaved changes, the exit question first; false when the editor stays.
    bool mayClose(Session& s);
    void syncFull(Session& s);
    bool openDictionary();
    void closeDictionary();
    const VXCTLCT::DefaultEntry* sourceOf(const Row& row) const;
    // The entries of the procedure being edited (of the calling thread's editor), else the
    // translator's current ones.
    VXCTLCT::ProcEntry* editedProc() const;
    VXCTLCT::LangEntry* editedLang() const;
    // The calling thread's editor takes its state back into the fields (after a wait in
    // which another thread's editor may have run).
    void claim();
    void park(Session& s);
    void unpark(Session& s);

    Session* session_ = nullptr;       // the editor whose state the fields hold
    std::map<int, Session*> sessions_; // the open editors, by thread
    const VXCTLCT::DefaultEntry* currentSource_ = nullptr;
};

} // namespace vx::engine
