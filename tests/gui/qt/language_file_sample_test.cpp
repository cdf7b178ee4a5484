// The sample program translated by the files a user names on the Qt display: a language file,
// an environment file and an NLS file. It shows the user's translations, German dates, numbers
// and message-box buttons, and adds what the language file lacks to it when it ends; its
// sources, which the README's worked example imports, hold every text it shows.
#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "engine/locale/picture_locale.h"
#include "engine/source/source_literals.h"
#include "engine/translation/enginefiles.h"
#include "gui/qt/framewindow.h"
#include "platform/data/statements.h"
#include "platform/rtl/environment.h"
#include "program/language_file_sample.h"
#include "qttest.h"
#include "sample/sample.h"

namespace vx::qt {
namespace {

namespace fs = std::filesystem;
using Entry = std::tuple<std::string, std::string, std::string>; // text, hot key, type

class LanguageFileSampleTest : public test::QtDisplayTest {
protected:
    // Each test runs in a fresh folder from mkdtemp, which fills in the XXXXXX of `pattern` in
    // place and returns null on failure. That folder becomes both the current directory and
    // VX_WORK_DIR, so the relative files the program writes land there. The sample's items are
    // refilled and their change count zeroed so every test starts from the same data.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vxlfsample-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(folder_);
        setenv("VX_WORK_DIR", folder_.c_str(), 1);
        ui::sample::registerSampleResources();
        ui::sample::fillItems();
        ui::sample::data().changes = 0;
        files.language = path("German.ltf");
    }
    // The program is stopped first, so it has ended before its environment is reset and its folder
    // is removed. remove_all takes an error_code, so a folder it cannot remove fails no test.
    void TearDown() override {
        stop();
        rtl::resetEnvironment();
        fs::current_path(previous_);
        unsetenv("VX_WORK_DIR");
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Entries (text, hot key, type, replacement) written into the language file.
    void writeLanguageFile(
        const std::vector<std::tuple<std::string, std::string, std::string, std::string>>&
            entries) {
        // A new language file is created, so only the given entries are in it. ERRORCODE is
        // checked after each ADD, and a failure names the entry's text.
        data::RecordFile<engine::TypeFileRecord> f(engine::typeFileLayout(),
                                                   data::fixedName(files.language));
        data::CREATE(f);
        data::OPEN(f);
        for (const auto& [text, hotKey, type, replacement] : entries) {
            f.CLEAR();
            f.rec.SOURCE = text;
            f.rec.LUHOTKEY = hotKey;
            f.rec.TYPE = type;
            f.rec.REPLACEMENT = replacement;
            data::ADD(f);
            ASSERT_EQ(rtl::ERRORCODE(), 0) << text;
        }
        data::CLOSE(f);
    }
    // Every record is read, in order, into a set of (text, hot key, type) with trailing blanks
    // clipped. Replacements are left out, and duplicate triples collapse into one. The file is
    // opened read-only and deny-none, and NEXT runs until ERRORCODE is non-zero.
    std::set<Entry> languageFile() {
        data::RecordFile<engine::TypeFileRecord> f(engine::typeFileLayout(),
                                                   data::fixedName(files.language));
        std::set<Entry> out;
        data::OPEN(f, data::mode::ReadOnly | data::mode::DenyNone);
        f.SET();
        for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f))
            out.emplace(f.rec.SOURCE.clip(), f.rec.LUHOTKEY.clip(), f.rec.TYPE.clip());
        data::CLOSE(f);
        return out;
    }
    // The program is given `files`, so the language, environment and NLS files must be written
    // before this call. The frame gets a fixed size before anything is checked or grabbed.
    void run() {
        start([this] { vx::sample::languageFileMain(files); });
        frame = window("Main");
        ASSERT_NE(frame, nullptr);
        frame->frame()->resize(860, 480);
        settle();
    }
    // The browse opened from the toolbar with the mouse.
    WindowView* openBrowse() {
        // Only a visible toolbar button whose text is exactly "Browse" counts. If there is none,
        // the result is null and no browse opens.
        for (QToolButton* b : frame->frame()->findChildren<QToolButton*>())
            if (b->isVisible() && b->text() == QStringLiteral("Browse")) {
                test::systemClick(b);
                settle();
                return window("BrowseItems");
            }
        return nullptr;
    }
    QString cell(QTableView* list, int row, int column) {
        return list->model()->data(list->model()->index(row, column)).toString().trimmed();
    }
    void pressButton(WindowView* view, std::string_view equate) {
        QWidget* button = widget(view, equate);
        ASSERT_NE(button, nullptr) << equate;
        test::systemClick(button);
        settle();
    }

