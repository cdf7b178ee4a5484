// The Translation Assistant's process-wide state: its settings and flags, the global objects
// (engine, locale, environment, translator, error, INI and fuzzy objects), its four file
// declarations with their managers, and the in-memory language file (langfile_queue.h).
//
// Every thread shares these without a lock: platform threads are cooperative, and the flags
// (G_LANGEDITING, G_DICTEDITING) keep two windows from changing the language file or the
// dictionary at once. The file declarations are per thread (record buffer and open state),
// their name variables process-wide.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/locale/character_utilities.h"
#include "engine/locale/environment_writer.h"
#include "engine/locale/picture_locale.h"
#include "engine/translation/errorclasses.h"
#include "engine/translation/translatorclasses.h"
#include "platform/abc/file_manager.h"
#include "platform/abc/fuzzy_class.h"
#include "platform/abc/ini_class.h"
#include "platform/abc/relation_manager.h"
#include "platform/data/file.h"
#include "platform/rtl/text.h"
#include "platform/rtl/types.h"
#include "platform/ui/change.h"

namespace vxta {

namespace abc = vx::abc;
namespace data = vx::data;
namespace engine = vx::engine;
namespace rtl = vx::rtl;
namespace ui = vx::ui;
using rtl::BYTE;
using rtl::CString;
using rtl::LONG;
using rtl::String;
using rtl::ULONG;

// Settings (vxta.INI, settings.h).
extern String<3> G_SLANGUAGE;    // dictionary language code
extern String<3> G_USERLANGUAGE; // "enu", "eng", "fra", "deu" or "OTH"
extern String<3> G_LFEXT;        // proposed language-file extension
extern String<255> G_QZTALF;     // interface-language file
extern ULONG G_LOCALE;
extern CString<255> G_WORKDIR;
extern CString<255> G_LASTFILE;
extern BYTE G_LASTTYPE; // 1 string file, 2 type file
// Name variables of the files.
extern CString<255> G_DICTFILE;
extern String<255> G_TYPFILE;
extern String<255> G_STRFILE;
extern CString<255> G_SOURCENAME;
// State flags.
extern LONG G_DICTASSIGNED;
extern LONG G_LANGLOADED;
extern LONG G_LANGCHANGED;
extern LONG G_DICTEDITING;
extern LONG G_LANGEDITING;
extern BYTE G_RESTART; // 1 at start: the frame runs at least once
extern LONG G_PROGRESS;
extern BYTE G_FILTERED; // LangFileQueue holds only the part the editor shows
// What a browse asks of its update form (1 insert, 2 change, 3 delete, 6 view) and the
// form's answer (1 completed, 2 cancelled).
extern BYTE GLOBALREQUEST;
extern BYTE GLOBALRESPONSE;
// The frame's window while it is open (other threads post to it), 0 when none.
extern ui::WindowId G_FRAMEWINDOW;

// Global objects.
extern engine::VXTYPPICCT VXTrn;
extern engine::VXPICCT VXPic;
extern engine::VXENVPICCT VXEnv;
extern engine::VXCHRCT VXChr;
extern engine::QZTYPPICTRANSLATORCLASS VXTranslator;
extern engine::QZTYPPICERRORCLASS GlobalErrors;
extern abc::IniClass INIMgr;
extern abc::FuzzyClass FuzzyMatcher;

// Record buffers. The stored field names are those of the suite's language, string and
// dictionary files, so the files the source manager writes open here and back.
struct TypRecord {
    String<255> LOOKUP;
    String<1> LUHOTKEY;
    String<255> REPLACEMENT;
    String<1> REPHOTKEY;
    String<8> ENTRYTYPE;
};
struct StrRecord {
    String<255> SOURCE;
    String<255> REPLACEMENT;
};
struct DctRecord {
    String<3> LANGUAGE;
    String<255> LOOKUP;
    String<1> LUHOTKEY;
    String<255> REPLACEMENT;
    String<1> REPHOTKEY;
    std::int32_t ADDED = 0;
};
struct SouRecord {
    String<255> STR;
};

const data::Layout& typLayout();
const data::Layout& strLayout();
const data::Layout& dctLayout();
const data::Layout& souLayout();

// The calling thread's file declarations.
data::RecordFile<TypRecord>& TYP();
data::RecordFile<StrRecord>& STR();
data::RecordFile<DctRecord>& DICTFILE();
data::RecordFile<SouRecord>& SOURCEFILE();
inline constexpr std::size_t Typ_LOOKUPKEY = 0;
inline constexpr std::size_t STR_KSOURCE = 0;
inline constexpr std::size_t Dct_LookupKey = 0;

// The files are opened read/write, deny none: the frame holds the dictionary open while the
// editor's look-up opens it on its own thread.
inline constexpr int kOpenShared = data::mode::ReadWrite | data::mode::DenyNone;

extern abc::FileManager Access_TYP;
extern abc::FileManager Access_DICTFILE;
extern abc::FileManager Access_SOURCEFILE;
extern abc::FileManager Access_STR;
extern abc::RelationManager Relate_TYP;
extern abc::RelationManager Relate_DICTFILE;
extern abc::RelationManager Relate_SOURCEFILE;
extern abc::RelationManager Relate_STR;

// The translation of a fixed text of the program (entry type String), without trailing
// blanks: a translation read from the file may carry the field's padding.
std::string tr(std::string_view text);

// Every global back to its start value (the globals' init routine).
void clearGlobals();

} // namespace vxta
