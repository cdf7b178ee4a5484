// The rows of a list box as Qt's views show them, laid out by the list's FORMAT string:
// one view column a format column, cells through their pictures, justification, headers,
// colour, icon and tool-tip fields. An icon field holds a number of the list's icon table or
// an icon file.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/listformat.h"

namespace vx::qt {

// Where a cell or heading of `justify` places its text (decimal stands right).
Qt::Alignment alignmentOf(ui::ListJustify justify);

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A cell's indent in dialog units ("(n)" of its column), for the list's delegate.
    static constexpr int IndentRole = Qt::UserRole + 1;
    // A cell's colours while its row is highlighted (the third and fourth colour fields).
    static constexpr int SelectedForegroundRole = Qt::UserRole + 2;
    static constexpr int SelectedBackgroundRole = Qt::UserRole + 3;
    // Dialog units a tree column's text moves in for each level below the root.
    static constexpr int TreeStep = 6;

    explicit ListModel(QObject* parent = nullptr);

    // A format that does not parse shows the first field of each row, as a plain list.
    void setFormat(const std::string& format);
    // Rows `first`.. (1-based) of `total`: a long list holds only a page of its rows; the
    // others show blank until their page arrives.
    void setRows(std::vector<std::vector<std::string>> rows, std::size_t first = 1,
                 std::size_t total = 0);
    // True when rows `first`.. `first + count - 1` are all held.
    bool holds(std::size_t first, std::size_t count) const;
    // The rows held, from the first one given.
    int heldRows() const { return static_cast<int>(rows_.size()); }
    // The icon table: icon number -> icon file. A file that cannot be read shows a standard
    // icon; a number without an entry, or 0, shows none.
    void setIcons(const std::map<int, std::string>& icons);

    const ui::ListFormat& format() const { return format_; }
    bool hasHeaders() const;
    int columnWidth(int column) const; // dialog units; 0 none given
    // True for a column that shows text longer than a few characters, which a wider column
    // shows more of (a code, a hot key, a number or a date shows whole in its own width).
    bool showsText(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // What a cell shows (code page), for tests and for type-ahead.
    std::string cellText(int row, int column) const;

private:
    const std::string& field(int row, std::size_t field) const;

    ui::ListFormat format_;
    std::vector<std::vector<std::string>> rows_;
    std::size_t first_ = 1;
    std::size_t total_ = 0;
    std::map<int, QIcon> icons_;
};

} // namespace vx::qt
