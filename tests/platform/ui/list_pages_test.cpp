// A long list goes to the display a page at a time: the rows it shows, a page before and a
// page after; scrolling asks for another page, and a change of the rows reads only the page.
#include <string>

#include "platform/rtl/rowsource.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "uitest.h"

namespace vx::ui {
namespace {

// Rows "row 1" .. "row n", counting the cells read.
class CountingRows : public rtl::RowSource {
public:
    // Every cell read is counted in reads, which is mutable because cell is const. The returned
    // text carries the row number cell was asked for, so the test can tell which row a shown line
    // came from.
    explicit CountingRows(std::size_t rows) : rows_(rows) {}
    std::size_t rowCount() const override { return rows_; }
    std::size_t fieldCount() const override { return 1; }
    rtl::Value cell(std::size_t row, std::size_t) const override {
        ++reads;
        return rtl::Value("row " + std::to_string(row) + suffix);
    }
    void setCell(std::size_t, std::size_t, const rtl::Value&) override {}
    std::uint64_t revision() const override { return revision_; }
    // Changing the suffix alters every cell, and the revision rises with it so the list can tell
    // its rows have changed.
    void change(std::string s) {
        suffix = std::move(s);
        ++revision_;
    }
    mutable std::size_t reads = 0;
    std::string suffix;

private:
    std::size_t rows_;
    std::uint64_t revision_ = 1;
};

class ListPagesTest : public test::DriverTest {};

TEST_F(ListPagesTest, ALongListReadsOnlyThePageAroundWhatIsShown) {
    // With 100,000 rows, a limit of 1,000 reads shows that only a page around the shown rows was
    // read, not the whole list.
    CountingRows rows(100000);
    bool changed = false;
    driver.start([&] {
        Window w = window("P1$LIST", "Long List")
                       .controls({list("80L~Text~@s20@").equate("?LIST"),
                                  button("&Change").equate("?CHANGE")})
                       .build();
        w.FROM(w.feq("?LIST"), &rows);
        w.OPEN("Long");
        while (ACCEPT())
            if (EVENT() == EVENT_Accepted && FIELD() == w.feq("?CHANGE")) {
                rows.change("*");
                changed = true;
            }
    });
    ui::WindowId w = driver.window("Long List");
    int list = driver.control(w, "?LIST");
    EXPECT_EQ(driver.rowTotal(w, list), 100000u);
    // The first page begins at row 1, and its text is "row 1", so rows reach cell counted from 1.
    EXPECT_EQ(driver.firstRow(w, list), 1u);
    EXPECT_LE(rows.reads, 1000u);
    ASSERT_FALSE(driver.rows(w, list).empty());
    EXPECT_EQ(driver.rows(w, list).front().at(0), "row 1");

    rows.reads = 0;
    // showRows asks for rows 50,000 to 50,029. The page must start at or before 50,000 and reach
    // at least 50,030, and page.at(50000 - first) then finds row 50,000 inside it.
    driver.showRows(w, list, 50000, 30); // scrolled: 30 rows from row 50,000
    std::size_t first = driver.firstRow(w, list);
    const auto& page = driver.rows(w, list);
    EXPECT_LE(first, 50000u);
    EXPECT_GE(first + page.size(), 50030u);
    EXPECT_EQ(page.at(50000 - first).at(0), "row 50000");
    EXPECT_LE(rows.reads, 1000u);

    rows.reads = 0;
    // Here the button is found by its text rather than its equate.
    driver.press(w, driver.control(w, "&Change"));
    EXPECT_TRUE(changed);
    EXPECT_LE(rows.reads, 1000u); // the page again, not the list
    // After the change, the shown row carries the new suffix, read again within the same limit.
    EXPECT_EQ(driver.rows(w, list).at(50000 - driver.firstRow(w, list)).at(0), "row 50000*");
    driver.close(w);
    driver.join();
}

TEST_F(ListPagesTest, AShortListGoesWhole) {
    // A 40-row list goes to the display whole, so both the rows shown and the total are 40.
    CountingRows rows(40);
    driver.start([&] {
        Window w = window("P1$LIST", "Short List")
                       .controls({list("80L~Text~@s20@").equate("?LIST")})
                       .build();
        w.FROM(w.feq("?LIST"), &rows);
        w.OPEN("Short");
        while (ACCEPT()) {
        }
    });
    ui::WindowId w = driver.window("Short List");
    int list = driver.control(w, "?LIST");
    EXPECT_EQ(driver.rows(w, list).size(), 40u);
    EXPECT_EQ(driver.rowTotal(w, list), 40u);
    driver.close(w);
    driver.join();
}

} // namespace
} // namespace vx::ui
