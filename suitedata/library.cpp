// The data library's objects, its load and its unload. Everything lives in this one file so
// that the order of construction is the order of definition: the objects first, the loader
// last, which therefore runs once they exist and tears down before they go.
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "engine/translation/enginefiles.h"
#include "engine/translation/translatorclasses.h"
#include "platform/abc/fuzzy_class.h"
#include "platform/data/dictionary_owner.h"
#include "platform/rtl/error.h"
#include "platform/rtl/library_modules.h"
#include "platform/ui/runtime.h"
#include "suitedata/vxsmf.h"

namespace vxsmf {

namespace abc = vx::abc;
namespace data = vx::data;
namespace engine = vx::engine;
namespace sd = vx::suitedata;

engine::VXTYPPICCT VXTrn;
engine::VXPICCT VXPic;
engine::VXENVPICCT VXEnv;
engine::VXCHRCT VXChr;

String<255> G_DCT;
String<3> G_LTFEXT;
String<255> G_VXSMLF;
String<80> G_INSERTMESSAGE;
String<80> G_CHANGEMESSAGE;
String<80> G_DELETEMESSAGE;
String<20> G_USERLANGUAGE;
String<3> G_SLANGUAGE;
String<255> G_STRINGS;
thread_local String<255> G_LANGFILE;
String<255> G_SOU;
String<255> G_PROJECTS;
String<255> G_FILELIST;
String<255> G_COD;
String<255> G_LABELS;
String<3> G_NEWLANGUAGE;
String<3> G_LSLANGUAGE;
vx::rtl::Queue<LabelEntry> G_LABELSQ;
thread_local BYTE G_LANGFILEISOPEN = 0;
BYTE G_TXTISUSED = 0;
BYTE G_PROISUSED = 0;
BYTE G_ISBATCH = 0;
BYTE G_EXTRACTHOTKEYS = 0;
LONG G_FILETYPE = 0;
CString<256> G_PROGRAMPATH;
ULONG G_LOCALE = 0;
BYTE G_RESTART = 1;
BYTE GLOBALREQUEST = 0;
BYTE GLOBALRESPONSE = 0;
LONG VCRREQUEST = 0;
LONG LU_InitField = 0;

abc::FileManager* ACCESS_CTL = nullptr;
abc::FileManager* ACCESS_STRINGS = nullptr;
abc::FileManager* ACCESS_PROJECTS = nullptr;
abc::FileManager* ACCESS_FILELIST = nullptr;
abc::FileManager* ACCESS_LANGFILE = nullptr;
abc::FileManager* ACCESS_DICTFILE = nullptr;
abc::FileManager* ACCESS_SOURCEFILE = nullptr;
abc::FileManager* ACCESS_CODES = nullptr;
abc::FileManager* ACCESS_LABELS = nullptr;
abc::RelationManager* RELATE_CTL = nullptr;
abc::RelationManager* RELATE_STRINGS = nullptr;
abc::RelationManager* RELATE_PROJECTS = nullptr;
abc::RelationManager* RELATE_FILELIST = nullptr;
abc::RelationManager* RELATE_LANGFILE = nullptr;
abc::RelationManager* RELATE_DICTFILE = nullptr;
abc::RelationManager* RELATE_SOURCEFILE = nullptr;
abc::RelationManager* RELATE_CODES = nullptr;
abc::RelationManager* RELATE_LABELS = nullptr;

data::RecordFile<sd::CtlRecord>& CTL() {
    thread_local data::RecordFile<sd::CtlRecord> f(
        sd::ctlLayout(), data::fixedName(std::string(sd::CTL_FIXED_NAME)));
    return f;
}
data::RecordFile<sd::StringsRecord>& STRINGS() {
    thread_local data::RecordFile<sd::StringsRecord> f(sd::stringsLayout(),
                                                       data::nameFrom(G_STRINGS));
    return f;
}
data::RecordFile<sd::ProjectsRecord>& PROJECTS() {
    thread_local data::RecordFile<sd::ProjectsRecord> f(sd::projectsLayout(),
                                                        data::nameFrom(G_PROJECTS));
    return f;
}
data::RecordFile<sd::FileListRecord>& FILELIST() {
    thread_local data::RecordFile<sd::FileListRecord> f(sd::fileListLayout(),
                                                        data::nameFrom(G_FILELIST));
    return f;
}
data::RecordFile<sd::LangFileRecord>& LANGFILE() {
    thread_local data::RecordFile<sd::LangFileRecord> f(sd::langFileLayout(),
                                                        data::nameFrom(G_LANGFILE));
    return f;
}
data::RecordFile<sd::DictFileRecord>& DICTFILE() {
    thread_local data::RecordFile<sd::DictFileRecord> f(sd::dictFileLayout(), data::nameFrom(G_DCT),
                                                        [] { return data::dictionaryOwner(); });
    return f;
}
data::RecordFile<sd::SourceFileRecord>& SOURCEFILE() {
    static data::RecordFile<sd::SourceFileRecord> f(sd::sourceFileLayout(), data::nameFrom(G_SOU));
    return f;
}
data::RecordFile<sd::CodesRecord>& CODES() {
    thread_local data::RecordFile<sd::CodesRecord> f(sd::codesLayout(), data::nameFrom(G_COD));
    return f;
}
data::RecordFile<sd::LabelsRecord>& LABELS() {
    thread_local data::RecordFile<sd::LabelsRecord> f(sd::labelsLayout(), data::nameFrom(G_LABELS));
    return f;
}

namespace {

void step(std::string_view name) {
    vx::rtl::recordLibraryStep(name);
}

// One file of the library: its declaration, its name in the key table, its exported
// manager pointers.
struct FileEntry {
    std::string_view name;
    data::File& (*file)();
    abc::FileManager*& access;
    abc::RelationManager*& relate;
};

template <class R, data::RecordFile<R>& (*F)()> data::File& asFile() {
    return F();
}

// In the order the managers are set up.
const std::array<FileEntry, 9> kFiles{{
    {"CTL", &asFile<sd::CtlRecord, &CTL>, ACCESS_CTL, RELATE_CTL},
    {"STRINGS", &asFile<sd::StringsRecord, &STRINGS>, ACCESS_STRINGS, RELATE_STRINGS},
    {"PROJECTS", &asFile<sd::ProjectsRecord, &PROJECTS>, ACCESS_PROJECTS, RELATE_PROJECTS},
    {"FILELIST", &asFile<sd::FileListRecord, &FILELIST>, ACCESS_FILELIST, RELATE_FILELIST},
    {"LANGFILE", &asFile<sd::LangFileRecord, &LANGFILE>, ACCESS_LANGFILE, RELATE_LANGFILE},
    {"DICTFILE", &asFile<sd::DictFileRecord, &DICTFILE>, ACCESS_DICTFILE, RELATE_DICTFILE},
    {"SOURCEFILE", &asFile<sd::SourceFileRecord, &SOURCEFILE>, ACCESS_SOURCEFILE,
     RELATE_SOURCEFILE},
    {"CODES", &asFile<sd::CodesRecord, &CODES>, ACCESS_CODES, RELATE_CODES},
    {"LABELS", &asFile<sd::LabelsRecord, &LABELS>, ACCESS_LABELS, RELATE_LABELS},
}};

struct Managers {
    std::array<abc::FileManager, 9> access;
    std::array<abc::RelationManager, 9> relate;
};
std::unique_ptr<Managers> managers;

engine::QZTYPPICERRORCLASS libraryErrors;
abc::IniClass libraryIni;
abc::FuzzyClass fuzzy;
engine::QZTYPPICTRANSLATORCLASS translator;
abc::ErrorClass* errorsInUse = &libraryErrors;
abc::IniClass* iniInUse = &libraryIni;

std::size_t indexOf(std::string_view name) {
    for (std::size_t i = 0; i < kFiles.size(); ++i)
        if (kFiles[i].name == name) return i;
    return 0;
}

// Each relation manager sets up its file manager, which registers its keys and sets its
// exported pointer.
void initRelations() {
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        abc::FileManager& access = managers->access[i];
        access.Init([f = kFiles[i].file]() -> data::File& { return f(); }, *errorsInUse);
        data::File& file = kFiles[i].file();
        for (const auto& k : sd::keyRegistrations())
            if (k.file == kFiles[i].name)
                access.AddKey(file.key(k.key), k.description, k.autoNumber);
        kFiles[i].access = &access;
        kFiles[i].relate = &managers->relate[i];
        managers->relate[i].Init(access);
        step(std::string("data: relation manager ") + std::string(kFiles[i].name));
    }
    // A project owns its file list: a changed number is not carried over, a project with
    // files cannot be deleted.
    const std::size_t projects = indexOf("PROJECTS"), files = indexOf("FILELIST");
    managers->relate[projects].AddRelation(managers->relate[files], abc::RelationAction::Restrict,
                                           abc::RelationAction::None,
                                           FILELIST().key(sd::FIL_KPROID), {{0, 0}});
}

// Killing a relation manager kills its file manager first; both pointers become null.
void killRelations() {
    if (!managers) return;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        managers->access[i].Kill();
        managers->relate[i].Kill();
        kFiles[i].access = nullptr;
        kFiles[i].relate = nullptr;
    }
}

