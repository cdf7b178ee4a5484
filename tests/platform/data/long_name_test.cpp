// Keyed files under long names and long paths, as far as Linux takes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suite_records.h"
#include "temp_folder.h"

namespace vx::data::test {
namespace {

using rtl::ERRORCODE;

class LongNameTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string name;
    RecordFile<StringsRecord> file{stringsLayout(), nameFrom(name)};

    // A path of `length` characters in the test's folder, made of folders of up to 200
    // characters and a file name of `nameLength` (the folders are created).
    std::string pathOf(std::size_t length, std::size_t nameLength) {
        std::string path = folder.file("");
        path.pop_back(); // no final "/"
        char letter = 'a';
        while (path.size() + 1 + nameLength < length) {
            // Characters the next folder needs to make the length exact; a long rest is split
            // so that no folder name is left empty.
            std::size_t room = length - path.size() - 1 - nameLength - 1;
            std::size_t take = room <= 200 ? room : (room - 200 < 2 ? 150 : 200);
            path += "/" + std::string(take, letter++);
        }
        std::error_code ignored; // a path over the system's limit cannot be created
        std::filesystem::create_directories(path, ignored);
        return path + "/" + std::string(nameLength - 4, 'n') + ".str";
    }
};

TEST_F(LongNameTest, LongNamesAndPathsWorkAsKeyedFiles) {
    struct Case {
        std::size_t pathLength; // 0: in the test's folder
        std::size_t nameLength;
    };
    const Case cases[] = {{0, 230}, {0, 255}, {1000, 40}, {1000, 255}, {4000, 40}, {4000, 255}};
    for (const Case& c : cases) {
        name = c.pathLength ? pathOf(c.pathLength, c.nameLength)
                            : folder.file(std::string(c.nameLength - 4, 'n') + ".str");
        SCOPED_TRACE(std::to_string(name.size()) + " characters");
        ASSERT_TRUE(c.pathLength == 0 || name.size() == c.pathLength);

        // Twice: the second CREATE replaces the first file.
        for (int i = 0; i < 2; ++i) {
            CREATE(file);
            ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        }
        OPEN(file, mode::ReadWrite | mode::DenyNone);
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        file.rec.SOURCE = "one at a time";
        ADD(file);
        EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        STREAM(file);
        for (int i = 0; i < 3; ++i) {
            file.rec.SOURCE = "batch " + std::to_string(i);
            ADD(file);
            EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        }
        FLUSH(file);
        EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        file.rec.SOURCE = "batch 1";
        GET(file, file.key(0));
        EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        DELETE(file);
        EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        CLOSE(file);
        OPEN(file, mode::ReadOnly | mode::DenyNone);
        ASSERT_EQ(ERRORCODE(), 0) << rtl::ERROR();
        EXPECT_EQ(RECORDS(file), 3);
        CLOSE(file);
        // Nothing but the file is left beside it.
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(name).parent_path()))
            ++entries;
        EXPECT_EQ(entries, 1u);
        REMOVE(file);
        EXPECT_EQ(ERRORCODE(), 0) << rtl::ERROR();
    }
}

TEST_F(LongNameTest, ANameOverTheSystemsLimitIsRefusedAsAnInvalidName) {
    struct Case {
        std::string name;
        const char* cause; // a word of the message
    };
    const Case cases[] = {
        {folder.file(std::string(252, 'n') + ".str"), "255"},
        {pathOf(4200, 40), "4"},
    };
    for (const Case& c : cases) {
        name = c.name;
        SCOPED_TRACE(std::to_string(name.size()) + " characters");
        CREATE(file);
        EXPECT_EQ(ERRORCODE(), rtl::InvalidFileNameErr) << rtl::ERROR();
        EXPECT_NE(rtl::ERROR().find(c.cause), std::string::npos) << rtl::ERROR();
        OPEN(file, mode::ReadWrite | mode::DenyNone);
        EXPECT_EQ(ERRORCODE(), rtl::InvalidFileNameErr) << rtl::ERROR();
    }
}

} // namespace
} // namespace vx::data::test
