// The two listings, read from the page model the preview is given: the dictionary of several
// language codes, a language file over several pages, an empty file, a read error, the
// interface language's translations, and a listing while entries are deleted.
#include <atomic>
#include <map>

#include "assistant/langfile_queue.h"
#include "platform/data/dictionary_owner.h"
#include "platform/data/file.h"
#include "platform/rtl/date.h"
#include "platform/ui/runtime.h"
#include "resources/vxta/vxta_resources.h"
#include "tests/assistant/assistant_fixture.h"

namespace vxta::test {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// The texts of one band on a page, a line per band printed (items of one line share their
// top), left to right, without leading or trailing blanks.
Lines bandLines(const ui::ReportPage& page, const std::string& band) {
    std::map<int, std::vector<std::pair<int, std::string>>> byTop;
    for (const ui::ReportItem& item : page.items)
        if (item.band == band && item.kind == ui::ReportItemKind::Text)
            byTop[item.at.y].emplace_back(item.at.x, item.text);
    Lines out;
    for (auto& [top, items] : byTop) {
        std::sort(items.begin(), items.end());
        std::vector<std::string> line;
        // Numbers print right-aligned in their picture's width: compared without the blanks.
        for (auto& [x, text] : items) {
            std::string_view t = rtl::clipped(text);
            t.remove_prefix(std::min(t.find_first_not_of(' '), t.size()));
            line.push_back(std::string(t));
        }
        out.push_back(line);
    }
    return out;
}

Lines allDetails(const std::vector<ui::ReportPage>& pages) {
    Lines out;
    for (const ui::ReportPage& page : pages)
        for (auto& line : bandLines(page, "Detail")) out.push_back(line);
    return out;
}

class ListingTest : public AssistantTest {
protected:
    ListingTest() {
        // The interface language translates some of the listings' texts.
        fs::create_directories(workDir);
        writeTypeFile(work("en_VXTA.ltf"),
                      {{"Lookup Value", "Source", "String"},
                       {"Page", "Seite", "String"},
                       {"Entries:", "Eintraege:", "String"},
                       {"Language File Maintenance Utility: Language Dictionary Print",
                        "Woerterbuch", "String"},
                       {"VX Dictionary File", "Woerterbuchliste", "WinTitle"}});
    }
    const ui::change::ReportRequested& printed() {
        EXPECT_FALSE(driver.reports().empty());
        return driver.reports().back();
    }
    long day = rtl::DATE(3, 14, 2026);
};

TEST_F(ListingTest, TheDictionaryListsEveryLanguageInKeyOrderWithTranslatedTexts) {
    std::string dict = (workDir.parent_path() / "two.ldf").string();
    auto record = [](const char* language, const char* lookup, const char* replacement,
                     long added) {
        DctRecord r;
        r.LANGUAGE = language;
        r.LOOKUP = lookup;
        r.REPLACEMENT = replacement;
        r.ADDED = static_cast<std::int32_t>(added);
        return r;
    };
    writeDictionary(
        dict, {record("fra", "Save", "Enregistrer", day), record("deu", "Save", "Speichern", day),
               record("fra", "Open", "Ouvrir", day - 1), record("deu", "Close", "Schliessen", day),
               record("deu", "Open", "Oeffnen", day)});
    putSetting("Dict File", dict);
    start();
    driver.setClock(day, 0);
    driver.expectReport(ui::input::ReportOutcome::Cancelled);
    pressMenu("&Print Dictionary File");
    const auto& report = printed();
    EXPECT_EQ(report.title, "Woerterbuchliste");
    ASSERT_EQ(report.pages.size(), 1u);
    Lines header = bandLines(report.pages[0], "Header");
    ASSERT_EQ(header.size(), 4u);
    EXPECT_EQ(header[0], (std::vector<std::string>{"Woerterbuch"}));
    EXPECT_EQ(header[1].at(0), "Print Date:");
    // "@d6" (day first) through the picture engine: the locale's order, month first.
    EXPECT_EQ(header[1].at(1), "3/14/2026");
    EXPECT_EQ(header[1].at(2), "Eintraege:");
    EXPECT_EQ(header[1].at(3), "5");
    EXPECT_EQ(header[2], (std::vector<std::string>{"File:", dict}));
    EXPECT_EQ(header[3], (std::vector<std::string>{"Source", "Replacement Value", "Date Added"}));
    Lines details = allDetails(report.pages);
    std::vector<std::vector<std::string>> texts;
    for (auto& line : details) texts.push_back({line.at(0), line.at(1)});
    EXPECT_EQ(texts, (Lines{{"Close", "Schliessen"},
                            {"Open", "Oeffnen"},
                            {"Save", "Speichern"},
                            {"Open", "Ouvrir"},
                            {"Save", "Enregistrer"}}));
    EXPECT_EQ(details[3].at(2), "3/13/2026");
    EXPECT_EQ(bandLines(report.pages[0], "Footer"), (Lines{{"Seite", "1"}}));
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(ListingTest, ALanguageFileOf300EntriesRunsOverPagesInQueueOrder) {
    std::vector<Entry> entries;
    for (int i = 0; i < 300; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "Text %03d", i);
        entries.push_back({text, i % 2 ? "" : std::string("Texte ") + (text + 5), "Message"});
    }
    std::string path = (workDir.parent_path() / "big.ltf").string();
    writeTypeFile(path, entries);
    start();
    openLanguageFile(path);
    driver.expectReport(ui::input::ReportOutcome::Cancelled);
    pressMenu("&Print Language File");
    const auto& report = printed();
    ASSERT_GT(report.pages.size(), 5u);
    Lines details = allDetails(report.pages);
    ASSERT_EQ(details.size(), 300u);
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(details[i].at(0), entries[i].lookup);
        EXPECT_EQ(details[i].back(), "Message");
    }
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
        EXPECT_EQ(bandLines(report.pages[p], "Footer"), (Lines{{"Seite", std::to_string(p + 1)}}));
        Lines header = bandLines(report.pages[p], "Header");
        EXPECT_EQ(header.at(1).at(3), "300");
        EXPECT_EQ(header.at(2), (std::vector<std::string>{"File:", path}));
    }
    // No line prints below the page's detail area.
    for (const ui::ReportPage& page : report.pages)
        for (const ui::ReportItem& item : page.items)
            if (item.band == "Detail") {
                EXPECT_LE(item.at.y + item.at.height, 1375 + 9479);
            }
    driver.close(editor());
    EXPECT_EQ(exitProgram(), 0);
}

