// The widths of a list's columns on the screen: those its FORMAT gives, and the room the list
// has beyond them shared among its text columns in proportion to their widths, so that a list
// made wider (a maximised window) shows more of its texts instead of widening a one-letter
// column; a column whose heading is wider than the column first takes what it needs of that
// room. A list without a text column leaves the room to its last column. The columns are
// fitted again whenever the list's viewport changes width; a column the user drags keeps its
// width until then.
#pragma once

#include <QHeaderView>
#include <QObject>
#include <QPointer>
#include <vector>

class QTableView;

namespace vx::qt {

class ListColumns : public QObject {
    Q_OBJECT
public:
    struct Column {
        int width = 0;     // pixels; 0: none given, the view's default
        bool text = false; // takes a share of the spare room
    };

    // Watches `view`, which owns it.
    explicit ListColumns(QTableView* view);
    // The one a list was given, null for none.
    static ListColumns* of(QTableView* view);

    void setColumns(std::vector<Column> columns);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QPointer<QWidget> viewport_;
    QPointer<QHeaderView> header_;
    std::vector<Column> columns_;
    bool fitting_ = false;
};

} // namespace vx::qt