template <std::size_t N> void blank(String<N>& s) {
    s = "";
}

void clearGlobals() {
    for (auto* s : {&G_DCT, &G_VXSMLF, &G_STRINGS, &G_LANGFILE, &G_SOU, &G_PROJECTS, &G_FILELIST,
                    &G_COD, &G_LABELS})
        blank(*s);
    for (auto* s : {&G_LTFEXT, &G_SLANGUAGE, &G_NEWLANGUAGE, &G_LSLANGUAGE}) blank(*s);
    for (auto* s : {&G_INSERTMESSAGE, &G_CHANGEMESSAGE, &G_DELETEMESSAGE}) blank(*s);
    blank(G_USERLANGUAGE);
    G_PROGRAMPATH = "";
    G_LABELSQ.FREE();
    G_LANGFILEISOPEN = G_TXTISUSED = G_PROISUSED = G_ISBATCH = G_EXTRACTHOTKEYS = 0;
    G_FILETYPE = 0;
    G_LOCALE = 0;
    GLOBALREQUEST = GLOBALRESPONSE = 0;
    VCRREQUEST = 0;
    LU_InitField = 0;
    for (const auto& f : kFiles) f.file().CLEAR();
}

void fileManagerModuleInit() {
    managers = std::make_unique<Managers>();
    step("load: file managers");
}
void fileManagerModuleTerm() {
    managers.reset();
    step("unload: file managers destroyed");
}

