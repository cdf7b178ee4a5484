// The application frame: menu bar, toolbar, status-bar zones and the MDI area that holds
// the MDI children.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>
#include <functional>
#include <vector>

namespace vx::qt {

class FrameWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FrameWindow(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }
    QToolBar* toolBar();
    // Window > Tile: the children side by side in rows, each whole in the frame's area and
    // none smaller than its least size (overlapping its neighbours when the area is too
    // small for all of them side by side).
    void tileChildren();

    // Zones of the given widths in pixels (-1 takes the rest), numbered from 1.
    void setStatusZones(const std::vector<int>& widths);
    int statusZoneCount() const { return static_cast<int>(zones_.size()); }
    void setStatusText(int zone, const QString& text);
    QString statusText(int zone) const;
    QLabel* statusZone(int zone) const;
    // Messages (a control's or menu item's status text) show in the first zone.
    void showMessage(const QString& text);

    // The close box: the model decides whether the frame closes.
    std::function<void()> onClose;
    bool closingFromModel = false;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* mdi_;
    QToolBar* toolBar_ = nullptr;
    std::vector<QLabel*> zones_;
    std::vector<QString> zoneTexts_; // what the program put there, under passing messages
};

} // namespace vx::qt