TEST_F(ListingTest, AnEmptyStringFilePrintsItsHeaderWithNoLines) {
    std::string path = (workDir.parent_path() / "empty.str").string();
    writeStringFile(path, {});
    start();
    openLanguageFile(path);
    driver.expectReport(ui::input::ReportOutcome::Cancelled);
    // The toolbar's button prints on a thread of its own.
    driver.press(frame(), driver.control(frame(), "?PRINTLANGBUTTON"));
    const auto& report = printed();
    ASSERT_EQ(report.pages.size(), 1u);
    Lines header = bandLines(report.pages[0], "Header");
    EXPECT_EQ(header.at(0),
              (std::vector<std::string>{"Language File Maintenance Utility: Language File Print"}));
    EXPECT_EQ(header.at(1).at(3), "0");
    EXPECT_EQ(header.at(2), (std::vector<std::string>{"File:", path})); // a string file's name
    EXPECT_TRUE(allDetails(report.pages).empty());
    driver.close(editor());
    EXPECT_EQ(exitProgram(), 0);
}

// The listing prints from a copy of the queue: another thread deleting entries, as the
// editor's Delete does, while it prints changes nothing on the pages.
std::atomic<int> deleted{0};
void deleteWhilePrinting() {
    for (int i = 0; i < 100 && LangFileQueue().RECORDS() > 0; ++i) {
        LangFileQueue().GET(1);
        LangFileQueue().DELETE();
        ++deleted;
        ui::YIELD();
    }
}

