// The program's globals, global objects and file declarations.
#include "assistant/globals.h"

#include "assistant/langfile_queue.h"
#include "platform/data/dictionary_owner.h"

namespace vxta {

String<3> G_SLANGUAGE;
String<3> G_USERLANGUAGE;
String<3> G_LFEXT;
String<255> G_QZTALF;
ULONG G_LOCALE = 0;
CString<255> G_WORKDIR;
CString<255> G_LASTFILE;
BYTE G_LASTTYPE = 0;
CString<255> G_DICTFILE;
String<255> G_TYPFILE;
String<255> G_STRFILE;
CString<255> G_SOURCENAME;
LONG G_DICTASSIGNED = 0;
LONG G_LANGLOADED = 0;
LONG G_LANGCHANGED = 0;
LONG G_DICTEDITING = 0;
LONG G_LANGEDITING = 0;
BYTE G_RESTART = 1;
LONG G_PROGRESS = 0;
BYTE G_FILTERED = 0;
BYTE GLOBALREQUEST = 0;
BYTE GLOBALRESPONSE = 0;
ui::WindowId G_FRAMEWINDOW = 0;

engine::VXTYPPICCT VXTrn;
engine::VXPICCT VXPic;
engine::VXENVPICCT VXEnv;
engine::VXCHRCT VXChr;
engine::QZTYPPICTRANSLATORCLASS VXTranslator;
engine::QZTYPPICERRORCLASS GlobalErrors;
abc::IniClass INIMgr;
abc::FuzzyClass FuzzyMatcher;

abc::FileManager Access_TYP;
abc::FileManager Access_DICTFILE;
abc::FileManager Access_SOURCEFILE;
abc::FileManager Access_STR;
abc::RelationManager Relate_TYP;
abc::RelationManager Relate_DICTFILE;
abc::RelationManager Relate_SOURCEFILE;
abc::RelationManager Relate_STR;

const data::Layout& typLayout() {
    static const data::Layout l = data::Layout("TYP")
                                      .field("LTF:LOOKUP", &TypRecord::LOOKUP)
                                      .field("LTF:LUHOTKEY", &TypRecord::LUHOTKEY)
                                      .field("LTF:REPLACEMENT", &TypRecord::REPLACEMENT)
                                      .field("LTF:REPHOTKEY", &TypRecord::REPHOTKEY)
                                      .field("LTF:ENTRYTYPE", &TypRecord::ENTRYTYPE)
                                      .key("LTF:LOOKUPKEY", {"LTF:LOOKUP", "LTF:ENTRYTYPE"});
    return l;
}

const data::Layout& strLayout() {
    static const data::Layout l =
        data::Layout("STR")
            .field("STR:SOURCE", &StrRecord::SOURCE)
            .field("STR:REPLACEMENT", &StrRecord::REPLACEMENT)
            .key("STR:KSOURCE", {"STR:SOURCE"}, {.caseInsensitive = true, .primary = true});
    return l;
}

const data::Layout& dctLayout() {
    static const data::Layout l =
        data::Layout("DICTFILE")
            .field("DCT:LANGUAGE", &DctRecord::LANGUAGE)
            .field("DCT:LOOKUP", &DctRecord::LOOKUP)
            .field("DCT:LUHOTKEY", &DctRecord::LUHOTKEY)
            .field("DCT:REPLACEMENT", &DctRecord::REPLACEMENT)
            .field("DCT:REPHOTKEY", &DctRecord::REPHOTKEY)
            .field("DCT:ADDED", &DctRecord::ADDED)
            .key("DCT:LOOKUPKEY", {"DCT:LANGUAGE", "DCT:LOOKUP"}, {.caseInsensitive = true});
    return l;
}

const data::Layout& souLayout() {
    static const data::Layout l =
        data::Layout("SOURCEFILE", data::DriverKind::Ascii).field("SOU:STR", &SouRecord::STR);
    return l;
}

data::RecordFile<TypRecord>& TYP() {
    thread_local data::RecordFile<TypRecord> f(typLayout(), data::nameFrom(G_TYPFILE));
    return f;
}

data::RecordFile<StrRecord>& STR() {
    thread_local data::RecordFile<StrRecord> f(strLayout(), data::nameFrom(G_STRFILE));
    return f;
}

data::RecordFile<DctRecord>& DICTFILE() {
    thread_local data::RecordFile<DctRecord> f(dctLayout(), data::nameFrom(G_DICTFILE),
                                               [] { return data::dictionaryOwner(); });
    return f;
}

data::RecordFile<SouRecord>& SOURCEFILE() {
    thread_local data::RecordFile<SouRecord> f(souLayout(), data::nameFrom(G_SOURCENAME));
    return f;
}

std::string tr(std::string_view text) {
    return std::string(rtl::clipped(VXTranslator.TranslateString(text)));
}

void clearGlobals() {
    G_TYPFILE.clear();
    G_STRFILE.clear();
    G_QZTALF.clear();
    G_WORKDIR.clear();
    G_LASTFILE.clear();
    G_DICTFILE.clear();
    G_SOURCENAME.clear();
    G_SLANGUAGE = "   ";
    G_USERLANGUAGE = "   ";
    G_LFEXT = "   ";
    G_LOCALE = 0;
    G_LASTTYPE = 0;
    G_DICTASSIGNED = G_LANGLOADED = G_LANGCHANGED = G_DICTEDITING = G_LANGEDITING = 0;
    G_RESTART = 1;
    G_PROGRESS = 0;
    G_FILTERED = 0;
    GLOBALREQUEST = GLOBALRESPONSE = 0;
    G_FRAMEWINDOW = 0;
    LangFileQueue().FREE();
    LangFileQueue().buffer = {};
    FilterCopy().FREE();
    FilterCopy().buffer = {};
    LangFileBinding() = {};
}

} // namespace vxta
