// The language-file browse's locator on the Qt display: its key is case-sensitive, so what is
// typed on the list is looked for as typed, capitals and signs included, and the entry found
// is highlighted in view wherever it lies in a long file.
#include <QTableView>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/data/statements.h"
#include "qttest.h"
#include "source_manager_on_qt.h"
#include "suitedata/vxsmf.h"

namespace vx::qt {
namespace {

namespace fs = std::filesystem;
using namespace vxsmf;

class LanguageFileLocatorOnQt : public test::SourceManagerOnQt {
protected:
    // BrowseLTF over a file of the words below and 5,000 filler entries, which sort between
    // "Exit" and "SAVE", so each word lies beyond the first page.
    QTableView* openBrowse() {
        fs::current_path(root / "work");
        languageFile_ = (root / "work" / "words.ltf").string();
        G_LANGFILE = languageFile_;
        auto& f = LANGFILE();
        data::CREATE(f);
        data::OPEN(f, data::mode::ReadWrite | data::mode::DenyNone);
        data::STREAM(f);
        auto add = [&f](const std::string& text) {
            f.CLEAR();
            f.rec.LOOKUP = text;
            f.rec.ENTRYTYPE = "String";
            data::ADD(f);
        };
        for (const char* word : {"&Save", "Apply", "Exit", "SAVE", "Save", "Save &As", "Search",
                                 "apply", "save", "save as"})
            add(word);
        for (int n = 1; n <= 5'000; ++n) {
            char text[16];
            std::snprintf(text, sizeof text, "Item %05d", n);
            add(text);
        }
        data::FLUSH(f);
        data::CLOSE(f);
        startLanguageFileBrowse("Words", languageFile_);
        WindowView* browse = window("BrowseLTF");
        if (!browse) return nullptr;
        auto* list = qobject_cast<QTableView*>(widget(browse, "?BROWSE:1"));
        if (list)
            test::systemClick(list->viewport(),
                              list->visualRect(list->model()->index(0, 0)).center());
        settle();
        return list;
    }

private:
    std::string languageFile_;
};

TEST_F(LanguageFileLocatorOnQt, WhatIsTypedOnTheListIsLookedForAsTyped) {
    const struct {
        const char* typed;
        const char* highlighted;
    } cases[] = {
        {"s", "save"},         {"Sa", "Save"}, {"SA", "SAVE"},      {"Se", "Search"},
        {"save a", "save as"}, {"&", "&Save"}, {"I", "Item 00001"}, {"a", "apply"},
    };
    QTableView* list = openBrowse();
    ASSERT_NE(list, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(test::highlightedText(list).toStdString(), "&Save");
        test::systemType(QString::fromLatin1(c.typed));
        settle();
        EXPECT_EQ(test::highlightedText(list).toStdString(), c.highlighted);
        EXPECT_TRUE(test::rowInView(list, test::highlightedRow(list)));
        // Backspace takes back what was typed, down to the first entry.
        for (std::size_t n = std::strlen(c.typed); n > 0; --n) test::systemKey(Qt::Key_Backspace);
        settle();
    }
}

} // namespace
} // namespace vx::qt
