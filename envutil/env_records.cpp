#include "envutil/env_records.h"

namespace vxev {

using vx::data::Layout;

const Layout& envLayout() {
    static const Layout l = [] {
        Layout layout("ENV");
        layout.field("ENV:ENVID", &EnvRecord::ENVID)
            .field("ENV:LCID", &EnvRecord::LCID)
            .field("ENV:LANGUAGECODE", &EnvRecord::LANGUAGECODE)
            .field("ENV:COUNTRY", &EnvRecord::COUNTRY)
            .field("ENV:LANGUAGE", &EnvRecord::LANGUAGE)
            .field("ENV:ENVIRONMENTFILE", &EnvRecord::ENVIRONMENTFILE)
            .field("ENV:CHARACTERSET", &EnvRecord::CHARACTERSET)
            .field("ENV:COLLATINGDROP", &EnvRecord::COLLATINGDROP)
            .field("ENV:COLLATINGSEQUENCE", &EnvRecord::COLLATINGSEQUENCE)
            .field("ENV:FULLMONTHNAME", &EnvRecord::FULLMONTHNAME)
            .field("ENV:SHORTMONTHNAME", &EnvRecord::SHORTMONTHNAME)
            .field("ENV:AM", &EnvRecord::AM)
            .field("ENV:PM", &EnvRecord::PM)
            .field("ENV:DIGRAPHS", &EnvRecord::DIGRAPHS)
            .field("ENV:LOWERCASE", &EnvRecord::LOWERCASE)
            .field("ENV:UPPERCASE", &EnvRecord::UPPERCASE);
        for (const auto& b : envButtons()) layout.field(std::string(b.name.substr(1)), b.field);
        for (const auto& m : envMessages()) layout.field(std::string(m.name.substr(1)), m.field);
        layout.key("ENV:KENVID", {"ENV:ENVID"}, {.primary = true, .autoNumber = true})
            .key("ENV:KLANGUAGECODE", {"ENV:LANGUAGECODE"},
                 {.caseInsensitive = true, .optional = true});
        return layout;
    }();
    return l;
}

const Layout& errorsLayout() {
    static const Layout l = Layout("ERRORS")
                                .field("ERR:ENVID", &ErrorsRecord::ENVID)
                                .field("ERR:ERRORNUMBER", &ErrorsRecord::ERRORNUMBER)
                                .field("ERR:SOURCE", &ErrorsRecord::SOURCE)
                                .field("ERR:TRANSLATION", &ErrorsRecord::TRANSLATION)
                                .key("ERR:KENVID", {"ERR:ENVID", "ERR:ERRORNUMBER"},
                                     {.caseInsensitive = true, .optional = true});
    return l;
}

std::span<const EnvMessageField> envMessages() {
    using R = EnvRecord;
    static const EnvMessageField table[] = {
        {&R::NOFILEERR, "?ENV:NOFILEERR", 2, "File not found."},
        {&R::NOPATHERR, "?ENV:NOPATHERR", 3, "Path not found."},
        {&R::TOOMANYERR, "?ENV:TOOMANYERR", 4, "Too many files open."},
        {&R::NOACCESSERR, "?ENV:NOACCESSERR", 5, "Access denied."},
        {&R::BADMEMERR, "?ENV:BADMEMERR", 7, "Memory corrupted."},
        {&R::NOMEMERR, "?ENV:NOMEMERR", 8, "Insufficient memory."},
        {&R::BADDRIVEERR, "?ENV:BADDRIVEERR", 15, "Invalid drive."},
        {&R::NOENTRYERR, "?ENV:NOENTRYERR", 30, "Entry not found."},
        {&R::ISLOCKEDERR, "?ENV:ISLOCKEDERR", 32, "File is already locked."},
        {&R::BADRECERR, "?ENV:BADRECERR", 33, "Record not available."},
        {&R::NORECERR, "?ENV:NORECERR", 35, "Record not found."},
        {&R::BADFILEERR, "?ENV:BADFILEERR", 36, "Bad file error."},
        {&R::NOTOPENERR, "?ENV:NOTOPENERR", 37, "File not open."},
        {&R::DUPKEYERR, "?ENV:DUPKEYERR", 40, "Creates duplicate key."},
        {&R::ISHELDERR, "?ENV:ISHELDERR", 43, "Record is already held."},
        {&R::BADNAMEERR, "?ENV:BADNAMEERR", 45, "Invalid filename."},
        {&R::BADKEYERR, "?ENV:BADKEYERR", 46, "Key files must be rebuilt."},
        {&R::INVALIDFILEERR, "?ENV:INVALIDFILEERR", 47, "Invalid file declaration."},
        {&R::BADTRANERROR, "?ENV:BADTRANERROR", 48, "Unable to log transaction."},
        {&R::ISOPENERR, "?ENV:ISOPENERR", 52, "File already open."},
        {&R::NOCREATEERR, "?ENV:NOCREATEERR", 54, "No create attribute."},
        {&R::NOSHAREERR, "?ENV:NOSHAREERR", 55, "File must be shared."},
        {&R::BADMEMOERR, "?ENV:BADMEMOERR", 57, "invalid memo file."},
        {&R::EXCLRECERR, "?ENV:EXCLRECERR", 63, "Exclusive access required."},
        {&R::SHAREVIOERR, "?ENV:SHAREVIOERR", 64, "Sharing violation."},
        {&R::CANTROLLERR, "?ENV:CANTROLLERR", 65, "Unable to rollback transaction."},
        {&R::MEMOMISSING, "?ENV:MEMOMISSING", 73, "Memo file is missing."},
        {&R::TYPEDESCERR, "?ENV:TYPEDESCERR", 75, "Invalid field type description."},
        {&R::BADINDEXERR, "?ENV:BADINDEXERR", 76, "Invalid index string."},
        {&R::INDEXACCESSERR, "?ENV:INDEXACCESSERR", 77, "Unable to access index."},
        {&R::BADPARMERR, "?ENV:BADPARMERR", 78, "Invalid number of parameters."},
        {&R::NODRIVESUPPORT, "?ENV:NODRIVESUPPORT", 80, "Function not supported."},
        {&R::RECORDCHANGED, "?ENV:RECORDCHANGED", 89, "Record Changed by Another Station."},
        {&R::INVKEYERROR, "?ENV:INVKEYERROR", 38, "Invalid Key File"},
        {&R::FILESYSTEMERR, "?ENV:FILESYSTEMERR", 90, "File System Error"},
        {&R::NOLOGOUTERR, "?ENV:NOLOGOUTERR", 91, "No Logout Active"},
    };
    return table;
}

std::span<const EnvButtonField> envButtons() {
    using R = EnvRecord;
    static const EnvButtonField table[] = {
        {&R::OKBUTTON, "?ENV:OKBUTTON", "OK"},
        {&R::YESBUTTON, "?ENV:YESBUTTON", "&Yes"},
        {&R::NOBUTTON, "?ENV:NOBUTTON", "&No"},
        {&R::ABORTBUTTON, "?ENV:ABORTBUTTON", "&Abort"},
        {&R::RETRYBUTTON, "?ENV:RETRYBUTTON", "&Retry"},
        {&R::IGNOREBUTTON, "?ENV:IGNOREBUTTON", "&Ignore"},
        {&R::CANCELBUTTON, "?ENV:CANCELBUTTON", "Cancel"},
        {&R::HELPBUTTON, "?ENV:HELPBUTTON", "&Help"},
    };
    return table;
}

} // namespace vxev
