/*
 * Defines the record layouts of the engine's string and type files, the process-wide variables
 * naming them, and each thread's file and view. The layouts and name variables are built once, on
 * first call. Each thread builds its own file objects on its first call, from the layout and the
 * name variables.
 */
#include "engine/translation/enginefiles.h"

#include "platform/rtl/path.h"

namespace vx::engine {

using data::Layout;

const Layout& stringFileLayout() {
    // The source key ignores case when looking up.
    static const Layout l =
        Layout("VX_STR")
            .field("STR:SOURCE", &StringFileRecord::SOURCE)
            .field("STR:REPLACEMENT", &StringFileRecord::REPLACEMENT)
            .key("STR:KSOURCE", {"STR:SOURCE"}, {.caseInsensitive = true, .primary = true});
    return l;
}

const Layout& typeFileLayout() {
    // The key joins the lookup text with the entry type, so one text is looked up per type.
    static const Layout l = Layout("VX_TYP")
                                .field("LTF:LOOKUP", &TypeFileRecord::SOURCE)
                                .field("LTF:LUHOTKEY", &TypeFileRecord::LUHOTKEY)
                                .field("LTF:REPLACEMENT", &TypeFileRecord::REPLACEMENT)
                                .field("LTF:REPHOTKEY", &TypeFileRecord::REPHOTKEY)
                                .field("LTF:ENTRYTYPE", &TypeFileRecord::TYPE)
                                .key("LTF:LOOKUPKEY", {"LTF:LOOKUP", "LTF:ENTRYTYPE"});
    return l;
}

// A function-local static is built on first use, whatever the order in which files start. Callers
// write the name through the returned reference.
rtl::String<kFileNameWidth>& stringFileName() {
    static rtl::String<kFileNameWidth> name;
    return name;
}

rtl::String<kOwnerWidth>& stringFileOwner() {
    static rtl::String<kOwnerWidth> owner;
    return owner;
}

rtl::String<kFileNameWidth>& typeFileName() {
    static rtl::String<kFileNameWidth> name;
    return name;
}

namespace {

struct ThreadStringFile {
    data::RecordFile<StringFileRecord> file{stringFileLayout(), data::nameFrom(stringFileName()),
                                            data::nameFrom(stringFileOwner())};
    data::View view{file};
};

struct ThreadTypeFile {
    data::RecordFile<TypeFileRecord> file{typeFileLayout(), data::nameFrom(typeFileName())};
    data::View view{file};
};

} // namespace

FileAndView threadStringFile() {
    // Every thread gets its own file and view, destroyed when that thread ends. The pointers
    // returned belong to the calling thread only.
    thread_local ThreadStringFile f;
    return {&f.file, &f.view};
}

FileAndView threadTypeFile() {
    thread_local ThreadTypeFile f;
    return {&f.file, &f.view};
}

std::string defaultStringFileName() {
    return rtl::joinPath(rtl::SHORTPATH(rtl::PATH()), "QZVX_.STR");
}

std::string defaultTypeFileName() {
    return rtl::joinPath(rtl::SHORTPATH(rtl::PATH()), "QZVX_.typ");
}

} // namespace vx::engine