    vx::sample::SampleFiles files;
    WindowView* frame = nullptr;

private:
    fs::path folder_, previous_;
};

// The ö of "Löschen" is written as the single byte \xF6. The message box later shows it as U+00F6.
TEST_F(LanguageFileSampleTest, TheUsersFilesGiveTranslationsGermanPicturesAndButtons) {
    writeLanguageFile({
        {"Sample Frame", "", "WinTitle", "Beispielprogramm"},
        {"Browse Items", "", "WinTitle", "Artikel"},
        {"Name", "", "LBoxFmt", "Bezeichnung"},
        {"Price", "", "LBoxFmt", "Preis"},
        {"Delete", "D", "Text", "L\xF6schen"},
        {"Delete %1?|Sure?", "", "String", "%1 l\xF6schen?|Sicher?"},
        {"Confirm", "", "String", "Best\xE4tigen"},
    });
    // The environment and the NLS file as the Environment Utility writes them.
    files.environment = path("German.env");
    // The environment file has CRLF line ends. Its CLABUTTON list gives the button texts that the
    // box below shows as "&Ja" and "&Nein".
    std::ofstream(files.environment, std::ios::binary)
        << "CLACOLSEQ=WINDOWS\r\nCLABUTTON=OK,&Ja,&Nein,&Abbrechen,&Wiederholen,&Ignorieren,"
           "Abbrechen,&Hilfe\r\n";
    files.nls = path("German.nls");
    engine::VXPICCT german;
    german.INIT(0x0407, 0, 0);
    // The NLS file is written from the picture locale that INIT set up, and it must exist before
    // the program starts.
    german.CREATENLS(files.nls);
    ASSERT_TRUE(fs::exists(files.nls));

    run();
    // A replacement shows with the blank the engine keeps for a hot key's marker.
    EXPECT_EQ(frame->frame()->windowTitle().trimmed(), QStringLiteral("Beispielprogramm"));
    WindowView* browse = openBrowse();
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(rtl::clipped(browse->property(0, ui::PROP_Text)), "Artikel");
    auto* list = qobject_cast<QTableView*>(widget(browse, "?LIST"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString().trimmed(),
              QStringLiteral("Bezeichnung"));
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Qty"))
        << "a text the file does not translate stays";
    // Row 1's price uses German pictures: a period groups the thousands and a comma marks the
    // decimals, as in 1.250,50.
    EXPECT_EQ(cell(list, 1, 2), QStringLiteral("1.250,50"));
    // The day may or may not have a leading zero, so both 2.11.2024 and 02.11.2024 pass.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^0?2\\.11\\.2024$")).match(cell(list, 1, 3)).hasMatch())
        << cell(list, 1, 3).toStdString();
    EXPECT_TRUE(frame->frame()->grab().save(test::screenshotPath("language-file-sample.png")));

    // Delete asks in German, with the environment's buttons.
    test::systemClick(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    settle();
    pressButton(browse, "?DELETE");
    // The box is asked for by the program's thread, so the test polls for it before reading it.
    ASSERT_TRUE(waitFor([&] { return qobject_cast<QMessageBox*>(display.pendingRequest()); }));
    auto* box = qobject_cast<QMessageBox*>(display.pendingRequest());
    // %1 becomes the highlighted row's name ("Apples"), and the | of the translation becomes a
    // line break.
    EXPECT_EQ(box->text(), QStringLiteral("Apples l\u00f6schen?\nSicher?"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Best\u00e4tigen"));
    QStringList buttons;
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    EXPECT_EQ(buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_TRUE(box->grab().save(test::screenshotPath("language-file-sample-message.png")));
    // Return takes the default button, No, so nothing is deleted and the list keeps its three
    // rows.
    test::systemKey(Qt::Key_Return); // the default: No
    settle();
    EXPECT_EQ(list->model()->rowCount(), 3);

    pressButton(browse, "?CLOSE");
    // The program adds the texts the language file lacks when it ends, so the file is read only
    // after stop.
    stop();
    const std::set<Entry> collected = languageFile();
    // Each of these texts was shown but not translated, so it must now be in the file with its hot
    // key and type.
    for (const Entry& lacking : {Entry{"Qty", "", "LBoxFmt"}, Entry{"Change", "C", "Text"},
                                 Entry{"Browse the items", "", "ToolTip"}})
        EXPECT_TRUE(collected.count(lacking)) << std::get<0>(lacking) << " collected";
    // Only texts from the program itself are collected: no item name such as "Apples", and no
    // picture.
    for (const auto& [text, hotKey, type] : collected) {
        EXPECT_EQ(text.find("Apples"), std::string::npos) << "the user's data is not collected";
        EXPECT_NE(type, "Picture") << text;
    }
}

// The language file the README's worked example imports from the sample's sources translates
// every text the sample shows: running through its windows adds nothing to the file but the
// run-time environment's own entries.
TEST_F(LanguageFileSampleTest, TheSampleSourcesHoldEveryTextItShows) {
    // VX_SAMPLE_SOURCES is the folder of the sample's sources that the build passes in.
    std::ifstream in(std::string(VX_SAMPLE_SOURCES) + "/sample.clw", std::ios::binary);
    ASSERT_TRUE(in) << VX_SAMPLE_SOURCES;
    engine::SourceLiteralScanner scanner;
    std::set<Entry> imported;
    std::vector<engine::SourceLiteral> found;
    std::string line;
    // CR is stripped from each line, and JoinSourceLine draws more lines through the lambda to
    // join a continued statement into one buffer. The joined buffer is then scanned for literals.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string buffer = line;
        engine::JoinSourceLine(
            [&in](std::string& next) {
                if (!std::getline(in, next)) return false;
                if (!next.empty() && next.back() == '\r') next.pop_back();
                return true;
            },
            buffer, 3000);
        found.clear();
        scanner.scan(buffer, found);
        for (const auto& literal : found) {
            const engine::SourceEntry e = engine::languageEntry(literal, true, false);
            // A literal with no text makes no entry. Duplicates across lines collapse in the set.
            if (!e.text.empty()) imported.emplace(e.text, e.hotKey, e.type);
        }
    }
    std::vector<std::tuple<std::string, std::string, std::string, std::string>> entries;
    // Replacements are left empty, as an import writes them before anyone translates.
    for (const auto& [text, hotKey, type] : imported) entries.emplace_back(text, hotKey, type, "");
    writeLanguageFile(entries);

    run();
    WindowView* browse = openBrowse();
    ASSERT_NE(browse, nullptr);
    // Each window and message the sample shows is opened once, so every text it shows is looked
    // up. That means the change form (cancelled), the delete question (answered No), and the
    // Statistics menu item.
    pressButton(browse, "?CHANGE");
    WindowView* form = window("ChangeItem");
    ASSERT_NE(form, nullptr);
    pressButton(form, "?CANCEL");
    pressButton(browse, "?DELETE");
    ASSERT_TRUE(waitFor([&] { return qobject_cast<QMessageBox*>(display.pendingRequest()); }));
    test::systemKey(Qt::Key_Return);
    settle();
    pressButton(browse, "?CLOSE");
    for (QAction* a : frame->frame()->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Statistics")) a->trigger();
    settle();
    stop();

    std::vector<std::string> lacking;
    // Any entry the import did not give is lacking, except the run-time environment's own. Those
    // are the texts starting with "CLA" and the default button list.
    for (const auto& [text, hotKey, type] : languageFile())
        if (!imported.count({text, hotKey, type}) && !text.starts_with("CLA") &&
            text != "OK,&Yes,&No,&Abort,&Retry,&Ignore,Cancel,&Help")
            lacking.push_back(type + " " + text);
    EXPECT_EQ(lacking, std::vector<std::string>{}) << "texts the sources do not hold";
}

} // namespace
} // namespace vx::qt
