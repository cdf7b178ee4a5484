// The text-file and binary-file drivers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

// Reads the whole file in binary, 4096 bytes at a time, so CR and LF bytes come back exactly as
// stored. A file that cannot be opened yields an empty string.
std::string fileText(const std::string& path) {
    std::string out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

// The ASSERT_NE returns only from this helper on failure, not from the calling test, which then
// goes on with its own checks.
void writeFileText(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Members are built in declaration order: the folder first, then the path inside it, then the
// record file bound to that path. Each test gets a fresh folder.
class TextFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string name = folder.file("source.clw");
    RecordFile<SourceFileRecord> sou{sourceFileLayout(), nameFrom(name)};

    // Reads every line from the start until NEXT fails. Any error other than NoRecErr at the end
    // fails the test.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        SET(sou);
        for (NEXT(sou); ERRORCODE() == 0; NEXT(sou)) out.push_back(sou.rec.STR.str());
        EXPECT_EQ(ERRORCODE(), rtl::NoRecErr);
        return out;
    }
};

TEST_F(TextFileTest, ReadsLinesOfEitherEndingAndCutsLongOnes) {
    std::string longLine(300, 'x');
    // The content mixes CRLF, bare LF, an empty CRLF line, a 300-character line, a lone CR inside
    // a line and a last line with no ending. The expected lines show that the long line is cut to
    // 275 characters and the lone CR is kept as text.
    writeFileText(name, "first\r\nsecond\n\r\n" + longLine + "\r\nbare\rCR\nlast");
    OPEN(sou, 0x22);
    ASSERT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"first", "second", "", std::string(275, 'x'),
                                                 "bare\rCR", "last"}));
    // The empty line counts as a record, so there are 6.
    EXPECT_EQ(RECORDS(sou), 6);
}

TEST_F(TextFileTest, WritesLinesWithCrLfAndRewritesInPlace) {
    CREATE(sou);
    ASSERT_EQ(ERRORCODE(), 0);
    OPEN(sou, 0x42);
    STREAM(sou);
    // The trailing spaces of "one  " are clipped on write, and the high bytes pass through
    // unchanged.
    for (const char* t : {"one  ", "two", "\xe4\xf6\xfc"}) {
        sou.rec.STR = t;
        ADD(sou);
        ASSERT_EQ(ERRORCODE(), 0);
    }
    FLUSH(sou);
    EXPECT_EQ(fileText(name), "one\r\ntwo\r\n\xe4\xf6\xfc\r\n");
    SET(sou);
    NEXT(sou);
    NEXT(sou);
    // POSITION counts bytes from 1. "one\r\n" takes 5 bytes, so the second line starts at 6.
    long long at = POSITION(sou);
    EXPECT_EQ(at, 6);
    sou.rec.STR = "2";
    // PUT pads "2" with spaces to the old line's 3 characters. The file keeps its length, and the
    // third line stays where it was.
    PUT(sou);
    EXPECT_EQ(ERRORCODE(), 0);
    EXPECT_EQ(fileText(name), "one\r\n2  \r\n\xe4\xf6\xfc\r\n");
    GET(sou, at);
    EXPECT_EQ(sou.rec.STR.str(), "2");
    PREVIOUS(sou);
    // Text files read only forward.
    EXPECT_EQ(ERRORCODE(), FunctionNotSupportedErr);
}

TEST_F(TextFileTest, AWholeLineWiderThanTheFieldIsWrittenAsGiven) {
    CREATE(sou);
    OPEN(sou, 0x42);
    STREAM(sou);
    const std::string wide = std::string(2100, 'w') + "end";
    // The 2100 w's plus "end" are written in full even though they are wider than the field; only
    // the trailing spaces are clipped. Read back, the line is cut to the field's 275 characters.
    sou.ADDLINE(wide + "   ");
    ASSERT_EQ(ERRORCODE(), 0);
    sou.rec.STR = "after";
    ADD(sou);
    FLUSH(sou);
    EXPECT_EQ(fileText(name), wide + "\r\nafter\r\n") << "clipped, whole, record buffer untouched";
    EXPECT_EQ(lines(), (std::vector<std::string>{std::string(275, 'w'), "after"}));
}

