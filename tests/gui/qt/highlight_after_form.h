// The highlight of a browse after its update form closes, checked as a user meets it on the
// Qt display: the highlight moved with the arrow keys to an entry, Edit, a change typed into
// the form, OK; or Add, a new entry typed, OK. The entry the form wrote is then the
// highlighted one and stands in view, so the next Edit opens the form on it. Shared by the
// programs' tests, one table of their browses each.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>
#include <string>

#include "qttest.h"

namespace vx::qt::test {

// A browse with an update form: window and control equates.
struct BrowseWithForm {
    std::string window;
    std::string list;
    int keyColumn = 0; // the list column that shows the entries' key text
    std::string insert, change;
    std::string form;
    std::string keyField;  // the form's entry of the key text (typed for a new entry)
    std::string textField; // an entry a change types into, not part of the key
    std::string ok = "?OK", cancel = "?CANCEL";
};

// The key text of entry `n` of a browse's fixture: "0001", "0002", ...
inline std::string numberedKey(int n) {
    std::string text = std::to_string(n);
    return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

// `Fixture` is a QtDisplayTest that opened the browse over entries keyed numberedKey(1) to
// numberedKey(120) at least, which sort by their key text as text does.
template <class Fixture> class HighlightAfterForm : public Fixture {
protected:
    // The reported cases: the first entry, one past the rows a browse reads at first, one
    // changed without a change typed; then an entry added.
    void checkEditsAndAdd(const BrowseWithForm& b) {
        editAndCheck(b, numberedKey(1), "x");
        editAndCheck(b, numberedKey(40), "y");
        editAndCheck(b, numberedKey(65), "");
        addAndCheck(b, numberedKey(90), numberedKey(30) + "a");
    }

    // The list of the open browse `b`.
    QTableView* browseList(const BrowseWithForm& b) {
        WindowView* view = this->window(b.window);
        return view ? qobject_cast<QTableView*>(this->widget(view, b.list)) : nullptr;
    }
    std::string highlightedKey(const BrowseWithForm& b) {
        return highlightedText(browseList(b), b.keyColumn).toStdString();
    }
    // The highlight moved with the arrow keys to the entry `key`, after a click on the
    // highlighted row (or the first) that gives the list the keys.
    void moveTo(const BrowseWithForm& b, const std::string& key) {
        QTableView* list = browseList(b);
        ASSERT_NE(list, nullptr);
        const int row = std::max(highlightedRow(list), 0);
        systemClick(list, list->visualRect(list->model()->index(row, b.keyColumn)).center());
        this->settle();
        for (int keys = 0; keys < 1000; ++keys) {
            const std::string now = highlightedKey(b);
            if (now == key) return;
            ASSERT_TRUE(systemKey(now < key ? Qt::Key_Down : Qt::Key_Up));
            this->settle();
        }
        FAIL() << "the highlight did not reach " << key;
    }
    // `button` of the browse pressed: its form, or null.
    WindowView* openForm(const BrowseWithForm& b, const std::string& button) {
        systemClick(this->widget(this->window(b.window), button));
        this->settle();
        return this->display.findWindow(b.form);
    }
    // `text` typed at the end of the form's entry `field`.
    void typeInto(WindowView* form, const std::string& field, const std::string& text) {
        QWidget* entry = this->widget(form, field);
        ASSERT_NE(entry, nullptr);
        systemClick(entry);
        this->settle();
        systemKey(Qt::Key_End);
        systemType(QString::fromStdString(text));
    }
    void closeForm(const BrowseWithForm& b, WindowView* form, const std::string& button) {
        systemClick(this->widget(form, button));
        this->settle();
        EXPECT_EQ(this->display.findWindow(b.form), nullptr) << b.form << " stays open";
    }
    void expectHighlighted(const BrowseWithForm& b, const std::string& key) {
        QTableView* list = browseList(b);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(highlightedKey(b), key);
        EXPECT_TRUE(rowInView(list, highlightedRow(list))) << key << " is out of view";
    }

    // Edit on `key`, `typed` added to the form's text entry (nothing typed when empty), then
    // OK; the entry stays highlighted and the next Edit opens on it.
    void editAndCheck(const BrowseWithForm& b, const std::string& key, const std::string& typed) {
        SCOPED_TRACE(b.window + " edit of " + key);
        ASSERT_NO_FATAL_FAILURE(moveTo(b, key));
        WindowView* form = openForm(b, b.change);
        ASSERT_NE(form, nullptr);
        if (!typed.empty()) {
            ASSERT_NO_FATAL_FAILURE(typeInto(form, b.textField, typed));
        }
        closeForm(b, form, b.ok);
        expectHighlighted(b, key);
        form = openForm(b, b.change);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(entryText(form, b.keyField), key) << "the next Edit opens on another entry";
        closeForm(b, form, b.cancel);
        expectHighlighted(b, key);
    }
    // Add from `key`, the new entry `added` typed, OK: the new entry is highlighted.
    void addAndCheck(const BrowseWithForm& b, const std::string& key, const std::string& added) {
        SCOPED_TRACE(b.window + " add of " + added);
        ASSERT_NO_FATAL_FAILURE(moveTo(b, key));
        WindowView* form = openForm(b, b.insert);
        ASSERT_NE(form, nullptr);
        ASSERT_NO_FATAL_FAILURE(typeInto(form, b.keyField, added));
        closeForm(b, form, b.ok);
        expectHighlighted(b, added);
    }

private:
    // The text an entry or string of `form` shows, without surrounding blanks.
    std::string entryText(WindowView* form, const std::string& field) {
        QWidget* shown = this->widget(form, field);
        if (auto* entry = qobject_cast<QLineEdit*>(shown))
            return entry->text().trimmed().toStdString();
        if (auto* string = qobject_cast<QLabel*>(shown))
            return string->text().trimmed().toStdString();
        return "<no text>";
    }
};

} // namespace vx::qt::test
