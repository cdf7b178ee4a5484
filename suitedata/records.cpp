#include "suitedata/records.h"

namespace vx::suitedata {

using data::Layout;

const Layout& ctlLayout() {
    static const Layout l = Layout("CTL")
                                .field("CTL:USRID", &CtlRecord::USRID)
                                .field("CTL:PATHTOFILES", &CtlRecord::PATHTOFILES)
                                .field("CTL:FLAGS", &CtlRecord::FLAGS)
                                .field("CTL:COLLATINGSTRING", &CtlRecord::COLLATINGSTRING)
                                .field("CTL:CODIDLANGTOEDIT", &CtlRecord::CODIDLANGTOEDIT)
                                .field("CTL:CODID", &CtlRecord::CODID)
                                .field("CTL:PROID", &CtlRecord::PROID);
    return l;
}

const Layout& stringsLayout() {
    static const Layout l =
        Layout("STRINGS")
            .field("STR:SOURCE", &StringsRecord::SOURCE)
            .field("STR:REPLACEMENT", &StringsRecord::REPLACEMENT)
            .key("STR:KSOURCE", {"STR:SOURCE"}, {.caseInsensitive = true, .primary = true});
    return l;
}

const Layout& projectsLayout() {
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

const Layout& fileListLayout() {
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

const Layout& langFileLayout() {
    static const Layout l = Layout("LANGFILE")
                                .field("LTF:LOOKUP", &LangFileRecord::LOOKUP)
                                .field("LTF:LUHOTKEY", &LangFileRecord::LUHOTKEY)
                                .field("LTF:REPLACEMENT", &LangFileRecord::REPLACEMENT)
                                .field("LTF:REPHOTKEY", &LangFileRecord::REPHOTKEY)
                                .field("LTF:ENTRYTYPE", &LangFileRecord::ENTRYTYPE)
                                .key("LTF:LOOKUPKEY", {"LTF:LOOKUP", "LTF:ENTRYTYPE"});
    return l;
}

const Layout& dictFileLayout() {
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

const Layout& sourceFileLayout() {
    static const Layout l =
        Layout("SOURCEFILE", data::DriverKind::Ascii).field("SOU:STR", &SourceFileRecord::STR);
    return l;
}

const Layout& codesLayout() {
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

const Layout& labelsLayout() {
    static const Layout l = Layout("LABELS")
                                .field("LAB:LABEL", &LabelsRecord::LABEL)
                                .field("LAB:FLAGS", &LabelsRecord::FLAGS)
                                .field("LAB:TYPE", &LabelsRecord::TYPE)
                                .key("LAB:KLABEL", {"LAB:LABEL"},
                                     {.caseInsensitive = true, .optional = true, .primary = true});
    return l;
}

std::span<const KeyRegistration> keyRegistrations() {
    static constexpr KeyRegistration kRegistrations[] = {
        {"STRINGS", "STR:KSOURCE", "STR:KSOURCE", false},
        {"PROJECTS", "PRO:KPROID", "Pro:KProID", true},
        {"PROJECTS", "PRO:KPROJECT", "Pro:KProject", false},
        {"FILELIST", "FIL:KPROID", "FIL:KProID", false},
        {"FILELIST", "FIL:KSOURCECODE", "FIL:KSourceCode", false},
        {"FILELIST", "FIL:KTAG", "Tagged files", false},
        {"FILELIST", "FIL:KFILEIDNAME", "Two Part id and Name key", false},
        {"LANGFILE", "LTF:LOOKUPKEY", "Ltf:LOOKUPKEY", false},
        {"DICTFILE", "DCT:LOOKUPKEY", "Dct:LookupKey", false},
        {"CODES", "COD:KCODID", "Code Key", true},
        {"CODES", "COD:KTAG", "Tagged codes", false},
        {"CODES", "COD:KCODE", "by Code", false},
        {"LABELS", "LAB:KLABEL", "By Label", false},
    };
    return kRegistrations;
}

} // namespace vx::suitedata
