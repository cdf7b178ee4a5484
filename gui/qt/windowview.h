// One window of the model as Qt widgets: an application frame, an MDI child, a window or a
// modal dialog, with its menus, toolbar and controls. The view keeps a mirror of the
// window's snapshot, updated from the change records, and turns what the user does into
// input records.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/qt/windowbody.h"
#include "platform/ui/change.h"
#include "platform/ui/input.h"

class QAction;
class QKeyEvent;
class QMouseEvent;
class QButtonGroup;
class QMenu;
class QMenuBar;
class QMdiSubWindow;
class QTabWidget;
class QTableView;
class QToolBar;
class QWidget;

namespace vx::qt {

class FrameWindow;
class ListModel;
class QtDisplay;
class StatusBar;

// On a window's own widgets (the frame, a window, an MDI sub-window): the window's id.
inline constexpr const char* kWindowProperty = "vxWindow";

class WindowView : public QObject {
    Q_OBJECT
public:
    WindowView(QtDisplay& display, ui::WindowSnapshot snapshot);
    ~WindowView() override;

    ui::WindowId id() const { return window_.id; }
    // The platform thread that opened the window.
    int thread() const { return window_.thread; }
    const ui::WindowSnapshot& mirror() const { return window_; }
    std::string property(int control, int property, int index = 0) const;
    bool isFrame() const;
    // An MDI child of the frame: its widgets go with the frame's.
    bool isMdiChild() const { return !subWindowWidget_.isNull(); }
    // Modal: a modal dialog, or a window opened on a thread whose top window was modal (it
    // takes input above that one).
    bool isModal() const { return modal_; }
    // The window becomes the one the user works in (a window given back when the window
    // above it on its thread closed).
    void activate();
    // `watched` is (a part of) a button the window keeps reachable while later windows of its
    // thread cover it.
    bool reachableWhileCovered(QObject* watched) const;

    // The widget on the desktop (the frame, the MDI sub-window or the window itself), the
    // widget the body controls stand on, and the frame's own parts.
    QWidget* topWidget() const;
    QWidget* body() const { return body_; }
    FrameWindow* frame() const { return frame_; }

    // A control's widget, action or menu; nullptr when it has none.
    QWidget* widget(int control) const;
    QAction* action(int control) const;
    QMenu* menu(int control) const;
    // A control by equate ("?LIST") or by its text; 0 when none.
    int control(std::string_view key) const;
    // Where a control stands on the body, dialog units (after layout).
    QRectF placement(int control) const;

    void show();
    void apply(const ui::change::PropertyChanged& change);
    void controlCreated(const ui::ControlSnapshot& control);
    void controlDestroyed(int control);
    void rowsChanged(int control, std::vector<std::vector<std::string>> rows,
                     std::size_t firstRow = 1, std::size_t rowTotal = 0);
    // The model put the focus on `control`; with `selectText` an entry shows its whole text
    // selected, as a dialog's Tab leaves it: what is typed then replaces it.
    void focusChanged(int control, bool selectText = false);
    // The model closed the window: it goes without asking the model again.
    void closeFromModel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parts {
        QPointer<QWidget> widget; // body or toolbar widget
        QPointer<QMenu> menu;
        QPointer<QAction> action;
        QButtonGroup* radios = nullptr; // option
        ListModel* list = nullptr;
        int tabIndex = -1;          // tab: its page in the sheet
        int shownHighlight = 0;     // list: the row the view last brought the highlight to
        bool reportPending = false; // list: its shown rows are told once the display is done
        bool dirty = false;         // entry: typed since it was last accepted
        bool owned = true;          // widget deleted with the control
    };

    // The mirror's look-ups (windowview.cpp).
    ui::ControlSnapshot* snapshotOf(int control);
    const ui::ControlSnapshot* snapshotOf(int control) const;
    std::string controlProperty(const ui::ControlSnapshot& c, int property, int index = 0) const;
    bool truth(const ui::ControlSnapshot& c, int property) const;
    int area(const ui::ControlSnapshot& c) const;

    // Building the container and the widgets (windowview_build.cpp).
    void build();
    void buildContainer();
    void createControl(const ui::ControlSnapshot& c);
    void createMenuControl(const ui::ControlSnapshot& c, Parts& parts);
    void createToolbarControl(const ui::ControlSnapshot& c, Parts& parts);
    QWidget* createBodyWidget(const ui::ControlSnapshot& c, Parts& parts, QWidget* parent);
    void connectWidget(const ui::ControlSnapshot& c, Parts& parts);
    // Marks a widget as the control's, for the event filter.
    void tag(QObject* object, int control);
    int controlOf(QObject* object) const;

