// The Environment Utility's own files: `Env`, one locale environment a language, and
// `Errors`, the extra run-time message texts of an environment. The tables of the message
// fields and button fields give each field its run-time message number or button and its
// English default, in record order, so the form, the defaults and the writer walk one list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/data/layout.h"
#include "platform/rtl/text.h"

namespace vxev {

using vx::rtl::CString;
using vx::rtl::String;

struct EnvRecord {
    std::int32_t ENVID = 0; // auto-numbered
    CString<9> LCID;        // the locale id as decimal digits
    String<3> LANGUAGECODE; // unique over all environments, without regard to case
    String<35> COUNTRY;
    String<20> LANGUAGE;
    String<64> ENVIRONMENTFILE;
    String<10> CHARACTERSET;  // shown only
    String<20> COLLATINGDROP; // "None", "Windows", "Auto" or "Other"
    String<224> COLLATINGSEQUENCE;
    std::array<String<13>, 12> FULLMONTHNAME;
    std::array<String<13>, 12> SHORTMONTHNAME;
    String<10> AM; // or "WINDOWS"
    String<10> PM;
    String<80> DIGRAPHS;
    String<65> LOWERCASE;
    String<65> UPPERCASE; // or "WINDOWS"
    // The button group: OK, Yes, No, Abort, Retry, Ignore, Cancel, Help.
    String<20> OKBUTTON, YESBUTTON, NOBUTTON, ABORTBUTTON, RETRYBUTTON, IGNOREBUTTON, CANCELBUTTON,
        HELPBUTTON;
    // The error group: 36 run-time message texts (kEnvMessages).
    String<40> NOFILEERR, NOPATHERR, TOOMANYERR, NOACCESSERR, BADMEMERR, NOMEMERR, BADDRIVEERR,
        NOENTRYERR, ISLOCKEDERR, BADRECERR, NORECERR, BADFILEERR, NOTOPENERR, DUPKEYERR, ISHELDERR,
        BADNAMEERR, BADKEYERR, INVALIDFILEERR, BADTRANERROR, ISOPENERR, NOCREATEERR, NOSHAREERR,
        BADMEMOERR, EXCLRECERR, SHAREVIOERR, CANTROLLERR, MEMOMISSING, TYPEDESCERR, BADINDEXERR,
        INDEXACCESSERR, BADPARMERR, NODRIVESUPPORT, RECORDCHANGED, INVKEYERROR, FILESYSTEMERR,
        NOLOGOUTERR;
};
const vx::data::Layout& envLayout();
inline constexpr std::size_t ENV_KENVID = 0;
inline constexpr std::size_t ENV_KLANGUAGECODE = 1;

struct ErrorsRecord {
    std::int32_t ENVID = 0;       // the owning environment
    std::int32_t ERRORNUMBER = 0; // run-time message number, 1 to 999
    String<255> SOURCE;           // English text, only to look a translation up
    String<255> TRANSLATION;      // the text written
};
const vx::data::Layout& errorsLayout();
inline constexpr std::size_t ERR_KENVID = 0;

// Extra message numbers fit the three positions the environment file gives them.
inline constexpr int kFirstExtraMessage = 1;
inline constexpr int kLastExtraMessage = 999;

struct EnvMessageField {
    String<40> EnvRecord::*field;
    std::string_view name; // the field's equate on the form, "?ENV:NOFILEERR"
    int number;            // the run-time message it sets
    std::string_view defaultText;
};
// The 36 message fields in record order.
std::span<const EnvMessageField> envMessages();
// The first 33 are translated from the dictionary; the last three have no dictionary
// source texts of the suite.
inline constexpr std::size_t kTranslatedMessages = 33;

struct EnvButtonField {
    String<20> EnvRecord::*field;
    std::string_view name;        // the field's equate on the form, "?ENV:OKBUTTON"
    std::string_view englishText; // looked up in the dictionary, hot key included
};
// The 8 button fields in group order.
std::span<const EnvButtonField> envButtons();

} // namespace vxev
