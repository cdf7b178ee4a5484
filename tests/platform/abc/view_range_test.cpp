// A range on a key compares as the key does: a case-insensitive key keeps "FRA" and "fra"
// together, and a range on it takes both.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/abc/error_class.h"
#include "platform/abc/file_manager.h"
#include "platform/abc/relation_manager.h"
#include "platform/abc/view_manager.h"
#include "platform/data/layout.h"
#include "platform/data/statements.h"
#include "platform/rtl/text.h"
#include "tests/platform/data/temp_folder.h"

namespace vx::abc {
namespace {

struct WordRecord {
    rtl::String<3> LANG;
    rtl::String<20> WORD;
};

// Both layouts are the same except for the key's caseInsensitive flag. They are static, so the
// returned reference stays valid and each layout is built once.
const data::Layout& wordLayout(bool caseInsensitive) {
    static const data::Layout exact = data::Layout("WORDS")
                                          .field("WRD:LANG", &WordRecord::LANG)
                                          .field("WRD:WORD", &WordRecord::WORD)
                                          .key("WRD:KLANG", {"WRD:LANG", "WRD:WORD"}, {});
    static const data::Layout folded =
        data::Layout("WORDS")
            .field("WRD:LANG", &WordRecord::LANG)
            .field("WRD:WORD", &WordRecord::WORD)
            .key("WRD:KLANG", {"WRD:LANG", "WRD:WORD"}, {.caseInsensitive = true});
    return caseInsensitive ? folded : exact;
}

// Runs `use` over a view of a words file in key order, within the range of `language` when
// one is given.
void withView(bool caseInsensitive, std::optional<std::string> language,
              const std::function<void(ViewManager&, data::File&)>& use) {
    // Each call works in a fresh folder, so the cases never share a words file.
    data::test::TempFolder folder;
    data::RecordFile<WordRecord> file(wordLayout(caseInsensitive),
                                      data::fixedName(folder.file("words.tps")));
    data::CREATE(file);
    data::OPEN(file, 0x22);
    // There are three spellings of fra, plus deu and frb, which sort just before and just after it
    // under either key.
    for (auto [lang, word] : {std::pair{"fra", "b"},
                              {"FRA", "a"},
                              {"deu", "x"},
                              {"Fra", "c"},
                              {"fra", "d"},
                              {"frb", "e"}}) {
        file.rec.LANG = lang;
        file.rec.WORD = word;
        data::ADD(file);
    }
    // The file is closed after filling; relate.Open() opens it again through the FileManager.
    data::CLOSE(file);

    ErrorClass errors;
    errors.Init();
    FileManager access;
    // The manager reaches the file through this lambda, which captures by reference. The file
    // outlives it, because access.Kill runs before withView returns.
    access.Init([&file]() -> data::File& { return file; }, errors);
    RelationManager relate;
    relate.Init(access);
    EXPECT_EQ(relate.Open(), Benign);
    {
        ViewManager view;
        view.Init(relate);
        view.AddSortOrder(file.key(0));
        // The range is on key component 0, LANG. The lambda reads language each time the range is
        // evaluated.
        if (language) view.AddRange(0, [&language] { return rtl::Value(*language); });
        use(view, file);
        // The view is killed inside its own scope, before the relation closes the file it reads.
        view.Kill();
    }
    relate.Close();
    relate.Kill();
    access.Kill();
    errors.Kill();
}

std::vector<std::string> wordsInRange(bool caseInsensitive, const std::string& language) {
    std::vector<std::string> words;
    withView(caseInsensitive, language, [&words](ViewManager& view, data::File& file) {
        // Reset comes before the first Next, and it has to give Benign for the reads that follow.
        EXPECT_EQ(view.Reset(), Benign);
        while (view.Next() == Benign) words.emplace_back(rtl::clipped(file.field(1).text()));
    });
    return words;
}

TEST(ViewRange, ARangeComparesAsItsKeyDoes) {
    using Words = std::vector<std::string>;
    // With the folded key, fra, FRA and Fra compare equal, so either spelling takes a, b, c and d
    // in word order. With the exact key, "fra" takes b and d, "FRA" takes only a, and Fra's c is
    // in neither.
    EXPECT_EQ(wordsInRange(true, "fra"), (Words{"a", "b", "c", "d"}));
    EXPECT_EQ(wordsInRange(true, "FRA"), (Words{"a", "b", "c", "d"}));
    EXPECT_EQ(wordsInRange(false, "fra"), (Words{"b", "d"}));
    EXPECT_EQ(wordsInRange(false, "FRA"), (Words{"a"}));
}

// A scroll bar over the view counts its rows by the key: each record's row, the record at
// each row, and nothing past the last, within a range as without one.
TEST(ViewRange, TheKeyTellsTheRowOfEachRecordAndTheRecordOfEachRow) {
    // The row counts match the word lists above; with no range all six records count, and "ita"
    // matches none.
    const struct {
        bool caseInsensitive;
        std::optional<std::string> language;
        std::size_t rows;
    } cases[] = {{true, "fra", 4},
                 {false, "fra", 2},
                 {false, "FRA", 1},
                 {true, std::nullopt, 6},
                 {true, "ita", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.value_or("(no range)") + (c.caseInsensitive ? " folded" : ""));
        withView(c.caseInsensitive, c.language, [&c](ViewManager& view, data::File&) {
            std::vector<long long> positions;
            EXPECT_EQ(view.Reset(), Benign);
            while (view.Next() == Benign) positions.push_back(view.Position());
            ASSERT_EQ(positions.size(), c.rows);
            EXPECT_EQ(view.RangeRecords(), static_cast<long long>(c.rows));
            for (std::size_t row = 1; row <= positions.size(); ++row) {
                // Rows count from 1. RowOf and PositionOfRow must undo each other for every record
                // the view gave.
                EXPECT_EQ(view.RowOf(positions[row - 1]), static_cast<long long>(row));
                EXPECT_EQ(view.PositionOfRow(static_cast<long long>(row)), positions[row - 1]);
            }
            // One row past the last gives position 0. For "ita" that is row 1, since the range is
            // empty.
            EXPECT_EQ(view.PositionOfRow(static_cast<long long>(c.rows) + 1), 0);
        });
    }
}

} // namespace
} // namespace vx::abc
