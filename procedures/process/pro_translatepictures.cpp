// PRO:TranslatePictures: the replacement of every picture entry of the language file
// G_LANGFILE (the one chosen in the picture settings window) becomes its picture rebuilt for
// the chosen locale. An entry of the type "Picture" whose text is no picture (it does not
// begin with "@") is left as it is: rebuilding it would only put "@" before the text. The
// source text is never changed, so a second run writes the same replacements.
#include <string>

#include "engine/locale/picture_locale.h"
#include "platform/abc/levels.h"
#include "platform/abc/process_class.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"
#include "platform/rtl/text.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/common/message.h"
#include "procedures/common/translate.h"
#include "procedures/process/library.h"
#include "procedures/process/vxsmp.h"
#include "procedures/utility/vxsmu.h"
#include "suitedata/vxsmf.h"
#include "suiteui/process_window.h"
#include "utility/hex.h"

namespace vxsmp {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;
using namespace vxsmf;
using vx::procedures::tr;

constexpr std::string_view kResourceModule = "vxsmp$vxsmp020";
constexpr std::string_view kProgressWindow = "P1$PROGRESSWINDOW";
constexpr std::string_view kPictureFilter = "UPPER(LTF:EntryType)='PICTURE'";

struct PictureSettings {
    rtl::String<255> file;
    ULONG locale = 0;
    ULONG currencyLocale = 0;
    rtl::String<6> currencySymbol;
    ULONG flags = 0;
};

// Each picture entry read: its replacement rebuilt and written back.
class PictureProcess : public abc::ProcessClass {
public:
    explicit PictureProcess(vx::engine::VXPICCT& pictures) : pictures_(pictures) {}
    int TakeRecord() override {
        if (int level = ProcessClass::TakeRecord()) return level;
        auto& rec = LANGFILE().rec;
        const std::string_view lookup = rec.LOOKUP.clip();
        if (lookup.empty() || lookup.front() != '@') return abc::Benign;
        rec.REPLACEMENT = pictures_.TRANSLATEPICTURE(lookup);
        // A refused write is reported by the file manager; the pass goes on.
        PutRecord();
        return abc::Benign;
    }

private:
    vx::engine::VXPICCT& pictures_;
};

class TranslatePicturesWindow : public vx::suiteui::ProcessWindow {
public:
    TranslatePicturesWindow(ui::Window& w, vx::engine::VXPICCT& pictures)
        : ProcessWindow(library().context(), w, "PRO:TranslatePictures", process_),
          process_(pictures) {}

    int TakeWindowEvent() override {
        if (int level = ProcessWindow::TakeWindowEvent(); level != abc::Benign) return level;
        if (ui::EVENT() != ui::EVENT_Timer || cycle()) return abc::Benign;
        Response = abc::RequestCompleted;
        return abc::Fatal;
    }

    int TakeAccepted() override {
        if (ui::FIELD() == cancel_) {
            Response = abc::RequestCancelled;
            return abc::Fatal;
        }
        return ProcessWindow::TakeAccepted();
    }

protected:
    int SetUp() override {
        if (int level = openFile(RELATE_LANGFILE)) return level;
        LANGFILE().SEND("QUICKSCAN=on");
        setUpProcess(*RELATE_LANGFILE, LANGFILE().key(vx::suitedata::LTF_LOOKUPKEY),
                     kPictureFilter);
        cancel_ = control("?Progress:Cancel");
        return abc::Benign;
    }
    void AfterOpen() override { process_.Start(&w_); }

private:
    PictureProcess process_;
    int cancel_ = 0;
};

} // namespace

void PRO_TranslatePictures() {
    GLOBALRESPONSE = abc::RequestCancelled;
    PictureSettings s;
    if (!vxsmu::UT_OpenPicFile({s.file.data(), s.file.size}, s.locale, s.currencyLocale,
                               {s.currencySymbol.data(), s.currencySymbol.size}, s.flags, 0)) {
        GLOBALRESPONSE = abc::RequestCancelled;
        return;
    }
    vx::engine::VXPICCT pictures;
    pictures.INIT(s.locale, 0, 0);
    if (!pictures.INITIALIZED) {
        // Without the locale's data every picture would come back as it is: nothing written.
        vx::procedures::message(tr("The locale could not be loaded:") + " " +
                                    vx::utility::DecToHex(s.locale, 4, 1),
                                VXTrn.TRANSLATESTRING("Translate Pictures"), rtl::ICON_EXCLAMATION);
        GLOBALRESPONSE = abc::RequestCancelled;
        return;
    }
    pictures.SETCURRLCID(s.currencyLocale);
    pictures.SETSOURCECURR(s.currencySymbol.clip());
    pictures.SETENTRYFLAGS(s.flags);
    pictures.SETDISPLAYFLAGS(s.flags);
    vx::suiteui::runWindow<TranslatePicturesWindow>(kResourceModule, kProgressWindow, pictures);
}

} // namespace vxsmp
