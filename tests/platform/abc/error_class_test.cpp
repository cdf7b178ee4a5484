// The error class's packed message table and its placeholders.
#include <gtest/gtest.h>

#include "platform/abc/error_class.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"

namespace vx::abc {
namespace {

// Stands in for the real error class so no box is shown. Each MESSAGEBOX call records the text,
// the caption and the button set it was asked to show, then returns the preset answer. This lets a
// test check what would have appeared and steer a confirmation.
class RecordingErrors : public ErrorClass {
public:
    int MESSAGEBOX(int, std::string_view text, std::string_view caption, std::string_view,
                   std::string_view shown, int, int) override {
        texts.emplace_back(text);
        captions.emplace_back(caption);
        buttons.emplace_back(shown);
        return answer;
    }
    std::vector<std::string> texts, captions, buttons;
    // Starts as OK. A test sets it before a call to get another reply, as the confirm-delete check
    // does with BUTTON_NO.
    int answer = rtl::BUTTON_OK;
};

TEST(ErrorClassTest, BlockRoundTripsAndRefusesWhatItCannotHold) {
    std::vector<ErrorEntry> entries{{700, Notify, "Title", "Text %File"}, {900, Fatal, "", ""}};
    auto block = packErrorBlock(entries);
    ASSERT_TRUE(block);
    auto back = parseErrorBlock(*block);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].title, "Title");
    EXPECT_EQ((*back)[1].level, Fatal);

    // Packing fails outright for a 64-character title or a 256-character text; no block comes
    // back.
    EXPECT_FALSE(packErrorBlock({{1, Notify, std::string(64, 't'), "x"}}));
    EXPECT_FALSE(packErrorBlock({{1, Notify, "t", std::string(256, 'x')}}));
    // Cut short anywhere, or with bytes left over, a block is refused as a whole.
    for (std::size_t n = 0; n < block->size(); ++n)
        EXPECT_FALSE(parseErrorBlock(std::string_view(*block).substr(0, n))) << n;
    // One trailing byte after a complete block is refused just like a short block.
    EXPECT_FALSE(parseErrorBlock(*block + "x"));

    RecordingErrors errors;
    errors.Init();
    // A truncated block given to ADDERRORS fails and leaves none of its entries behind, so 700
    // stays unknown until the whole block is added.
    EXPECT_FALSE(errors.ADDERRORS(block->substr(0, 5)));
    EXPECT_EQ(errors.entry(700), nullptr);
    EXPECT_TRUE(errors.ADDERRORS(*block));
    ASSERT_NE(errors.entry(700), nullptr);
}

TEST(ErrorClassTest, PlaceholdersProcedureNameAndInitAgain) {
    RecordingErrors errors;
    errors.Init();
    errors.Init(); // again: the table is set up once more, not twice
    errors.SetProcedureName("ProB");
    rtl::setError(rtl::DupKeyErr);
    errors.SetField("Pro:KProject");
    // With DupKeyErr pending, the duplicate-key message puts both the field named by SetField and
    // the file name into its text, and reports Notify.
    EXPECT_EQ(errors.ThrowFile(Msg_DuplicateKey, "PROJECTS"), Notify);
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_NE(errors.texts[0].find("Pro:KProject"), std::string::npos);
    EXPECT_NE(errors.texts[0].find("PROJECTS"), std::string::npos);
    EXPECT_EQ(errors.captions[0], "Duplicate Key") << "the title alone, without the procedure";
    EXPECT_EQ(errors.GetProcedureName(), "ProB");

    // A value put into a placeholder is not scanned again, so the "%File" inside it stays literal.
    errors.ThrowMessage(Msg_ShowMessage, "100% done %File");
    EXPECT_EQ(errors.texts[1], "100% done %File") << "a value is not filled in again";

    errors.answer = rtl::BUTTON_NO;
    EXPECT_EQ(errors.Message(Msg_ConfirmDelete, rtl::BUTTON_YES + rtl::BUTTON_NO, rtl::BUTTON_NO),
              rtl::BUTTON_NO);
    EXPECT_EQ(errors.buttons[2], std::to_string(rtl::BUTTON_YES + rtl::BUTTON_NO));

    // An unknown number such as 999 still produces a Notify box whose text names that number.
    EXPECT_EQ(errors.Throw(999), Notify);
    EXPECT_NE(errors.texts.back().find("999"), std::string::npos);
    errors.Kill();
    // After Kill the table is empty, so even a built-in message has no entry.
    EXPECT_EQ(errors.entry(Msg_DuplicateKey), nullptr);
}

} // namespace
} // namespace vx::abc
