// A procedure library's objects: set up at load, torn down at unload in the fixed order.
#include "procedures/common/procedure_library.h"

#include "platform/rtl/library_modules.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures {

ProcedureLibrary::ProcedureLibrary(std::string_view name, std::string_view iniFile)
    : name_(name),
      iniFile_(iniFile), context_{.errors = [this]() -> abc::ErrorClass& { return errorsInUse(); },
                                  .translator = &translator_,
                                  .request = &vxsmf::GLOBALREQUEST,
                                  .response = &vxsmf::GLOBALRESPONSE,
                                  .everyWindowTakesRequest = true,
                                  .toolbar = true,
                                  .formOkUpdatesRecord = true} {}

void ProcedureLibrary::step(std::string_view what) const {
    rtl::recordLibraryStep(name_ + ": " + std::string(what));
}

void ProcedureLibrary::load() {
    errors_.Init(); // the class library's plain set-up: bound to no engine
    step("error object");
    ini_.Init(iniFile_);
    step("INI object " + iniFile_);
    errorsInUse_ = &errors_;
    iniInUse_ = &ini_;
    step("references");
    fuzzy_.Init();
    fuzzy_.SetOption(abc::FuzzyOption_IgnoreCase, 1);
    fuzzy_.SetOption(abc::FuzzyOption_WordOnly, 0);
    step("fuzzy matcher");
    translator_.INIT(vxsmf::VXTrn, vxsmf::VXPic, 0);
    step("VXTrn bound");
}

void ProcedureLibrary::unload() {
    fuzzy_.Kill();
    step("unload: fuzzy matcher");
    translator_.Kill(); // a second kill of VXTrn finds it not set up and does nothing
    step("unload: translator");
    ini_.Kill();
    step("unload: INI object");
    errors_.Kill();
    step("unload: error object");
}

void ProcedureLibrary::INIT(engine::QZTYPPICERRORCLASS* errors, abc::IniClass* ini) {
    if (errors) errorsInUse_ = errors;
    if (ini) iniInUse_ = ini;
}

} // namespace vx::procedures
