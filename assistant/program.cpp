// The program: its module table (file managers, then the globals), the main procedure with
// the restart loop and the tear-down in order.
#include <string>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "assistant/settings.h"
#include "platform/ui/dialogs.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

namespace {

void InitFileManagers(int term) {
    if (term) {
        Access_STR.Kill();
        Access_SOURCEFILE.Kill();
        Access_DICTFILE.Kill();
        Access_TYP.Kill();
        return;
    }
    // Bound to their files by the relation managers' set-up in the main procedure.
}

void InitGlobalObjects(int term) {
    if (term) {
        FilterCopy().FREE();
        LangFileQueue().FREE();
        return;
    }
    clearGlobals();
    registerVxtaResources();
}

void initManager(abc::FileManager& access, abc::RelationManager& relate, data::File& (*file)(),
                 std::string_view label) {
    access.Init([file]() -> data::File& { return file(); }, GlobalErrors, label);
    access.OpenMode = kOpenShared;
    relate.Init(access);
}

data::File& typFile() {
    return TYP();
}
data::File& dictFile() {
    return DICTFILE();
}
data::File& sourceFile() {
    return SOURCEFILE();
}
data::File& strFile() {
    return STR();
}

int mainProcedure() {
    ui::HELPFILE("VXTA.Hlp");
    GlobalErrors.INIT(BYTE{0});
    initManager(Access_TYP, Relate_TYP, typFile, "TYP");
    Access_TYP.AddKey(TYP().key(Typ_LOOKUPKEY), "Typ:LOOKUPKEY");
    initManager(Access_DICTFILE, Relate_DICTFILE, dictFile, "DICTFILE");
    Access_DICTFILE.AddKey(DICTFILE().key(Dct_LookupKey), "Dct:LookupKey");
    initManager(Access_SOURCEFILE, Relate_SOURCEFILE, sourceFile, "SOURCEFILE");
    Access_SOURCEFILE.Create = false;
    initManager(Access_STR, Relate_STR, strFile, "STR");
    Access_STR.AddKey(STR().key(STR_KSOURCE), "STR:KSOURCE");
    VXTranslator.Init();
    FuzzyMatcher.Init();
    FuzzyMatcher.SetOption(1, 1);
    FuzzyMatcher.SetOption(2, 0);
    INIMgr.Init(kIniFile);
    // Dragging of full windows is the window system's own business here: nothing to switch.
    RunMainFrame();
    if (G_DICTASSIGNED) DICTFILE().CLOSE();
    INIMgr.Kill();
    FuzzyMatcher.Kill();
    VXTranslator.Kill();
    Relate_TYP.Kill();
    Relate_DICTFILE.Kill();
    Relate_SOURCEFILE.Kill();
    Relate_STR.Kill();
    GlobalErrors.Kill();
    return 0;
}

} // namespace

void RunMainFrame() {
    while (G_RESTART) {
        G_RESTART = 0;
        StartUp();
    }
}

ui::Program vxtaProgram() {
    ui::Program program;
    program.name = "vxta";
    program.modules = {
        {5, [] {}, [] {}, "vxta"},
        {5, [] { InitFileManagers(0); }, [] { InitFileManagers(1); }, "InitFileManagers"},
        {5, [] {}, [] {}, "empty"},
        {5, [] { InitGlobalObjects(0); }, [] { InitGlobalObjects(1); }, "InitGlobalObjects"},
    };
    program.main = mainProcedure;
    return program;
}

} // namespace vxta
