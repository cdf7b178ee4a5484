// QZLOOKUPCT: turns an entry of a form into a look-up field over a keyed file. As the user
// types, the entry is completed from the first record whose key begins with the typed text
// and the completed part is shown selected; Up and Down step through the file; the look-up
// button, Alt+Down or a double-click open the selection (CALLLOOKUP, which a derived class
// gives its select procedure). In system-id mode the form keeps a record's id while the
// entry shows the record's name. The pairs of fields copied between the look-up record and
// the form are held by a LUPAIRSCT.
//
// The look-up is a window component: its window manager passes it every event.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lookup/lupairs.h"
#include "platform/abc/file_manager.h"
#include "platform/abc/window_component.h"
#include "platform/abc/window_manager.h"
#include "platform/data/file.h"
#include "platform/data/view.h"
#include "platform/rtl/types.h"
#include "platform/ui/usevariable.h"

namespace vx::engine {

// Option bits of FLAGS.
enum LookupFlag : rtl::ULONG {
    LOOKUP_FreeEntry = 0x1,
    LOOKUP_PopupOnError = 0x2,
    LOOKUP_Sound0 = 0x10,
    LOOKUP_Sound16 = 0x20,
    LOOKUP_Sound32 = 0x40,
    LOOKUP_Sound48 = 0x80,
    LOOKUP_Sound64 = 0x100,
    LOOKUP_PositionByValue = 0x200,
    LOOKUP_EmptyOnInsert = 0x800,
    LOOKUP_ResetOnAccepted = 0x1000,
    LOOKUP_ResetAfterKey = 0x2000,
    LOOKUP_DisplayEditOnly = 0x4000,
    LOOKUP_ButtonMode = 0x8000,
};

inline constexpr int kAltDownKey = 1064;

// Where the sound of a failed match goes (the message sound number); none by default.
void setLookupSound(std::function<void(rtl::USHORT)> sound);

// The id fields and key of system-id mode: all three given, or none.
struct LookupSystemId {
    std::shared_ptr<ui::UseVariable> lookupId;
    std::shared_ptr<ui::UseVariable> formId;
    data::Key* key = nullptr;
};

class QZLOOKUPCT : public abc::WindowComponent {
public:
    using Field = std::shared_ptr<ui::UseVariable>;

    using SystemId = LookupSystemId;

    QZLOOKUPCT() = default;
    ~QZLOOKUPCT() override = default;
    QZLOOKUPCT(const QZLOOKUPCT&) = delete;
    QZLOOKUPCT& operator=(const QZLOOKUPCT&) = delete;

    void INIT(abc::WindowManager& wm, Field screenField, Field lookupField, data::View& view,
              abc::FileManager& manager, data::Key& key, SystemId ids = {},
              std::optional<std::string_view> filter = std::nullopt,
              std::optional<rtl::ULONG> flags = std::nullopt, rtl::LONG button = 0,
              rtl::LONG entry = 0);
    void KILL();
    // A display pair: with a second field, (field, second); else the field and a copy of its
    // present value.
    void ADDDISPLAY(Field field, Field second, rtl::BYTE editOnly);

    // The window-component face.
    void Kill() override { KILL(); }
    void Reset(bool force) override { RESET(force ? 1 : 0); }
    bool ResetRequired() override {
        RESET(0);
        return false;
    }
    void SetAlerts() override { SETALERTS(); }
    int TakeEvent() override {
        TAKEEVENT();
        return 0;
    }
    void Update() override {}
    void UpdateWindow() override {}

    // Virtual operations, in slot order.
    virtual void SETALERTS();
    virtual void TAKEEVENT();
    virtual void TAKEBTNFIELDEVENT();
    virtual void SETFLAGS(rtl::ULONG flags);
    virtual void OPEN();
    virtual void TAKEFIELDEVENT();
    // 1: the key is handled and nothing more is done for it.
    virtual rtl::BYTE TAKEKEY();
    virtual rtl::BYTE TAKEACCEPTED();
    virtual void TAKEBTNACCEPTED();
    // 1 when the user chose a record (then the look-up file's buffer holds it).
    virtual rtl::BYTE CALLLOOKUP();
    virtual void BEFORELOOKUP() {}
    virtual void AFTERLOOKUP() {}
    // 0: the look-up record to the form; 1: both sides cleared.
    virtual void ASSIGNRECORD(rtl::BYTE mode);
    virtual void PRIMERECORD();
    virtual void RESET(rtl::BYTE force);
    virtual void SETFILTER(std::string_view filter);
    virtual void TAKEDOWNKEY();
    virtual void TAKEUPKEY();
    virtual void TAKEENTRYERROR();
    virtual void TAKEMOUSELEFT() {}
    virtual void TAKEMOUSELEFT2() {}
    virtual void SETSELECTS();
    virtual void SETFILE();
    virtual void AFTERCURRENT();
    virtual void BEFORECURRENT();
    virtual void TAKECHARACTER();
    virtual std::string LOOKUPVERSION() { return "5.5 001"; }
    virtual void SELECT(rtl::LONG control, rtl::LONG start, rtl::LONG end);

    // Fields.
    rtl::LONG FEQ = 0;
    rtl::LONG BUTTONFEQ = 0;
    Field SCREENFIELD;
    Field LOOKUPFIELD;
    data::View* LOOKUPVIEW = nullptr;
    std::string LOOKUPFILTER;
    abc::FileManager* LOOKUPMGR = nullptr;
    data::Key* LOOKUPKEY = nullptr;
    abc::WindowManager* WM = nullptr;
    std::unique_ptr<LUPAIRSCT> PC;
    data::Key* IDKEY = nullptr;
    rtl::BYTE HASFOCUS = 0;
    rtl::USHORT BEEPCHOICE = 0;
    rtl::BYTE ISBEEP = 0;
    rtl::BYTE INITIALIZED = 0;
    rtl::BYTE POPUPONERROR = 0;
    rtl::BYTE FILEISSET = 0;
    rtl::ULONG FLAGS = 0;
    std::string TENTRY;
    rtl::BYTE ISREQUIRED = 0;
    rtl::BYTE ISERROR = 0;
    rtl::BYTE STUFFSYSID = 0;
    rtl::LONG CURSORPOS = 0;
    std::string LOCATOR;
    rtl::BYTE MIDWORD = 0;
    rtl::BYTE ATEND = 0;
    long long FILEPOSITION = 0;
    std::string SAVNAMETOFIND;
    rtl::LONG SPACES = 0;

protected:
    bool buttonMode() const { return (FLAGS & LOOKUP_ButtonMode) != 0; }
    bool inserting() const { return WM && WM->Request == abc::InsertRecord; }
    std::string lookupValue() const;
    std::string entryText() const;
    void showValue(std::string_view value);
    void sound();
    // The first record of the key order at or after `value`; false when there is none.
    bool readFrom(std::string_view value);
    // Fetches the look-up record by its id; false when there is none.
    bool fetchById();
    // The filter over the record in the buffer: 1 passes, 0 fails, -1 an expression error.
    int evaluateFilter() const;
};

} // namespace vx::engine
