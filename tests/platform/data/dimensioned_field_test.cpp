// Dimensioned fields: each element is a field of its own, stored, read back and reached by
// name like any other field.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

// Each element of MONTHS and DAYS becomes a separate field of the layout.
struct CalendarRecord {
    std::int32_t ID = 0;
    std::array<rtl::String<13>, 12> MONTHS;
    std::array<std::int16_t, 3> DAYS{};
    rtl::String<3> CODE;
};

const Layout& calendarLayout() {
    static const Layout l = Layout("CALENDAR")
                                .field("CAL:ID", &CalendarRecord::ID)
                                .field("CAL:MONTHS", &CalendarRecord::MONTHS)
                                .field("CAL:DAYS", &CalendarRecord::DAYS)
                                .field("CAL:CODE", &CalendarRecord::CODE)
                                .key("CAL:KID", {"CAL:ID"}, {.primary = true});
    return l;
}

TEST(DimensionedFieldTest, EachElementIsAFieldNamedWithItsIndexInRecordOrder) {
    const Layout& l = calendarLayout();
    // The fields are ID at 0, the months at 1 to 12, the days at 13 to 15 and CODE at 16.
    ASSERT_EQ(l.fields().size(), 1u + 12u + 3u + 1u);
    // The packed size adds up to 4 + 156 + 6 + 3 = 169 bytes, with no padding between fields.
    EXPECT_EQ(l.packedSize(), 4u + 12u * 13u + 3u * 2u + 3u);
    // Names match whatever their case, and the bracketed index starts at 1. DAYS[3] is 13 + 2 =
    // field 15.
    EXPECT_EQ(l.fieldIndex("cal:months[1]"), 1u);
    EXPECT_EQ(l.fieldIndex("CAL:MONTHS[12]"), 12u);
    EXPECT_EQ(l.fieldIndex("CAL:DAYS[3]"), 15u);
    // An index past the end, or the bare array name, names no field.
    EXPECT_FALSE(l.fieldIndex("CAL:MONTHS[13]"));
    EXPECT_FALSE(l.fieldIndex("CAL:MONTHS"));
    EXPECT_EQ(l.fields()[12].size, 13u);
    EXPECT_EQ(l.fields()[13].type, FieldType::SHORT);

    CalendarRecord rec;
    rec.MONTHS[1] = "Februar";
    rec.DAYS[2] = 31;
    // Field 2 is MONTHS[2], stored in rec.MONTHS[1]. Clipping removes the padding of the
    // 13-character slot.
    EXPECT_EQ(rtl::clipped(l.text(&rec, 2)), "Februar");
    EXPECT_EQ(l.number(&rec, 15), 31);
    // Field 12 is MONTHS[12], the last element at array index 11.
    l.setText(&rec, 12, "Dezember");
    EXPECT_EQ(rec.MONTHS[11].str(), "Dezember");
}

TEST(DimensionedFieldTest, ElementsAreStoredAndReadBack) {
    TempFolder folder;
    std::string name = folder.file("calendar.tps");
    RecordFile<CalendarRecord> f(calendarLayout(), nameFrom(name));
    CREATE(f);
    OPEN(f, mode::ReadWrite | mode::DenyNone);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    f.rec.ID = 7;
    for (std::size_t i = 0; i < 12; ++i) f.rec.MONTHS[i] = "M" + std::to_string(i + 1);
    f.rec.DAYS = {28, 30, 31};
    f.rec.CODE = "deu";
    ADD(f);
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    // CLEAR blanks the record, so the values checked next can only come from the file. Only the
    // key field ID is set again before the GET.
    f.CLEAR();
    f.rec.ID = 7;
    GET(f, f.key(0));
    ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    EXPECT_EQ(f.rec.MONTHS[0].str(), "M1");
    EXPECT_EQ(f.rec.MONTHS[11].str(), "M12");
    EXPECT_EQ(f.rec.DAYS[1], 30);
    EXPECT_EQ(f.rec.CODE.str(), "deu");
    CLOSE(f);
}

} // namespace
} // namespace vx::data::test
