// The objects that each procedure library holds from its load to its unload: a translator
// bound to VXTrn, an error object bound to no engine (its messages show untranslated), an
// INI object on the library's own INI file and a fuzzy matcher; and the two references that
// the library's windows take when they start: the error object and the INI object in use,
// handed to them with the rest of the library's window context.
//
// Binding the translator re-initialises the shared engine VXTrn with flags 0, so a language
// loaded into VXTrn before a procedure library is loaded is gone after it: a host loads its
// interface language only once every library is loaded.
#pragma once

#include <string>
#include <string_view>

#include "engine/translation/errorclasses.h"
#include "engine/translation/translatorclasses.h"
#include "platform/abc/fuzzy_class.h"
#include "platform/abc/ini_class.h"
#include "suiteui/program_context.h"

namespace vx::procedures {

class ProcedureLibrary {
public:
    // `name` prefixes the load steps ("vxsmu"); `iniFile` is a bare file name.
    ProcedureLibrary(std::string_view name, std::string_view iniFile);
    ProcedureLibrary(const ProcedureLibrary&) = delete;
    ProcedureLibrary& operator=(const ProcedureLibrary&) = delete;

    // The module routine: load (argument 0) and unload (argument 1).
    void load();
    void unload();

    // The library's INIT export: a given error object and a given INI object become the
    // ones in use; null leaves its reference as it is. Windows already running keep the
    // error object they took when they started.
    void INIT(engine::QZTYPPICERRORCLASS* errors, abc::IniClass* ini);

    abc::ErrorClass& errorsInUse() const { return *errorsInUse_; }
    abc::IniClass& iniInUse() const { return *iniInUse_; }
    engine::QZTYPPICTRANSLATORCLASS& translator() { return translator_; }
    engine::QZTYPPICERRORCLASS& ownErrors() { return errors_; }
    abc::IniClass& ownIni() { return ini_; }
    abc::FuzzyClass& fuzzy() { return fuzzy_; }
    const std::string& name() const { return name_; }
    // What the library's windows are given: the error object in use, the translator, the
    // data library's request and response, taken by every window, and the toolbar.
    const suiteui::ProgramContext& context() const { return context_; }

private:
    void step(std::string_view what) const;

    std::string name_;
    std::string iniFile_;
    engine::QZTYPPICTRANSLATORCLASS translator_;
    engine::QZTYPPICERRORCLASS errors_;
    abc::IniClass ini_;
    abc::FuzzyClass fuzzy_;
    abc::ErrorClass* errorsInUse_ = &errors_;
    abc::IniClass* iniInUse_ = &ini_;
    suiteui::ProgramContext context_;
};

} // namespace vx::procedures