    // Properties applied to the widgets (windowview_properties.cpp).
    void applyAll(const ui::ControlSnapshot& c);
    void applyControlProperty(ui::ControlSnapshot& c, int property, int index);
    void applyWindowProperty(int property, int index);
    void applyText(const ui::ControlSnapshot& c);
    void applyScreenText(const ui::ControlSnapshot& c);
    void applyTabLook(const ui::ControlSnapshot& c);
    void applyColours(const ui::ControlSnapshot& c);
    // The highlight to the view. Follow: a highlight that moved is brought into view;
    // Reveal: brought into view even where it did not move; Keep: the view stays where it
    // is (the rows of a paged list came before the highlight that goes with them).
    enum class Reach { Follow, Reveal, Keep };
    void applySelection(const ui::ControlSnapshot& c, Reach reach = Reach::Follow);
    void applyIconList(const ui::ControlSnapshot& c);
    void applyStatusZones();
    void applyTimer();
    void refreshStates();

    // Layout, placement on the screen, showing (windowview_layout.cpp; the toolbar's rows in
    // windowview_toolbar.cpp).
    void layoutBody();
    void fitToolBar();
    void placeWindow();
    // The free area of the screen the window opens on.
    QRect desktop() const;
    // What a centred window stands in the middle of: the frame's area for a child, the
    // window it opens over (null: the screen); and the window put there.
    QWidget* centredOver() const;
    void centreWindow();
    void centredOverChanged();
    void keepOnScreen();
    void placeEditors();
    // Where the window stands, in the model's terms (see input::Move): moved by the user,
    // or `placed` there by the display (onto the screen).
    void reportMove(bool placed);
    // The size the window's controls have now, in the model's terms (see input::Resize): the
    // frame's client area, or the body once its layout has given it the window's new size.
    void reportSize();
    void windowMoved();
    // Centred by the display: asked for, or placed nowhere.
    bool centred() const;

    // Input sent to the model (windowview_input.cpp; a list's first and last rows in
    // windowview_listscroll.cpp).
    void send(const ui::Input& input);
    // A long list scrolled, resized or given other rows: asks for the page of the rows it
    // now shows.
    enum class Shown { Scrolled, Resized, Changed };
    void reportShownRows(int control, Shown why);
    // Home and End (with or without Ctrl) on a list go to its first and last row; a list its
    // program pages asks the program for them when it holds only a page. True: handled.
    bool moveToListEnd(int control, QKeyEvent* event);
    // A list its program pages holds its queue's rows further down the whole list
    // (PROP_ListFirst): the list's row of queue row `row`, and the queue's row of list row
    // `row` (0 when the queue does not hold it). Other lists show queue row n as row n.
    int listRow(int control, int row) const;
    int queueRow(int control, int row) const;
    void accept(int control);
    // Tells the model the text, caret and selection of an entry-like control; `typed`: its
    // text changed (it is then accepted when the user moves on).
    void editText(int control, bool typed = true);
    // An immediate entry takes a key itself and then tells its program of a caret that moved.
    bool takeImmediateKey(int control, QKeyEvent* event);
    void commitEdits(int except = 0);
    bool performStandard(const ui::ControlSnapshot& c);
    bool alerted(int control, int keyCode) const;
    bool usable(int control) const;
    int defaultButton() const;
    int cancelButton() const;
    bool handleKey(int control, QKeyEvent* event);
    bool handleMouse(int control, QObject* watched, QMouseEvent* event, bool doubleClick);
    int regionAt(QPoint global) const;
    bool pressList(int control, QTableView& view, QObject* watched, QMouseEvent* event, int code);

    QtDisplay& display_;
    ui::WindowSnapshot window_;
    std::map<int, Parts> parts_;
    std::map<int, QRectF> placements_;

    FrameWindow* frame_ = nullptr;
    QPointer<QWidget> container_; // the window's widget (inside the sub-window for MDI)
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<QWidget> subWindowWidget_; // the same, without a downcast
    WindowBody* body_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::vector<QToolBar*> toolBarRows_; // where a toolbar wider than the window goes on
    StatusBar* statusBar_ = nullptr;     // a window's own zones (a frame keeps its own)
    QTimer timer_;
    bool closing_ = false;
    bool modal_ = false;
    QPoint shownAt_; // where the window stood when the display last placed or reported it
    QPointer<QObject> centredOverWatch_; // tells when what the window is centred over changes
    int placing_ = 0; // >0 while the view places its window itself: not the user's move
    int quiet_ = 0;   // >0 while the view changes widgets itself: no input goes back
    int lastKey_ = 0; // the key behind the text change being reported
};

} // namespace vx::qt
