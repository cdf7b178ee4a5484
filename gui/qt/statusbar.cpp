/*
 * Builds a status bar of numbered label zones and remembers what the program wrote in each one.
 * Because of this, a passing message in zone 1 can later give way to that text again.
 */
#include "gui/qt/statusbar.h"

namespace vx::qt {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
}

void StatusBar::setZones(const std::vector<int>& widths) {
    // Each call replaces all zones and forgets their texts.
    for (QLabel* zone : zones_) delete zone;
    zones_.clear();
    texts_.assign(widths.size(), QString());
    for (int width : widths) {
        auto* zone = new QLabel(this);
        zone->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        zone->setContentsMargins(3, 0, 3, 0);
        zone->setTextFormat(Qt::PlainText);
        // A negative width gets stretch 1 and takes the room the fixed zones leave, with at least
        // 20 pixels.
        if (width >= 0) {
            zone->setFixedWidth(width);
            addPermanentWidget(zone, 0);
        } else {
            zone->setMinimumWidth(20);
            addPermanentWidget(zone, 1);
        }
        zones_.push_back(zone);
    }
}

QLabel* StatusBar::zone(int zone) const {
    // Zones count from 1; zero, or a number past the last zone, gives nullptr, and setZoneText
    // then does nothing.
    return zone >= 1 && zone <= zoneCount() ? zones_[static_cast<std::size_t>(zone - 1)] : nullptr;
}

void StatusBar::setZoneText(int zone, const QString& text) {
    if (QLabel* label = this->zone(zone)) {
        texts_[static_cast<std::size_t>(zone - 1)] = text;
        label->setText(text);
    }
}

void StatusBar::showPassingMessage(const QString& text) {
    // An empty message puts the program's text for zone 1 back.
    if (QLabel* label = zone(1)) label->setText(text.isEmpty() ? texts_[0] : text);
}

} // namespace vx::qt
