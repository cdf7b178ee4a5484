// The picture settings window on the Qt display: its "Open File" dialog proposes the bare name
// of the language file in that file's folder, whatever folder an earlier dialog showed.
#include <QFileDialog>
#include <atomic>

#include "browses_on_qt.h"
#include "platform/ui/dialogs.h"
#include "procedures/utility/vxsmu.h"

namespace vx::qt {
namespace {

namespace fs = std::filesystem;
using namespace vxsmf;

class OpenPicFileOnQtTest : public test::BrowsesOnQt {
protected:
    OpenPicFileOnQtTest() {
        fs::create_directories(root / "work" / "elsewhere");
        fs::create_directories(root / "work" / "pictures");
        languageFile = (root / "work" / "pictures" / "pic.ltf").string();
        writeLanguageFile(languageFile, {"@d6"});
    }
    QFileDialog* fileDialog() { return qobject_cast<QFileDialog*>(display.pendingRequest()); }

    std::string languageFile;
};

TEST_F(OpenPicFileOnQtTest, TheOpenFileDialogStartsInTheFolderOfTheLanguageFile) {
    const std::string elsewhere = (root / "work" / "elsewhere" / "other.ltf").string();
    std::atomic<int> result = -1;
    start([&] {
        // An earlier dialog of the program, in another folder, that the user cancels.
        std::string earlier = elsewhere;
        ui::FILEDIALOG("Earlier", earlier, "All|*.*", ui::FILE_KeepDir | ui::FILE_LongName);
        G_LANGFILE = languageFile;
        G_LANGFILEISOPEN = 0;
        rtl::String<32> name;
        rtl::String<6> symbol;
        ULONG locale = 0, currency = 0, flags = 0;
        result = vxsmu::UT_OpenPicFile({name.data(), name.size}, locale, currency,
                                       {symbol.data(), symbol.size}, flags, 0);
    });
    QFileDialog* earlier = fileDialog();
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(earlier->directory().absolutePath().toStdString(), (root / "work" / "elsewhere"));
    ASSERT_TRUE(test::systemKey(Qt::Key_Escape));
    settle();

    QFileDialog* open = fileDialog();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Open File"));
    const std::string folder = open->directory().absolutePath().toStdString();
    EXPECT_EQ(folder, (root / "work" / "pictures"));
    if (folder != root / "work" / "pictures") {
        // Return would look for the name in the wrong folder and stop at Qt's own warning.
        test::systemKey(Qt::Key_Escape);
        settle();
        return;
    }
    // The proposed name taken as it stands: the file opens, no error.
    ASSERT_TRUE(test::systemKey(Qt::Key_Return));
    settle();
    EXPECT_EQ(answerMessageBox(), QString());
    WindowView* settings = window("UT:OpenPicFile");
    ASSERT_NE(settings, nullptr);
    press(settings, "?CANCELBUTTON");
    EXPECT_EQ(result, 0);
}

} // namespace
} // namespace vx::qt
