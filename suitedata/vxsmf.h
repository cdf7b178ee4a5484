// vxsmf: the data library. It owns what the procedure libraries share: the suite's file
// declarations with their file and relation managers, the file-name and settings globals,
// the request/response pair between browses and forms, and four engine objects.
//
// Everything here is built when libvxsmf.so is loaded and torn down when it is unloaded,
// in a fixed order (lifecycleSteps() records it): after loading every file-name global is
// blank, G_RESTART is 1 and VXTrn is bound with flags 0, so it translates nothing until a
// program loads a language file into it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/character_utilities.h"
#include "engine/locale/environment_writer.h"
#include "engine/locale/picture_locale.h"
#include "engine/translation/errorclasses.h"
#include "engine/translation/pictureengines.h"
#include "platform/abc/file_manager.h"
#include "platform/abc/ini_class.h"
#include "platform/abc/relation_manager.h"
#include "platform/data/file.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/text.h"
#include "platform/rtl/types.h"
#include "suitedata/records.h"

namespace vxsmf {

using vx::rtl::BYTE;
using vx::rtl::CString;
using vx::rtl::LONG;
using vx::rtl::String;
using vx::rtl::ULONG;

// The engine objects.
extern vx::engine::VXTYPPICCT VXTrn;
extern vx::engine::VXPICCT VXPic;
extern vx::engine::VXENVPICCT VXEnv;
extern vx::engine::VXCHRCT VXChr;

// Settings and file names.
extern String<255> G_DCT;
extern String<3> G_LTFEXT;
extern String<255> G_VXSMLF;
extern String<80> G_INSERTMESSAGE;
extern String<80> G_CHANGEMESSAGE;
extern String<80> G_DELETEMESSAGE;
extern String<20> G_USERLANGUAGE;
extern String<3> G_SLANGUAGE;
extern String<255> G_STRINGS;
extern String<255> G_SOU;
extern String<255> G_PROJECTS;
extern String<255> G_FILELIST;
extern String<255> G_COD;
extern String<255> G_LABELS;
extern String<3> G_NEWLANGUAGE;
extern String<3> G_LSLANGUAGE;

// The language file in use and whether it is open: each thread's own, since every open of
// LANGFILE on a thread must use the name that thread set (a language-file browse on its own
// thread must not redirect a running import into another project's file). A started thread
// begins with the values of the thread that started it.
extern thread_local String<255> G_LANGFILE;
extern thread_local BYTE G_LANGFILEISOPEN;

struct LabelEntry {
    String<80> LABEL;
    CString<20> TYPE;
};
extern vx::rtl::Queue<LabelEntry> G_LABELSQ;

extern BYTE G_TXTISUSED;
extern BYTE G_PROISUSED;
extern BYTE G_ISBATCH;
extern BYTE G_EXTRACTHOTKEYS;
extern LONG G_FILETYPE;
extern CString<256> G_PROGRAMPATH;
extern ULONG G_LOCALE;
extern BYTE G_RESTART; // 1 after loading: the setup window sets it to ask for a restart
extern BYTE GLOBALREQUEST;
extern BYTE GLOBALRESPONSE;
extern LONG VCRREQUEST;
extern LONG LU_InitField;

// The calling thread's file declarations (record buffer: .rec; keys: .key(n)). SOURCEFILE
// is shared by all threads.
vx::data::RecordFile<vx::suitedata::CtlRecord>& CTL();
vx::data::RecordFile<vx::suitedata::StringsRecord>& STRINGS();
vx::data::RecordFile<vx::suitedata::ProjectsRecord>& PROJECTS();
vx::data::RecordFile<vx::suitedata::FileListRecord>& FILELIST();
vx::data::RecordFile<vx::suitedata::LangFileRecord>& LANGFILE();
vx::data::RecordFile<vx::suitedata::DictFileRecord>& DICTFILE();
vx::data::RecordFile<vx::suitedata::SourceFileRecord>& SOURCEFILE();
vx::data::RecordFile<vx::suitedata::CodesRecord>& CODES();
vx::data::RecordFile<vx::suitedata::LabelsRecord>& LABELS();

// The managers; null before loading ends and after unloading.
extern vx::abc::FileManager* ACCESS_CTL;
extern vx::abc::FileManager* ACCESS_STRINGS;
extern vx::abc::FileManager* ACCESS_PROJECTS;
extern vx::abc::FileManager* ACCESS_FILELIST;
extern vx::abc::FileManager* ACCESS_LANGFILE;
extern vx::abc::FileManager* ACCESS_DICTFILE;
extern vx::abc::FileManager* ACCESS_SOURCEFILE;
extern vx::abc::FileManager* ACCESS_CODES;
extern vx::abc::FileManager* ACCESS_LABELS;
extern vx::abc::RelationManager* RELATE_CTL;
extern vx::abc::RelationManager* RELATE_STRINGS;
extern vx::abc::RelationManager* RELATE_PROJECTS;
extern vx::abc::RelationManager* RELATE_FILELIST;
extern vx::abc::RelationManager* RELATE_LANGFILE;
extern vx::abc::RelationManager* RELATE_DICTFILE;
extern vx::abc::RelationManager* RELATE_SOURCEFILE;
extern vx::abc::RelationManager* RELATE_CODES;
extern vx::abc::RelationManager* RELATE_LABELS;

// A given error object becomes the library's, and every relation manager (with its file
// manager) is set up again to report through it; a given INI object becomes the library's.
// A null argument changes nothing.
void VXSMF_INIT(vx::engine::QZTYPPICERRORCLASS* errors, vx::abc::IniClass* ini);
// Does nothing: the library's objects go only when it is unloaded.
void VXSMF_KILL();

// The error and INI objects the library's managers use.
vx::abc::ErrorClass& GlobalErrors();
vx::abc::IniClass& INIMgr();

// The steps of loading, in the order they ran, this library's and those of the libraries
// loaded over it (the platform's one step list); the steps of unloading go to the observer as
// they run (the library is gone afterwards).
const std::vector<std::string>& lifecycleSteps();
void setLifecycleObserver(void (*observer)(std::string_view step));

} // namespace vxsmf