TEST_F(ListingTest, EntriesDeletedWhileItPrintsStillPrint) {
    driver.expectReport(ui::input::ReportOutcome::Cancelled);
    driver.start([] {
        registerVxtaResources();
        LangQueue& queue = LangFileQueue();
        queue.FREE();
        for (int i = 0; i < 300; ++i) {
            queue.buffer = {};
            queue.buffer.LOOKUP = "Entry " + std::to_string(1000 + i);
            queue.buffer.ENTRYTYPE = "String";
            queue.ADD();
        }
        G_TYPFILE = "app.ltf";
        bindLangFile(KIND_Type);
        G_LANGLOADED = 1;
        ui::START(deleteWhilePrinting);
        PrintLangFile();
        G_LANGLOADED = 0;
        bindLangFile(KIND_None);
        queue.FREE();
    });
    driver.join();
    running = false;
    EXPECT_EQ(deleted, 100);
    Lines details = allDetails(printed().pages);
    ASSERT_EQ(details.size(), 300u);
    EXPECT_EQ(details.front().at(0), "Entry 1000");
    EXPECT_EQ(details.back().at(0), "Entry 1299");
}

} // namespace
} // namespace vxta::test

namespace vxta::test {
namespace {

TEST_F(ListingTest, AReadErrorEndsTheDictionaryListingWithALineThatSaysSo) {
    std::string dict = (workDir.parent_path() / "damaged.ldf").string();
    std::vector<DctRecord> records;
    for (int i = 0; i < 600; ++i) {
        DctRecord r;
        r.LANGUAGE = "fra";
        r.LOOKUP = "Text " + std::to_string(10000 + i) + std::string(200, 'x');
        r.REPLACEMENT = "Texte " + std::to_string(10000 + i) + std::string(200, 'y');
        records.push_back(r);
    }
    {
        // One transaction for the lot.
        data::RecordFile<DctRecord> f(dctLayout(), data::fixedName(dict),
                                      [] { return data::dictionaryOwner(); });
        f.CREATE();
        f.OPEN();
        f.STREAM();
        for (const DctRecord& r : records) {
            f.rec = r;
            f.ADD();
        }
        f.FLUSH();
        f.CLOSE();
    }
    putSetting("Dict File", dict);
    start();
    {
        // The disk fails while the program runs: the pages in the second half of the file
        // are damaged after it was opened sound.
        std::fstream f(dict, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0, std::ios::end);
        auto size = static_cast<long long>(f.tellp());
        for (long long at = size / 2; at < size - 4096; at += 4096) {
            f.seekp(at);
            f << std::string(16, '\xA5');
        }
    }
    driver.expectReport(ui::input::ReportOutcome::Cancelled);
    pressMenu("&Print Dictionary File");
    const auto& report = printed();
    // What was read before the damage prints, in order; then the line that says why it ends.
    Lines details = allDetails(report.pages);
    ASSERT_GT(details.size(), 0u);
    ASSERT_LT(details.size(), records.size());
    for (std::size_t i = 0; i < details.size(); ++i)
        EXPECT_EQ(details[i].at(0), std::string(records[i].LOOKUP.clip()).substr(0, 64));
    EXPECT_EQ(bandLines(report.pages.back(), "Notice"),
              (Lines{{"A read error ends the listing here: Invalid Data File"}}));
    EXPECT_EQ(exitProgram(), 0);
    // The notice's fixed part went to the interface language for translation, alone.
    std::vector<Entry> texts = readTypeFile(work("en_VXTA.ltf"));
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        Entry{"A read error ends the listing here:", "", "String"}),
              texts.end());
}

} // namespace
} // namespace vxta::test
