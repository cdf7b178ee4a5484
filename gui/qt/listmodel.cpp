/*
 * Presents a page of a list's rows to Qt views as a table whose columns come from a parsed FORMAT
 * string. rows_ holds only the rows from first_ onward (first_ counts from 1), while rowCount
 * reports total_, so any row outside the held page reads as blank fields. data answers each role
 * from the column's fields: picture-formatted text, justification, tree indent, colours, icons and
 * tool tips. setFormat resets the model; setRows resets it too unless the total is unchanged, in
 * which case it only signals changed data.
 */
#include "gui/qt/listmodel.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

#include "gui/qt/style.h"
#include "gui/qt/text.h"
#include "platform/rtl/picture.h"
#include "platform/rtl/text.h"

namespace vx::qt {

// Decimal justification aligns right like Right, and any justification not listed aligns left.
Qt::Alignment alignmentOf(ui::ListJustify justify) {
    switch (justify) {
    case ui::ListJustify::Right:
    case ui::ListJustify::Decimal:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ui::ListJustify::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {
    setFormat({});
}

void ListModel::setFormat(const std::string& format) {
    beginResetModel();
    ui::ParsedListFormat parsed = ui::parseListFormat(format);
    format_ = parsed.format;
    // An empty format gets one default column reading field 0, so views never see a table without
    // columns.
    if (format_.columns.empty()) {
        format_.columns.emplace_back();
        format_.fieldCount = 1;
    }
    endResetModel();
}

void ListModel::setRows(std::vector<std::vector<std::string>> rows, std::size_t first,
                        std::size_t total) {
    // The total covers at least the last row held: with first 11, 10 rows and a given total of 5,
    // total becomes 20.
    total = std::max(total, first - 1 + rows.size());
    // With the same non-zero total, views keep their scroll position and selection because only
    // the data changes; a total of 0 always resets.
    if (total == total_ && total > 0) {
        rows_ = std::move(rows);
        first_ = first;
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    first_ = first;
    total_ = total;
    endResetModel();
}

bool ListModel::holds(std::size_t first, std::size_t count) const {
    // The range is first clipped to the total. With total 25, first 21 and count 10, count becomes
    // 5, and the rows are held when first_ <= 21 and 26 <= first_ + rows_.size().
    if (first + count - 1 > total_) count = total_ >= first ? total_ - first + 1 : 0;
    return first >= first_ && first + count <= first_ + rows_.size();
}

void ListModel::setIcons(const std::map<int, std::string>& icons) {
    icons_.clear();
    for (const auto& [number, file] : icons) {
        // The table is rebuilt on every call. Numbers of 0 or below and blank file names are
        // skipped, and a file that yields no icon shows the style's standard file icon.
        if (number <= 0 || rtl::trimmed(file).empty()) continue;
        QIcon icon = iconOf(file);
        icons_[number] =
            icon.isNull() ? QApplication::style()->standardIcon(QStyle::SP_FileIcon) : icon;
    }
    // Only the decoration role is reported as changed, since the icons are all that changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::DecorationRole});
}

bool ListModel::hasHeaders() const {
    for (const auto& c : format_.columns)
        if (c.hasHeader) return true;
    return false;
}

int ListModel::columnWidth(int column) const {
    return column >= 0 && column < columnCount() ? format_.columns[column].width : 0;
}

bool ListModel::showsText(int column) const {
    if (column < 0 || column >= columnCount()) return false;
    const std::string& picture = format_.columns[static_cast<std::size_t>(column)].picture;
    // A column counts as showing text when its picture is a string picture wider than three
    // characters.
    return rtl::pictureType(picture) == 'S' && rtl::pictureWidth(picture) > 3;
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(total_);
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(format_.columns.size());
}

const std::string& ListModel::field(int row, std::size_t field) const {
    // A static blank is returned so that the reference outlives the call for rows and fields that
    // are not held.
    static const std::string blank;
    // Rows are 0-based here, 1-based in the page.
    if (row < 0 || static_cast<std::size_t>(row) + 1 < first_) return blank;
    // The view's row counts from 0 and the page from first_: with first_ 11, view row 12 is page
    // row 13, which is rows_[2].
    std::size_t at = static_cast<std::size_t>(row) + 1 - first_;
    if (at >= rows_.size()) return blank;
    const auto& fields = rows_[at];
    return field < fields.size() ? fields[field] : blank;
}

std::string ListModel::cellText(int row, int column) const {
    if (column < 0 || column >= columnCount()) return {};
    const ui::ListColumn& c = format_.columns[static_cast<std::size_t>(column)];
    return ui::cellText(c, rtl::Value(field(row, c.field)));
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const ui::ListColumn& c = format_.columns[static_cast<std::size_t>(index.column())];
    int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // The picture pads to its width; the column's justification places the text instead.
        // An editable combo puts an item's edit text into its entry when the item is chosen.
        return toQt(rtl::trimmed(cellText(row, index.column())));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(c.justify));
    case IndentRole: {
        // A tree column steps each level in by a fixed amount; level 1 (or its negative, a
        // collapsed branch) is the root.
        int indent = c.effectiveIndent();
        if (c.tree && c.treeField) {
            long level = std::labs(static_cast<long>(rtl::textToNumber(field(row, *c.treeField))));
            // The level's sign only marks a collapsed branch, so its absolute value counts. Depth
            // is capped at 33 levels: level -3 adds 2 * TreeStep.
            if (level > 1) indent += static_cast<int>(std::min(level - 1, 32L)) * TreeStep;
        }
        return indent;
    }
    case Qt::ForegroundRole:
        // The colour field and the three fields after it give the normal foreground, the normal
        // background, the selected foreground and the selected background, in that order.
        if (c.colourField)
            if (auto colour = colourOf(field(row, *c.colourField))) return *colour;
        return {};
    case Qt::BackgroundRole:
        if (c.colourField)
            if (auto colour = colourOf(field(row, *c.colourField + 1))) return *colour;
        return {};
    case SelectedForegroundRole:
    case SelectedBackgroundRole:
        if (c.colourField) {
            const std::size_t offset = role == SelectedForegroundRole ? 2 : 3;
            if (auto colour = colourOf(field(row, *c.colourField + offset))) return *colour;
        }
        return {};
    case Qt::DecorationRole:
        if (c.iconField) {
            const std::string& icon = field(row, *c.iconField);
            // A numeric value picks from the table set by setIcons, and a number with no entry
            // shows no icon. Any other value is taken as an icon file.
            if (rtl::NUMERIC(icon)) {
                auto it = icons_.find(static_cast<int>(rtl::textToNumber(icon)));
                if (it != icons_.end()) return it->second;
                return {};
            }
            if (QIcon i = iconOf(icon); !i.isNull()) return i;
        }
        return {};
    case Qt::ToolTipRole:
        if (c.tipField) {
            // A tip that is empty after clipping gives no tool tip at all.
            std::string_view tip = rtl::clipped(field(row, *c.tipField));
            if (!tip.empty()) return toQt(tip);
        }
        return {};
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and out-of-range sections have no data, so rows show no header text.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const ui::ListColumn& c = format_.columns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return toQt(c.header);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(c.effectiveHeaderJustify()));
    return {};
}

} // namespace vx::qt