void classModulesInit() {
    // The engines' own file names and owner start blank.
    engine::stringFileName() = "";
    engine::stringFileOwner() = "";
    engine::typeFileName() = "";
    // The engines' file layouts come into being now, so that they outlive the unload, which
    // may still write VXTrn's collected texts through them.
    engine::stringFileLayout();
    engine::typeFileLayout();
    step("load: class modules");
}
void classModulesTerm() {
    step("unload: class modules");
}

int languageFileSeed = 0;

// A started thread takes the language file of the thread that starts it.
std::function<void()> captureLanguageFile() {
    return [name = G_LANGFILE, open = G_LANGFILEISOPEN] {
        G_LANGFILE = name;
        G_LANGFILEISOPEN = open;
    };
}

void dataModuleInit() {
    clearGlobals();
    languageFileSeed = vx::ui::addThreadSeed(captureLanguageFile);
    step("data: globals cleared");
    step("data: objects");
    libraryErrors.Init(); // the class library's plain set-up: bound to no engine
    libraryIni.Init("VXSMF.INI");
    errorsInUse = &libraryErrors;
    iniInUse = &libraryIni;
    step("data: error and INI objects");
    initRelations();
    translator.Init();
    step("data: translator");
    fuzzy.Init();
    fuzzy.SetOption(abc::FuzzyOption_IgnoreCase, 1);
    fuzzy.SetOption(abc::FuzzyOption_WordOnly, 0);
    step("data: fuzzy matcher");
    translator.INIT(VXTrn, VXPic, 0);
    step("data: VXTrn bound");
}

void dataModuleTerm() {
    fuzzy.Kill();
    step("unload: fuzzy matcher");
    // Exports what VXTrn collected when its export flag is set, and restores its hooks.
    translator.Kill();
    step("unload: translator");
    killRelations();
    step("unload: relation managers");
    libraryIni.Kill();
    step("unload: INI object");
    libraryErrors.Kill();
    step("unload: error object");
    G_LABELSQ.FREE();
    step("unload: label queue");
    vx::ui::removeThreadSeed(std::exchange(languageFileSeed, 0));
}

const vx::rtl::LibraryModules library({
    {5, fileManagerModuleInit, fileManagerModuleTerm, "file managers"},
    {5, classModulesInit, classModulesTerm, "class modules"},
    {3, dataModuleInit, dataModuleTerm, "data"},
});

} // namespace

void VXSMF_INIT(engine::QZTYPPICERRORCLASS* errors, abc::IniClass* ini) {
    if (errors) errorsInUse = errors;
    if (ini) iniInUse = ini;
    if (errors && managers) {
        killRelations();
        initRelations();
    }
}

void VXSMF_KILL() {}

abc::ErrorClass& GlobalErrors() {
    return *errorsInUse;
}

abc::IniClass& INIMgr() {
    return *iniInUse;
}

const std::vector<std::string>& lifecycleSteps() {
    return vx::rtl::librarySteps();
}

void setLifecycleObserver(void (*o)(std::string_view)) {
    vx::rtl::setLibraryStepObserver(o);
}

} // namespace vxsmf
