// The Environment Utility's process-wide state: its settings, its engine objects, its file
// declarations with their file and relation managers.
//
// Settings, file names and objects are shared by every thread without a lock (threads run
// one at a time); record buffers and file state are per thread. The data path is one
// process-wide value set when the control record is checked (CheckDataPath), so a window on
// any thread builds its file names from the same folder.
#pragma once

#include <string>

#include "engine/locale/character_utilities.h"
#include "engine/locale/environment_writer.h"
#include "engine/locale/picture_locale.h"
#include "engine/translation/errorclasses.h"
#include "engine/translation/pictureengines.h"
#include "engine/translation/translatorclasses.h"
#include "envutil/env_records.h"
#include "platform/abc/file_manager.h"
#include "platform/abc/fuzzy_class.h"
#include "platform/abc/ini_class.h"
#include "platform/abc/relation_manager.h"
#include "platform/data/file.h"
#include "platform/rtl/types.h"
#include "suitedata/records.h"

namespace vxev {

using vx::rtl::BYTE;
using vx::rtl::LONG;
using vx::rtl::ULONG;

// The settings (vxev.INI, section "Setup").
extern String<20> G_USERLANGUAGE; // "enu", "eng", "fra", "deu" or "OTH"
extern ULONG G_LOCALE;            // 0 until the frame makes it 1033
extern String<3> G_SLANGUAGE;
extern BYTE G_EXTRACTHOTKEYS;
extern String<3> G_LTFEXT;
extern String<255> G_VXSMLF;   // the interface language file
extern String<255> G_DICTFILE; // the dictionary, the name of DictFile
extern CString<255> G_WORKDIR; // the working folder
extern BYTE G_RESTART;         // the frame is built again when it closes
extern BYTE G_DICTASSIGNED;    // a dictionary path is known or a dictionary was opened
// The data path of the control record, without a trailing separator.
extern CString<255> G_DATAPATH;
// The file names LoadSetup builds; TEXTFILE_NAME is set to the target before a write.
extern String<255> ENV_NAME;
extern String<255> CODES_NAME;
extern String<255> TEXTFILE_NAME;
extern String<255> ERRORS_NAME;
extern String<255> CTL_NAME;
// The request between browses and forms (1 insert, 2 change, 3 delete, 6 view) and the
// answer (1 completed, 2 cancelled).
extern BYTE GLOBALREQUEST;
extern BYTE GLOBALRESPONSE;

inline constexpr std::string_view kIniFile = "vxev.INI";
inline constexpr std::string_view kSetupSection = "Setup";

// The program-wide objects.
vx::engine::VXTYPPICCT& engine();
vx::engine::VXPICCT& localeObject();
vx::engine::VXENVPICCT& environmentObject();
vx::engine::VXCHRCT& characterObject();
vx::engine::QZTYPPICTRANSLATORCLASS& translator();
vx::engine::QZTYPPICERRORCLASS& globalErrors();
vx::abc::IniClass& iniObject();
vx::abc::FuzzyClass& fuzzyObject();

// The calling thread's file declarations (record buffer: .rec; keys: .key(n)).
vx::data::RecordFile<EnvRecord>& Env();
vx::data::RecordFile<ErrorsRecord>& Errors();
vx::data::RecordFile<vx::suitedata::SourceFileRecord>& TextFile();
vx::data::RecordFile<vx::suitedata::CtlRecord>& CTL();
vx::data::RecordFile<vx::suitedata::CodesRecord>& Codes();
vx::data::RecordFile<vx::suitedata::DictFileRecord>& DictFile();

vx::abc::FileManager& accessEnv();
vx::abc::FileManager& accessErrors();
vx::abc::FileManager& accessCTL();
vx::abc::FileManager& accessCodes();
vx::abc::FileManager& accessDictFile();
vx::abc::RelationManager& relateEnv();
vx::abc::RelationManager& relateErrors();
vx::abc::RelationManager& relateCTL();
vx::abc::RelationManager& relateCodes();
vx::abc::RelationManager& relateDictFile();

// Sets up every relation manager with its file manager (names, keys, the relation of Env
// and Errors); KillDataModule undoes it.
void InitDataModule();
void KillDataModule();

// Settings (vxev.INI): fill the globals and build the file names; write them back.
void LoadSetup();
void SaveSetup();
// Makes sure the control record exists and holds a data path without a trailing
// separator (the working folder when there is none), sets G_DATAPATH, then LoadSetup.
void CheckDataPath();

// `folder` + "/" + `name`, unless it would not fit `limit` characters (then blank).
std::string pathIn(std::string_view folder, std::string_view name, std::size_t limit = 255);

} // namespace vxev
