// A range on a key compares as the key does: a case-insensitive key keeps "FRA" and "fra"
// together, and a range on it takes both.
#include <gtest/gtest.h>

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

std::vector<std::string> wordsInRange(bool caseInsensitive, const std::string& language) {
    data::test::TempFolder folder;
    data::RecordFile<WordRecord> file(wordLayout(caseInsensitive),
                                      data::fixedName(folder.file("words.tps")));
    data::CREATE(file);
    data::OPEN(file, 0x22);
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
    data::CLOSE(file);

    ErrorClass errors;
    errors.Init();
    FileManager access;
    access.Init([&file]() -> data::File& { return file; }, errors);
    RelationManager relate;
    relate.Init(access);
    EXPECT_EQ(relate.Open(), Benign);
    std::vector<std::string> words;
    {
        ViewManager view;
        view.Init(relate);
        view.AddSortOrder(file.key(0));
        view.AddRange(0, [&language] { return rtl::Value(language); });
        EXPECT_EQ(view.Reset(), Benign);
        while (view.Next() == Benign) words.emplace_back(file.rec.WORD.clip());
        view.Kill();
    }
    relate.Close();
    relate.Kill();
    access.Kill();
    errors.Kill();
    return words;
}

TEST(ViewRange, ARangeComparesAsItsKeyDoes) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(wordsInRange(true, "fra"), (Words{"a", "b", "c", "d"}));
    EXPECT_EQ(wordsInRange(true, "FRA"), (Words{"a", "b", "c", "d"}));
    EXPECT_EQ(wordsInRange(false, "fra"), (Words{"b", "d"}));
    EXPECT_EQ(wordsInRange(false, "FRA"), (Words{"a"}));
}

} // namespace
} // namespace vx::abc