TEST_F(TextFileTest, ErrorsAsForAnyFile) {
    // The file does not exist yet, so OPEN fails and the file stays closed. That is why NEXT then
    // reports NotOpenErr.
    OPEN(sou, 0x22);
    EXPECT_EQ(ERRORCODE(), rtl::NoFileErr);
    NEXT(sou);
    EXPECT_EQ(ERRORCODE(), rtl::NotOpenErr);
    writeFileText(name, "x\n");
    OPEN(sou, 0x40);
    ASSERT_EQ(ERRORCODE(), 0);
    // This open mode refuses ADD.
    ADD(sou);
    EXPECT_EQ(ERRORCODE(), rtl::NoAccessErr);
    OPEN(sou, 0x40);
    EXPECT_EQ(ERRORCODE(), rtl::IsOpenErr);
    RecordFile<SourceFileRecord> other{sourceFileLayout(), nameFrom(name)};
    OPEN(other, 0x12);
    EXPECT_EQ(ERRORCODE(), rtl::NoAccessErr) << "a second opener in the same process clashes too";
    // None of the refused calls changed the file.
    EXPECT_EQ(fileText(name), "x\n");
}

TEST_F(TextFileTest, CreateNeverTruncatesThroughALinkSomeoneElsePlanted) {
    // Only root can give a link to another user, so the test needs root to set it up.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    const std::string victim = folder.file("victim.txt");
    writeFileText(victim, "precious\n");
    ASSERT_EQ(::symlink(victim.c_str(), name.c_str()), 0);
    ASSERT_EQ(::lchown(name.c_str(), 65534, 65534), 0);
    CREATE(sou);
    // CREATE refuses the link owned by another user: the target keeps its bytes and the link stays
    // a link.
    EXPECT_EQ(ERRORCODE(), rtl::NoAccessErr);
    EXPECT_EQ(fileText(victim), "precious\n");
    EXPECT_TRUE(std::filesystem::is_symlink(name));
}

TEST_F(TextFileTest, CreateGoesThroughTheUsersOwnLink) {
    const std::string target = folder.file("real.clw");
    writeFileText(target, "old\n");
    ASSERT_EQ(::symlink(target.c_str(), name.c_str()), 0);
    // A link owned by the user running the test is followed, and the target gets the new contents.
    CREATE(sou);
    ASSERT_EQ(ERRORCODE(), 0);
    OPEN(sou, 0x22);
    sou.rec.STR = "new";
    ADD(sou);
    CLOSE(sou);
    EXPECT_EQ(fileText(target), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(name));
}

// Packed as 9 bytes per record: 3 for the tag, 2 for the count and 4 for the value.
struct Block {
    rtl::String<3> tag;
    std::uint16_t count = 0;
    std::int32_t value = 0;
};
const Layout& blockLayout() {
    static const Layout l = Layout("BLOCK", DriverKind::Dos)
                                .field("B:TAG", &Block::tag)
                                .field("B:COUNT", &Block::count)
                                .field("B:VALUE", &Block::value);
    return l;
}

TEST(BinaryFileTest, FixedRecordsPackedLittleEndian) {
    TempFolder folder;
    std::string name = folder.file("data.bin");
    RecordFile<Block> bin(blockLayout(), nameFrom(name));
    CREATE(bin);
    OPEN(bin, 0x12);
    ASSERT_EQ(ERRORCODE(), 0);
    bin.rec.tag = "AB";
    bin.rec.count = 0x0102;
    bin.rec.value = -2;
    ADD(bin);
    bin.rec.tag = "CDE";
    bin.rec.count = 7;
    bin.rec.value = 1;
    ADD(bin);
    CLOSE(bin);
    // "AB" is padded with a space to 3 bytes. 0x0102 is stored little-endian as 02 01, and -2
    // becomes fe ff ff ff. Two records make 18 bytes.
    EXPECT_EQ(fileText(name), std::string("AB \x02\x01\xfe\xff\xff\xff"
                                          "CDE\x07\x00\x01\x00\x00\x00",
                                          18));
    // 20 bytes hold two whole records and 2 bytes more. RECORDS counts that short remainder as a
    // third record, and its tag reads as "XY" followed by a zero byte.
    writeFileText(name, fileText(name) + "XY"); // a short last record
    OPEN(bin, 0x22);
    EXPECT_EQ(RECORDS(bin), 3);
    std::vector<std::string> tags;
    SET(bin);
    for (NEXT(bin); ERRORCODE() == 0; NEXT(bin)) tags.push_back(bin.rec.tag.str());
    EXPECT_EQ(tags, (std::vector<std::string>{"AB", "CDE", std::string("XY\0", 3)}));
    // Position 10 is the byte after the first 9-byte record, so this reads the second record. PUT
    // rewrites that same record.
    GET(bin, 10);
    EXPECT_EQ(bin.rec.value, 1);
    bin.rec.value = 5;
    PUT(bin);
    GET(bin, 10);
    EXPECT_EQ(bin.rec.value, 5);
}

} // namespace
} // namespace vx::data::test
