// EnvB: the list of environments; the way in to the environment form and to writing an
// environment's file.
#include "envutil/envf.h"
#include "envutil/envp.h"
#include "envutil/program.h"
#include "envutil/program_browse.h"
#include "platform/abc/locator.h"
#include "platform/abc/window_resizer.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"

namespace vxev {

namespace abc = vx::abc;
namespace ui = vx::ui;

namespace {

constexpr std::string_view kResourceModule = "vxev011";
constexpr std::string_view kBrowseWindow = "EnvB";

struct EnvRow {
    String<3> code;
    String<20> language;
    String<64> file;
    String<10> characterSet;
    static constexpr auto fields() {
        return std::tuple(&EnvRow::code, &EnvRow::language, &EnvRow::file, &EnvRow::characterSet);
    }
};

class EnvBManager : public ProgramBrowse<EnvRow> {
public:
    explicit EnvBManager(ui::Window& w) : ProgramBrowse(w, "EnvB", relateEnv(), &EnvF) {
        equates_.list = "?List";
    }

    void SetUpBrowse() override {
        EnvRecord& env = Env().rec;
        browse.AddSortOrder(Env().key(ENV_KLANGUAGECODE));
        locator.Init(*envLayout().fieldIndex("ENV:LANGUAGECODE"));
        browse.AddLocator(locator);
        browse.AddField(env.LANGUAGECODE, queue_.buffer.code);
        browse.AddField(env.LANGUAGE, queue_.buffer.language);
        browse.AddField(env.ENVIRONMENTFILE, queue_.buffer.file);
        browse.AddField(env.CHARACTERSET, queue_.buffer.characterSet);
        attachResizer();
    }
    void AfterOpen() override {
        resizer_.Resize(); // for the size the window was given back
    }
    int TakeAccepted() override {
        int field = ui::FIELD();
        if (field == feq("?CREATEFILE") || field == feq("?CREATEENVFILE")) {
            Update(); // the highlighted row into the record buffer
            TEXTFILE_NAME = Env().rec.ENVIRONMENTFILE.view();
            EnvP();
            Reset(true);
            return abc::Benign;
        }
        return ProgramBrowse::TakeAccepted();
    }

private:
    // Taken from the window's design before its saved size is given back. The list grows
    // with the window; the buttons keep their size and their distance to the lower edge and
    // to their side ("Create &File" the left one, the others the right one).
    void attachResizer() {
        using namespace abc;
        resizer_.Init(w_, AppStrategy_None, false);
        resizer_.SetMinSize(kMinWidth, kMinHeight);
        resizer_.SetStrategy(feq("?List"), Resize_FixLeft | Resize_FixTop);
        resizer_.SetStrategy(feq("?CREATEFILE"),
                             Resize_FixLeft | Resize_FixBottom | Resize_LockSize);
        for (const char* button : {"?INSERT", "?CHANGE", "?DELETE", "?SELECT", "?CLOSE"})
            resizer_.SetStrategy(feq(button), Resize_FixRight | Resize_FixBottom | Resize_LockSize);
        AddItem(resizer_);
    }

    static constexpr int kMinWidth = 417, kMinHeight = 204;
    abc::WindowResizeClass resizer_;
    abc::IncrementalLocatorClass locator;
};

} // namespace

void EnvB() {
    vx::suiteui::runWindow<EnvBManager>(kResourceModule, kBrowseWindow);
}

} // namespace vxev
