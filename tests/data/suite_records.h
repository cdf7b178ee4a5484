// The suite database's record layouts and keys, declared here for the tests until the data
// library declares them.
#pragma once

#include <cstdint>

#include "platform/data/file.h"
#include "platform/data/layout.h"
#include "platform/rtl/text.h"

namespace vx::data::test {

using rtl::CString;
using rtl::String;

struct StringsRecord {
    String<255> SOURCE;
    String<255> REPLACEMENT;
};
inline const Layout& stringsLayout() {
    static const Layout l =
        Layout("STRINGS")
            .field("STR:SOURCE", &StringsRecord::SOURCE)
            .field("STR:REPLACEMENT", &StringsRecord::REPLACEMENT)
            .key("STR:KSOURCE", {"STR:SOURCE"}, {.caseInsensitive = true, .primary = true});
    return l;
}

struct ProjectsRecord {
    std::int32_t PROID = 0;
    String<20> PROJECT;
    String<64> RESOURCEFILENAME;
    String<64> ENVIRNMENTFILE;
    std::uint8_t TAGGEDFILES = 0;
    std::uint8_t CLEARFILE = 0;
    std::uint8_t TAGGEDLANGUAGES = 0;
    CString<65> COLLATINGFILE;
    std::uint32_t FLAGS = 0;
};
inline const Layout& projectsLayout() {
    static const Layout l =
        Layout("PROJECTS")
            .field("PRO:PROID", &ProjectsRecord::PROID)
            .field("PRO:PROJECT", &ProjectsRecord::PROJECT)
            .field("PRO:RESOURCEFILENAME", &ProjectsRecord::RESOURCEFILENAME)
            .field("PRO:ENVIRNMENTFILE", &ProjectsRecord::ENVIRNMENTFILE)
            .field("PRO:TAGGEDFILES", &ProjectsRecord::TAGGEDFILES)
            .field("PRO:CLEARFILE", &ProjectsRecord::CLEARFILE)
            .field("PRO:TAGGEDLANGUAGES", &ProjectsRecord::TAGGEDLANGUAGES)
            .field("PRO:COLLATINGFILE", &ProjectsRecord::COLLATINGFILE)
            .field("PRO:FLAGS", &ProjectsRecord::FLAGS)
            .key("PRO:KPROID", {"PRO:PROID"},
                 {.caseInsensitive = true, .optional = true, .autoNumber = true})
            .key("PRO:KPROJECT", {"PRO:PROJECT"}, {.caseInsensitive = true, .optional = true});
    return l;
}

struct FileListRecord {
    std::int32_t PROID = 0;
    String<64> FILENAME;
    String<60> DESCRIPTION;
    std::uint8_t TAG = 0;
    std::uint8_t SOURCEFILE = 0;
};
inline const Layout& fileListLayout() {
    static const Layout l =
        Layout("FILELIST")
            .field("FIL:PROID", &FileListRecord::PROID)
            .field("FIL:FILENAME", &FileListRecord::FILENAME)
            .field("FIL:DESCRIPTION", &FileListRecord::DESCRIPTION)
            .field("FIL:TAG", &FileListRecord::TAG)
            .field("FIL:SOURCEFILE", &FileListRecord::SOURCEFILE)
            .key("FIL:KPROID", {"FIL:PROID"}, {.duplicates = true, .optional = true})
            .key("FIL:KSOURCECODE", {"FIL:SOURCEFILE"},
                 {.duplicates = true, .caseInsensitive = true, .optional = true})
            .key("FIL:KTAG", {"FIL:TAG"},
                 {.duplicates = true, .caseInsensitive = true, .optional = true})
            .key("FIL:KFILEIDNAME", {"FIL:PROID", "FIL:FILENAME"},
                 {.duplicates = true, .caseInsensitive = true, .optional = true});
    return l;
}

struct LangFileRecord {
    String<255> LOOKUP;
    String<1> LUHOTKEY;
    String<255> REPLACEMENT;
    String<1> REPHOTKEY;
    String<8> ENTRYTYPE;
};
inline const Layout& langFileLayout() {
    static const Layout l = Layout("LANGFILE")
                                .field("LTF:LOOKUP", &LangFileRecord::LOOKUP)
                                .field("LTF:LUHOTKEY", &LangFileRecord::LUHOTKEY)
                                .field("LTF:REPLACEMENT", &LangFileRecord::REPLACEMENT)
                                .field("LTF:REPHOTKEY", &LangFileRecord::REPHOTKEY)
                                .field("LTF:ENTRYTYPE", &LangFileRecord::ENTRYTYPE)
                                .key("LTF:LOOKUPKEY", {"LTF:LOOKUP", "LTF:ENTRYTYPE"});
    return l;
}

struct DictFileRecord {
    String<3> LANGUAGE;
    String<255> LOOKUP;
    String<1> LUHOTKEY;
    String<255> REPLACEMENT;
    String<1> REPHOTKEY;
    std::int32_t ADDED = 0;
};
inline const Layout& dictFileLayout() {
    static const Layout l =
        Layout("DICTFILE")
            .field("DCT:LANGUAGE", &DictFileRecord::LANGUAGE)
            .field("DCT:LOOKUP", &DictFileRecord::LOOKUP)
            .field("DCT:LUHOTKEY", &DictFileRecord::LUHOTKEY)
            .field("DCT:REPLACEMENT", &DictFileRecord::REPLACEMENT)
            .field("DCT:REPHOTKEY", &DictFileRecord::REPHOTKEY)
            .field("DCT:ADDED", &DictFileRecord::ADDED)
            .key("DCT:LOOKUPKEY", {"DCT:LANGUAGE", "DCT:LOOKUP"}, {.caseInsensitive = true});
    return l;
}

struct SourceFileRecord {
    String<275> STR;
};
inline const Layout& sourceFileLayout() {
    static const Layout l =
        Layout("SOURCEFILE", DriverKind::Ascii).field("SOU:STR", &SourceFileRecord::STR);
    return l;
}

struct CodesRecord {
    std::uint32_t CODID = 0;
    String<3> COD;
    std::uint8_t TAG = 0;
    String<25> DESCRIPTIONS;
};
inline const Layout& codesLayout() {
    static const Layout l =
        Layout("CODES")
            .field("COD:CODID", &CodesRecord::CODID)
            .field("COD:COD", &CodesRecord::COD)
            .field("COD:TAG", &CodesRecord::TAG)
            .field("COD:DESCRIPTIONS", &CodesRecord::DESCRIPTIONS)
            .key("COD:KCODID", {"COD:CODID"},
                 {.caseInsensitive = true, .optional = true, .primary = true, .autoNumber = true})
            .key("COD:KTAG", {"COD:TAG"},
                 {.duplicates = true, .caseInsensitive = true, .optional = true})
            .key("COD:KCODE", {"COD:COD"},
                 {.duplicates = true, .caseInsensitive = true, .optional = true});
    return l;
}

struct LabelsRecord {
    String<80> LABEL;
    std::uint32_t FLAGS = 0;
    CString<20> TYPE;
};
inline const Layout& labelsLayout() {
    static const Layout l = Layout("LABELS")
                                .field("LAB:LABEL", &LabelsRecord::LABEL)
                                .field("LAB:FLAGS", &LabelsRecord::FLAGS)
                                .field("LAB:TYPE", &LabelsRecord::TYPE)
                                .key("LAB:KLABEL", {"LAB:LABEL"},
                                     {.caseInsensitive = true, .optional = true, .primary = true});
    return l;
}

} // namespace vx::data::test
