#include "gui/qt/listcolumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace vx::qt {

ListColumns::ListColumns(QTableView* view)
    : QObject(view), viewport_(view->viewport()), header_(view->horizontalHeader()) {
    viewport_->installEventFilter(this);
}

ListColumns* ListColumns::of(QTableView* view) {
    return view ? view->findChild<ListColumns*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ListColumns::setColumns(std::vector<Column> columns) {
    columns_ = std::move(columns);
    fit();
}

bool ListColumns::eventFilter(QObject* watched, QEvent* event) {
    // Compared by address only: the view may be half destroyed when its viewport's last
    // events come.
    if (watched == viewport_ && event->type() == QEvent::Resize) fit();
    return QObject::eventFilter(watched, event);
}

void ListColumns::fit() {
    // Resizing the columns can show or hide a scroll bar, which resizes the viewport again.
    QHeaderView* header = header_.data();
    const QWidget* viewport = viewport_.data();
    if (fitting_ || !header || !viewport) return;
    fitting_ = true;
    const int count = std::min(header->count(), static_cast<int>(columns_.size()));
    std::vector<int> widths(static_cast<std::size_t>(count));
    long long given = 0, text = 0;
    for (int i = 0; i < count; ++i) {
        const Column& c = columns_[static_cast<std::size_t>(i)];
        // Never narrower than a heading may be, as the view would make it anyway.
        int& width = widths[static_cast<std::size_t>(i)];
        width = std::max(c.width > 0 ? c.width : header->defaultSectionSize(),
                         header->minimumSectionSize());
        given += width;
        if (c.text) text += width;
    }
    header->setStretchLastSection(text == 0);
    long long spare = viewport->width() - given;
    // The room first lets every heading be read whole, as the last column did when it
    // took all of it.
    for (int i = 0; i < count && spare > 0 && text > 0; ++i) {
        int& width = widths[static_cast<std::size_t>(i)];
        const int more = static_cast<int>(
            std::min<long long>(std::max(header->sectionSizeHint(i) - width, 0), spare));
        width += more;
        spare -= more;
        if (columns_[static_cast<std::size_t>(i)].text) text += more;
    }
    if (spare > 0 && text > 0) {
        long long shared = 0;
        int last = 0;
        for (int i = 0; i < count; ++i) {
            if (!columns_[static_cast<std::size_t>(i)].text) continue;
            int& width = widths[static_cast<std::size_t>(i)];
            const long long share = spare * width / text;
            width += static_cast<int>(share);
            shared += share;
            last = i;
        }
        // What the shares leave by rounding goes to the last of them.
        widths[static_cast<std::size_t>(last)] += static_cast<int>(spare - shared);
    }
    for (int i = 0; i < count; ++i) {
        const Column& c = columns_[static_cast<std::size_t>(i)];
        // A column without a width of its own keeps the one the view gave it.
        if (c.width > 0 || c.text) header->resizeSection(i, widths[static_cast<std::size_t>(i)]);
    }
    fitting_ = false;
}

} // namespace vx::qt
