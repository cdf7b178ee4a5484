// The browse: a list box over a view of the primary file and a queue the browse fills from
// it, one row a record (SetQueueRecord copies the paired fields; a derived class adds its
// own). It is a window component: it reacts to its list (highlight, scrolling, locator keys,
// the pop-up menu) and to its select, insert, change and delete buttons, which run the
// window's update procedure through Run(number, request) and then show the list afresh.
//
// The browse is page-loaded: the queue holds the page around the highlighted record and a
// page on either side of it (LoadedRows()), read from the view by position, so that opening,
// scrolling and resetting a browse over 100,000 records reads a few dozen of them. Moving
// the highlight past the rows held (scroll, page, top, bottom, a locator, the user reaching
// the first or last row held) reads the rows around the record it moves to. These reads
// leave the record buffer and the file's current record as they were.
//
// The list shows the rows held at their place in the whole view (PROP_ListFirst,
// PROP_ListTotal), which the sort order's key tells without reading the records between
// (ViewManager::RowOf): its scroll bar runs over every record, and wherever the user scrolls
// or drags the thumb to, the browse reads the rows there (EVENT_ScrollDrag), from the record
// at that row of the key (a jump) or by stepping from the rows held (a few rows on).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/abc/browse_queue.h"
#include "platform/abc/popup.h"
#include "platform/abc/view_manager.h"
#include "platform/abc/window_component.h"
#include "platform/ui/usevariable.h"

namespace vx::abc {

class LocatorClass;
class ToolbarClass;
class ToolbarListboxClass;
class WindowManager;

class BrowseClass : public ViewManager, public WindowComponent {
public:
    BrowseClass();
    ~BrowseClass() override;

    using ViewManager::Init;
    using ViewManager::Reset;
    virtual void Init(int listControl, BrowseQueue& queue, RelationManager& primary,
                      WindowManager& window);

    int ListControl = 0;
    int SelectControl = 0;
    int InsertControl = 0;
    int ChangeControl = 0;
    int DeleteControl = 0;
    // The window's procedure that updates a record (Run(number, request)).
    int AskProcedure = 0;
    // Items appended to the list's pop-up menu after the browse's own.
    PopupClass Popup;
    // Rows moved by a page.
    int PageRows = 10;
    // Rows the queue holds: the page shown (at least as many rows as the list has room for)
    // and a page on either side.
    std::size_t LoadedRows() const { return 3 * pageRows(); }

    // A field of the record shown in a field of the queue.
    template <class R, class Q> void AddField(R& recordField, Q& queueField) {
        fields_.push_back({ui::USE(recordField), ui::USE(queueField)});
    }
    // The locator of the latest sort order.
    void AddLocator(LocatorClass& locator);

    // The queue's row from the record buffer.
    virtual void SetQueueRecord();
    // Fills the queue from the view again; the highlight stays on its record where it can.
    virtual void ResetQueue(bool force);
    // Fills the queue around the record at view position `position` (a search found it) and
    // highlights it; when it is not in the view, as ResetQueue.
    void ResetFrom(long long position);
    // The highlighted row changed.
    virtual int TakeNewSelection();
    // The highlighted row's record into the record buffer.
    virtual void UpdateBuffer();
    // The update procedure for the highlighted row (or a new one); once it completes, the
    // row it wrote is the highlighted one, whatever the window read meanwhile.
    virtual int Ask(int request);
    // A toolbar drives the list: a list-box target is registered for it.
    virtual void AddToolbarTarget(ToolbarClass& toolbar);
    virtual void UpdateTbarButtons();

    // The list's icon table (icon number `index` from 1 shows `file`), and a column that
    // shows the icon numbered by the queue field after its own.
    void SetIcon(int index, std::string_view file);
    bool SetIconColumn(int column, int width);

    // The highlighted row of the queue, 0 for none; the view position of a row.
    std::size_t CurrentChoice() const;
    void SetCurrentChoice(std::size_t row);
    long long RowPosition(std::size_t row) const;
    std::size_t RecordsInList() const { return queue_ ? queue_->RECORDS() : 0; }

    // WindowComponent.
    void Kill() override;
    void Reset(bool force) override;
    bool ResetRequired() override;
    void SetAlerts() override;
    int TakeEvent() override;
    void Update() override;
    void UpdateWindow() override;

protected:
    WindowManager& windowManager() const { return *window_; }
    // The highlight to the first row at or after the locator's text.
    void Locate(const LocatorClass& locator);

private:
    struct FieldPair {
        std::shared_ptr<ui::UseVariable> record;
        std::shared_ptr<ui::UseVariable> queue;
    };
    struct LoadedRow {
        long long position;
        std::string buffer; // the record as read
    };
    void moveHighlight(long long to);
    // The rows of a page: PageRows, or the rows the list has room for when it has more.
    std::size_t pageRows() const;
    // The list shows rows top.. (`shown` of them) that the queue does not hold: reads them.
    void showRowsAt(long long top, long long shown);
    // Where the rows held stand in the whole list: the queue's first row at row `first`, of
    // as many rows as the view's range holds (or as the rows held say, where a filter leaves
    // out records); by the key's count when `first` is 0.
    void place(long long first);
    // The queue's row of the record at `position`, 0 when not held.
    std::size_t rowOf(long long position) const;
    // Fills the queue with the rows around the record at `anchor` (up to `before` rows before
    // it), or from the view's start when `anchor` is 0; false (queue untouched) when the
    // record is no longer in the view.
    bool loadAround(long long anchor, std::size_t before);
    // Fills the queue with the view's last rows.
    void loadLast();
    void fillQueue(const std::vector<LoadedRow>& rows);
    // The position of the record `delta` rows from the one at `from` (as far as the view
    // goes); 0 when `from` is no longer in the view.
    long long walk(long long from, long long delta, long long* taken = nullptr);
    // The highlight to the row of `position` (or `fallback` when it is not held).
    void highlight(long long position, std::size_t fallback);
    // The rows held to the list, the highlight on queue row `row` (0 none).
    void showRows(std::size_t row);
    // The record highlighted: on a row held, or scrolled out of them (hiddenHighlight_).
    long long highlightedPosition() const;
    // Reads around the highlight when it reached the first or last row held and more lie
    // beyond.
    void keepNeighboursLoaded();
    void showScrollPosition();
    void showPopup();
    void enableButtons();
    LocatorClass* currentLocator() const;

    WindowManager* window_ = nullptr;
    BrowseQueue* queue_ = nullptr;
    std::vector<FieldPair> fields_;
    std::vector<LocatorClass*> locators_; // by sort order, null for none
    std::vector<long long> positions_;
    bool atStart_ = true;           // the queue holds the view's first row
    bool atEnd_ = true;             // the queue holds the view's last row
    long long listFirst_ = 1;       // the row of the whole list that the queue's first row is
    long long listTotal_ = 0;       // the rows of the whole list
    long long counted_ = -1;        // the records of the range as last counted, -1 none
    long long hiddenHighlight_ = 0; // the highlighted record while the rows held leave it out
    std::vector<rtl::Value> lastRange_;
    std::string lastFilter_;
    long long pendingPosition_ = 0;
    bool loaded_ = false;
    bool listShown_ = false;
    bool needReset_ = false;
    ToolbarClass* toolbar_ = nullptr;
    std::unique_ptr<ToolbarListboxClass> toolbarTarget_;
};

} // namespace vx::abc
