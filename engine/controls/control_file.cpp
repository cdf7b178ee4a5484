/*
 * Defines the control file's record layout and its process-wide name and owner, and gives each
 * thread its own record file built from them. The layout, name and owner are each built once, on
 * first use. Each thread's file is built from the layout, name and owner when that thread first
 * asks for it.
 */
#include "engine/controls/control_file.h"

namespace vx::engine {

const data::Layout& controlFileLayout() {
    // The key sorts by language, procedure, user, equate name, property and index, with property
    // before index unlike the field order. One procedure's records of one language therefore sit
    // together, and case is ignored.
    static const data::Layout l = data::Layout("_IR")
                                      .field("_IR:LANGUAGE", &ControlFileRecord::LANGUAGE)
                                      .field("_IR:PROCNAME", &ControlFileRecord::PROCNAME)
                                      .field("_IR:USERCODE", &ControlFileRecord::USERCODE)
                                      .field("_IR:EQUATENAME", &ControlFileRecord::EQUATENAME)
                                      .field("_IR:INDEX", &ControlFileRecord::INDEX)
                                      .field("_IR:PROPERTY", &ControlFileRecord::PROPERTY)
                                      .field("_IR:REPLACEMENT", &ControlFileRecord::REPLACEMENT)
                                      .key("_IR:CTLKEY",
                                           {"_IR:LANGUAGE", "_IR:PROCNAME", "_IR:USERCODE",
                                            "_IR:EQUATENAME", "_IR:PROPERTY", "_IR:INDEX"},
                                           {.caseInsensitive = true, .optional = true});
    return l;
}

rtl::String<kControlFileNameWidth>& controlFileName() {
    static rtl::String<kControlFileNameWidth> name{"VX_Ctl.tps"};
    return name;
}

rtl::String<kControlFileOwnerWidth>& controlFileOwner() {
    static rtl::String<kControlFileOwnerWidth> owner{" "};
    return owner;
}

data::RecordFile<ControlFileRecord>& threadControlFile() {
    thread_local data::RecordFile<ControlFileRecord> file{
        controlFileLayout(), data::nameFrom(controlFileName()), data::nameFrom(controlFileOwner())};
    return file;
}

} // namespace vx::engine
