// The record layouts and keys of the source manager's files: the one declaration that the
// data library, the procedure libraries and the programs share. Field names are those
// stored in the files, so a file written by one program opens in another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/data/layout.h"
#include "platform/rtl/text.h"

namespace vx::suitedata {

using rtl::CString;
using rtl::String;

// CTL: the control record (one record, no key). Its file has the fixed name "CTL".
struct CtlRecord {
    std::int32_t USRID = 0; // not used
    String<52> PATHTOFILES; // data path of the project, file-list, code and label files
    String<12> FLAGS;       // not used
    String<224> COLLATINGSTRING;
    std::int32_t CODIDLANGTOEDIT = 0;
    std::int32_t CODID = 0;
    std::int32_t PROID = 0;
};
const data::Layout& ctlLayout();
inline constexpr std::string_view CTL_FIXED_NAME = "CTL";

// STRINGS: the string translation file (".str").
struct StringsRecord {
    String<255> SOURCE;
    String<255> REPLACEMENT; // blank: not yet translated
};
const data::Layout& stringsLayout();
inline constexpr std::size_t STR_KSOURCE = 0;

// PROJECTS.
struct ProjectsRecord {
    std::int32_t PROID = 0; // assigned automatically (highest + 1)
    String<20> PROJECT;
    String<64> RESOURCEFILENAME;  // path of the project's language file
    String<64> ENVIRNMENTFILE;    // not used
    std::uint8_t TAGGEDFILES = 0; // 1: import only the tagged files of the file list
    std::uint8_t CLEARFILE = 0;   // 1: empty the language file before an import
    std::uint8_t TAGGEDLANGUAGES = 0;
    CString<65> COLLATINGFILE;
    std::uint32_t FLAGS = 0; // 20h: also extract the pictures of list formats
};
const data::Layout& projectsLayout();
inline constexpr std::size_t PRO_KPROID = 0;
inline constexpr std::size_t PRO_KPROJECT = 1;

// FILELIST: the input files of a project.
struct FileListRecord {
    std::int32_t PROID = 0;
    String<64> FILENAME;
    String<60> DESCRIPTION;
    std::uint8_t TAG = 0;
    std::uint8_t SOURCEFILE = 0; // 1 source code, 0 a text file of typed lines
};
const data::Layout& fileListLayout();
inline constexpr std::size_t FIL_KPROID = 0;
inline constexpr std::size_t FIL_KSOURCECODE = 1;
inline constexpr std::size_t FIL_KTAG = 2;
inline constexpr std::size_t FIL_KFILEIDNAME = 3;

// LANGFILE: the language translation file (".ltf", ".typ").
struct LangFileRecord {
    String<255> LOOKUP; // hot-key marker removed when hot keys are extracted
    String<1> LUHOTKEY;
    String<255> REPLACEMENT; // blank: not yet translated
    String<1> REPHOTKEY;
    String<8> ENTRYTYPE; // "String" ... "Picture"
};
const data::Layout& langFileLayout();
inline constexpr std::size_t LTF_LOOKUPKEY = 0;

// DICTFILE: the dictionary (".ldf"), opened with the suite's dictionary owner
// (data::dictionaryOwner()).
struct DictFileRecord {
    String<3> LANGUAGE;
    String<255> LOOKUP;
    String<1> LUHOTKEY;
    String<255> REPLACEMENT;
    String<1> REPHOTKEY;
    std::int32_t ADDED = 0; // day number
};
const data::Layout& dictFileLayout();
inline constexpr std::size_t DCT_LOOKUPKEY = 0;

// SOURCEFILE: one line of a source file a record (text driver; shared by the threads).
struct SourceFileRecord {
    String<275> STR;
};
const data::Layout& sourceFileLayout();

// CODES: language codes.
struct CodesRecord {
    std::uint32_t CODID = 0; // assigned automatically
    String<3> COD;
    std::uint8_t TAG = 0;
    String<25> DESCRIPTIONS;
};
const data::Layout& codesLayout();
inline constexpr std::size_t COD_KCODID = 0;
inline constexpr std::size_t COD_KTAG = 1;
inline constexpr std::size_t COD_KCODE = 2;

// LABELS: the user's label map for the source import.
struct LabelsRecord {
    String<80> LABEL;
    std::uint32_t FLAGS = 0; // bit 0: remove the label from the scanner instead of adding it
    CString<20> TYPE;        // entry-type name of the label's literals
};
const data::Layout& labelsLayout();
inline constexpr std::size_t LAB_KLABEL = 0;

// How the file managers register each key: its description in error messages and whether
// the manager numbers it.
struct KeyRegistration {
    std::string_view file;
    std::string_view key;
    std::string_view description;
    bool autoNumber;
};
std::span<const KeyRegistration> keyRegistrations();

} // namespace vx::suitedata
