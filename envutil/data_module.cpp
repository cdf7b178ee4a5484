// The data module: file declarations, their managers and the program-wide objects.
#include "envutil/data_module.h"

#include "platform/data/dictionary_owner.h"

namespace vxev {

namespace sd = vx::suitedata;
namespace abc = vx::abc;
namespace data = vx::data;

String<20> G_USERLANGUAGE;
ULONG G_LOCALE = 0;
String<3> G_SLANGUAGE;
BYTE G_EXTRACTHOTKEYS = 1;
String<3> G_LTFEXT;
String<255> G_VXSMLF;
String<255> G_DICTFILE;
CString<255> G_WORKDIR;
BYTE G_RESTART = 0;
BYTE G_DICTASSIGNED = 0;
CString<255> G_DATAPATH;
String<255> ENV_NAME;
String<255> CODES_NAME;
String<255> TEXTFILE_NAME;
String<255> ERRORS_NAME;
String<255> CTL_NAME;
BYTE GLOBALREQUEST = 0;
BYTE GLOBALRESPONSE = 0;

vx::engine::VXTYPPICCT& engine() {
    static vx::engine::VXTYPPICCT object;
    return object;
}
vx::engine::VXPICCT& localeObject() {
    static vx::engine::VXPICCT object;
    return object;
}
vx::engine::VXENVPICCT& environmentObject() {
    static vx::engine::VXENVPICCT object;
    return object;
}
vx::engine::VXCHRCT& characterObject() {
    static vx::engine::VXCHRCT object;
    return object;
}
vx::engine::QZTYPPICTRANSLATORCLASS& translator() {
    static vx::engine::QZTYPPICTRANSLATORCLASS object;
    return object;
}
vx::engine::QZTYPPICERRORCLASS& globalErrors() {
    static vx::engine::QZTYPPICERRORCLASS object;
    return object;
}
abc::IniClass& iniObject() {
    static abc::IniClass object;
    return object;
}
abc::FuzzyClass& fuzzyObject() {
    static abc::FuzzyClass object;
    return object;
}

data::RecordFile<EnvRecord>& Env() {
    thread_local data::RecordFile<EnvRecord> f(envLayout(), data::nameFrom(ENV_NAME));
    return f;
}
data::RecordFile<ErrorsRecord>& Errors() {
    thread_local data::RecordFile<ErrorsRecord> f(errorsLayout(), data::nameFrom(ERRORS_NAME));
    return f;
}
data::RecordFile<sd::SourceFileRecord>& TextFile() {
    thread_local data::RecordFile<sd::SourceFileRecord> f(sd::sourceFileLayout(),
                                                          data::nameFrom(TEXTFILE_NAME));
    return f;
}
data::RecordFile<sd::CtlRecord>& CTL() {
    thread_local data::RecordFile<sd::CtlRecord> f(sd::ctlLayout(), data::nameFrom(CTL_NAME));
    return f;
}
data::RecordFile<sd::CodesRecord>& Codes() {
    thread_local data::RecordFile<sd::CodesRecord> f(sd::codesLayout(), data::nameFrom(CODES_NAME));
    return f;
}
data::RecordFile<sd::DictFileRecord>& DictFile() {
    thread_local data::RecordFile<sd::DictFileRecord> f(
        sd::dictFileLayout(), data::nameFrom(G_DICTFILE), [] { return data::dictionaryOwner(); });
    return f;
}

namespace {

struct Managers {
    abc::FileManager env, errors, ctl, codes, dictFile;
    abc::RelationManager relEnv, relErrors, relCtl, relCodes, relDictFile;
};
Managers& managers() {
    static Managers m;
    return m;
}

template <class R>
void initFile(abc::FileManager& access, abc::RelationManager& relate,
              data::RecordFile<R>& (*file)(), std::string_view label) {
    access.Init([file]() -> data::File& { return file(); }, globalErrors(), label);
    access.LockRecover = 10;
    relate.Init(access);
}

} // namespace

abc::FileManager& accessEnv() {
    return managers().env;
}
abc::FileManager& accessErrors() {
    return managers().errors;
}
abc::FileManager& accessCTL() {
    return managers().ctl;
}
abc::FileManager& accessCodes() {
    return managers().codes;
}
abc::FileManager& accessDictFile() {
    return managers().dictFile;
}
abc::RelationManager& relateEnv() {
    return managers().relEnv;
}
abc::RelationManager& relateErrors() {
    return managers().relErrors;
}
abc::RelationManager& relateCTL() {
    return managers().relCtl;
}
abc::RelationManager& relateCodes() {
    return managers().relCodes;
}
abc::RelationManager& relateDictFile() {
    return managers().relDictFile;
}

void InitDataModule() {
    Managers& m = managers();
    CTL_NAME = "CTL";
    initFile(m.env, m.relEnv, &Env, "Env");
    m.env.AddKey(Env().key(ENV_KENVID), "Numeric key", true);
    m.env.AddKey(Env().key(ENV_KLANGUAGECODE), "Language Code Key");
    initFile(m.errors, m.relErrors, &Errors, "Errors");
    m.errors.AddKey(Errors().key(ERR_KENVID), "Error Number");
    initFile(m.ctl, m.relCtl, &CTL, "CTL");
    initFile(m.codes, m.relCodes, &Codes, "Codes");
    for (const auto& k : sd::keyRegistrations())
        if (k.file == "CODES") m.codes.AddKey(Codes().key(k.key), k.description, k.autoNumber);
    initFile(m.dictFile, m.relDictFile, &DictFile, "DictFile");
    m.dictFile.AddKey(DictFile().key(sd::DCT_LOOKUPKEY), "Lookup Key");
    // Deleting an environment takes its extra messages along.
    m.relEnv.AddRelation(m.relErrors, abc::RelationAction::Cascade, abc::RelationAction::None,
                         Errors().key(ERR_KENVID), {{0, 0}});
}

void KillDataModule() {
    Managers& m = managers();
    for (abc::RelationManager* r :
         {&m.relEnv, &m.relErrors, &m.relCtl, &m.relCodes, &m.relDictFile})
        r->Kill();
    for (abc::FileManager* f : {&m.env, &m.errors, &m.ctl, &m.codes, &m.dictFile}) f->Kill();
}

} // namespace vxev
