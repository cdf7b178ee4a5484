#include "envutil/envp.h"

#include <vector>

#include "envutil/data_module.h"
#include "envutil/environment_file.h"
#include "envutil/hooks.h"
#include "platform/abc/process_class.h"
#include "platform/abc/report_manager.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/path.h"
#include "platform/rtl/replacementfile.h"
#include "platform/rtl/system.h"
#include "platform/ui/resource.h"

namespace vxev {

namespace abc = vx::abc;
namespace data = vx::data;

namespace {

constexpr std::string_view kResourceModule = "vxevenvp";
constexpr std::string_view kProgressWindow = "EnvP";

void reportWriteError(std::string_view target) {
    message(translated("The environment file could not be written.") + "|" + vx::rtl::ERROR() +
                "|" + std::string(target),
            translated("File Error"), vx::rtl::ICON_EXCLAMATION);
}

// The extra messages of the environment, in message-number order.
std::vector<ErrorsRecord> extraMessagesOf(std::int32_t envId) {
    std::vector<ErrorsRecord> rows;
    auto& errors = Errors();
    errors.CLEAR();
    errors.rec.ENVID = envId;
    data::SET(errors.key(ERR_KENVID), errors.key(ERR_KENVID));
    for (;;) {
        data::NEXT(errors);
        if (vx::rtl::ERRORCODE() != 0 || errors.rec.ENVID != envId) break;
        rows.push_back(errors.rec);
    }
    return rows;
}

class WriteProcess : public abc::ProcessClass {
public:
    bool written = false;
    int TakeRecord() override {
        if (int level = ProcessClass::TakeRecord()) return level;
        std::string target(TEXTFILE_NAME.clip());
        std::string bytes = environmentFileText(Env().rec, extraMessagesOf(Env().rec.ENVID));
        vx::rtl::ReplacementFile file(vx::rtl::nativePath(target), target);
        if (!file.ok() || !file.write(bytes) || !file.commit(-1, true)) {
            reportWriteError(target);
            return abc::Fatal;
        }
        written = true;
        return abc::Benign;
    }
};

class EnvPManager : public abc::ReportManager {
public:
    explicit EnvPManager(vx::ui::Window& w) : w_(w) {}
    using WindowManager::Open;
    int Init() override {
        globalErrors().SetProcedureName("EnvP");
        if (int level = WindowManager::Init()) return level;
        Errors = &globalErrors();
        if (relateCodes().Open() != abc::Benign || relateEnv().Open() != abc::Benign)
            return abc::Notify;
        opened_ = true;
        accessErrors().UseFile();
        code_ = Env().rec.LANGUAGECODE.str();
        process.Init(relateEnv());
        process.AddSortOrder(Env().key(ENV_KLANGUAGECODE));
        process.AddRange(*envLayout().fieldIndex("ENV:LANGUAGECODE"),
                         [this] { return vx::rtl::Value(code_); });
        process.RecordsToProcess = 1; // the language code is unique
        process.ProgressControl = w_.feq("?Progress:Thermometer");
        process.PercentControl = w_.feq("?Progress:PctText");
        ReportManager::Init(process);
        CancelControl = w_.feq("?Progress:Cancel");
        AddItem(translator()); // shown in the interface language, as every window of the program
        KeepPosition(iniObject(), "EnvP");
        Open(w_);
        w_.setProperty(w_.feq("?Progress:UserString"), vx::ui::PROP_Text,
                       translated("Processing Records"));
        return abc::Benign;
    }
    int Kill() override {
        if (int level = ReportManager::Kill()) return level;
        process.Kill();
        if (opened_) {
            relateEnv().Close();
            relateCodes().Close();
        }
        globalErrors().SetProcedureName();
        return abc::Benign;
    }
    WriteProcess process;

private:
    vx::ui::Window& w_;
    std::string code_;
    bool opened_ = false;
};

} // namespace

int EnvP() {
    if (TEXTFILE_NAME.blank()) {
        message(translated("No environment file has been named.  Please enter its path first."),
                translated("Create File"), vx::rtl::ICON_EXCLAMATION);
        return 0;
    }
    vx::ui::Window w = vx::ui::loadWindow(kResourceModule, kProgressWindow);
    EnvPManager manager(w);
    manager.Run();
    return manager.process.written ? 1 : 0;
}

} // namespace vxev
