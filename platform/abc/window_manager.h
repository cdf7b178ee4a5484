// The window manager: one window procedure's window, its event loop and its parts.
//
//     Init   sets up (files, browses, the window opened through Open); not 0 ends the run
//     Ask    the event loop: TakeEvent for each event; 3 leaves the loop, 5 skips the
//            run-time's default action (a close-window event then leaves the window open)
//     Kill   tears down what Init set up
//     Run    Init, Ask when Init gave 0, Kill; answers the response (2 when none was set)
//
// An update form names its file (Primary) and the request: a new record is primed (with
// auto-numbered keys and the PrimeFields hook), a delete is done after the user confirmed it
// without the window ever opening, OK accepts every field in turn and then completes: the
// record is inserted or changed, and when that fails the message is shown and the form stays
// open. A form keeps the last record it wrote as history: the recall key copies the history's
// value into the field that has the focus.
//
// A new record of a file with an auto-numbered key is added as soon as it is primed: its
// number is then the form's alone, and what the form adds under it (rows of a related file)
// belongs to it. Completing the form writes the record over it; a form that ends otherwise
// deletes it through its relation manager, which takes those rows along (the relation's
// rules), so a cancelled insert leaves nothing behind under its number.
//
// A window whose procedure asks for it (KeepPosition) opens where the user last left it and
// with the size the user gave it, read from an INI file; Kill saves them there again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/abc/levels.h"
#include "platform/abc/window_component.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/window.h"

namespace vx::abc {

class ErrorClass;
class IniClass;
class RelationManager;
class TranslatorClass;

// The history of a form: the last record it wrote, kept by the procedure from call to call.
struct HistoryRecord {
    std::string packed;
};

inline constexpr int kRecallKey = ui::CtrlKey | ui::ApostropheKey;

class WindowManager {
public:
    WindowManager() = default;
    virtual ~WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // What the window was asked to do, and its answer.
    int Request = NoRequest;
    int Response = NoResponse;
    int FirstField = 0;
    int OkControl = 0;
    int CancelControl = 0;
    bool Opened = false;
    ErrorClass* Errors = nullptr;
    // An update form's file.
    RelationManager* Primary = nullptr;
    int HistoryKey = kRecallKey;

    virtual int Init();
    virtual void Open();
    // Keeps the window (owned by the procedure) and opens it.
    void Open(ui::Window& window);
    virtual int Ask();
    virtual int Kill();
    virtual int Run();
    // Runs procedure `number` of the window (a browse's update form) with `request`; this
    // window has none and answers cancelled.
    virtual int Run(int number, int request);

    virtual int TakeEvent();
    virtual int TakeAccepted();
    virtual int TakeSelected();
    virtual int TakeNewSelection();
    virtual int TakeCompleted();
    virtual int TakeFieldEvent();
    virtual int TakeWindowEvent();
    virtual int TakeCloseEvent();

    // Controls into their variables; components too (a browse loads its highlighted row).
    virtual void Update();
    // Components refreshed (re-read when `force`), then the window shown again.
    virtual void Reset(bool force = false);
    // Prepares the record for the request (called by a form's Init before its window
    // opens); not 0 ends the form (a delete, done or refused, ends it this way).
    virtual int PrimeUpdate();
    // After a new record was primed: the form's own start values.
    virtual void PrimeFields();
    virtual void SetAlerts();

    void AddItem(WindowComponent& component);
    void AddItem(TranslatorClass& translator);
    // A button that closes the window with this response ("Exit" answers 2).
    void AddItem(int control, int response);
    void RemoveItem(WindowComponent& component);
    TranslatorClass* Translator() const { return translator_; }
    void SetTranslator(TranslatorClass* translator) { translator_ = translator; }

    // The window's position and size kept in `ini` under `section` (blank: the procedure name
    // of Errors, else the window's name): restored as the window opens, saved at Kill when it
    // was opened. Call before Open.
    void KeepPosition(IniClass& ini, std::string_view section = {});

    void AddHistoryFile(HistoryRecord& history) { history_ = &history; }
    void AddHistoryField(int control, std::size_t field);

    // True while OK is accepting every field before the form completes.
    bool AcceptingAll() const { return acceptingAll_; }
    ui::Window& window() const { return *window_; }
    bool hasWindow() const { return window_ != nullptr; }

    // Writes the form's record now, as OK would, and the form goes on (a command that needs
    // the record stored, such as writing a file from it): ended without OK, the form still
    // leaves the file as it found it, an insert's record taken out again and a change put
    // back. Benign when written.
    int WriteRecordForNow();

protected:
    // Writes the form's record for its request (insert or change); Benign when written.
    virtual int WriteRecord();
    // Starts accepting every field; a Completed event follows them.
    void AcceptAll();

private:
    int changeRecord();
    int reserveNumber();
    int completeReserved();
    void releaseReserved();
    void undoChange();
    void recallHistory(int control);
    std::string positionSection() const;

    ui::Window* window_ = nullptr;
    TranslatorClass* translator_ = nullptr;
    std::vector<WindowComponent*> components_;
    std::vector<std::pair<int, int>> responseButtons_;
    HistoryRecord* history_ = nullptr;
    IniClass* ini_ = nullptr;
    std::string iniSection_;
    std::vector<std::pair<int, std::size_t>> historyFields_;
    std::string original_;       // a changed record as it was read, to see another user's change
    long long position_ = 0;     // the record changed, or the one added for an insert
    bool reserved_ = false;      // an insert's record is in the file, not yet completed
    std::string reservedRecord_; // that record as it was added
    std::optional<std::string> unchanged_; // a changed record as the form found it, while
                                           // the form wrote it before OK
    bool acceptingAll_ = false;
    bool dead_ = false;
    bool alertsSet_ = false;
};

} // namespace vx::abc
