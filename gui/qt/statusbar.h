// A window's status bar as zones of fixed widths (one of them may take the rest), numbered
// from 1 as the window declares them. Passing messages (a control's or menu item's status
// text) show in the first zone and give it back to what the program wrote there: Qt's own
// status tips would cover every zone.
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <vector>

namespace vx::qt {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Zones of the given widths in pixels (-1 takes the rest).
    void setZones(const std::vector<int>& widths);
    int zoneCount() const { return static_cast<int>(zones_.size()); }
    QLabel* zone(int zone) const;
    void setZoneText(int zone, const QString& text);
    // A passing message in the first zone; blank gives the zone back.
    void showPassingMessage(const QString& text);

private:
    std::vector<QLabel*> zones_;
    std::vector<QString> texts_; // what the program wrote, under passing messages
};

} // namespace vx::qt
