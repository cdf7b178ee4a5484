// What a program gives the window base: the objects its windows use and the few ways in which
// its windows behave apart. The source manager's procedure libraries, vxta and vxev each build
// one and hand it to every window they start, so the base itself knows none of them (it sits
// below the data library and the programs).
#pragma once

#include <functional>

#include "platform/rtl/types.h"

namespace vx::abc {
class ErrorClass;
class IniClass;
class TranslatorClass;
} // namespace vx::abc

namespace vx::suiteui {

struct ProgramContext {
    // The error object a window names its procedure to. Asked as each window starts: a
    // procedure library may switch the one in use while windows run, and a running window
    // keeps the one it started with.
    std::function<abc::ErrorClass&()> errors;
    abc::TranslatorClass* translator = nullptr;
    // Where windows keep their position and size, under their procedure's name; null: the
    // program keeps none.
    abc::IniClass* positions = nullptr;
    // The request a browse gives its update form (1 insert, 2 change, 3 delete, 6 view) and
    // the form's answer (1 completed, 2 cancelled).
    rtl::BYTE* request = nullptr;
    rtl::BYTE* response = nullptr;

    // Every window takes the request (a browse opened to view or to select), not only forms.
    bool everyWindowTakesRequest = false;
    // A window is translated just before its first event, once the procedure has filled it,
    // rather than as it opens.
    bool translateBeforeFirstEvent = false;
    // A window that ends gives the error object back the procedure name it found there (that
    // of the window beneath); otherwise it leaves none.
    bool restoreProcedureName = false;
    // Every window has the class library's toolbar.
    bool toolbar = false;
    // OK in a form also loads every entry into the record at once.
    bool formOkUpdatesRecord = false;
    // A control the base needs (a browse's list, a form's OK and Cancel) must exist: a missing
    // one throws. Otherwise it is 0, as the window's own look-up answers.
    bool requiredControlsThrow = true;
};

} // namespace vx::suiteui
