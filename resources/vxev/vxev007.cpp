// The environment form.
#include <string>

#include "platform/ui/resource.h"
#include "resources/vxev/vxev_resources.h"

namespace vxev::resources {

using namespace vx::ui;

namespace {

constexpr long long kTeal = 0x808000; // 00BBGGRR: red 0, green 128, blue 128
constexpr long long kAqua = 0xFFFF00; // red 0, green 255, blue 255

const char* const kMessageFields[36][2] = {
    {"NOFILEERR", "2"},     {"NOPATHERR", "3"},       {"TOOMANYERR", "4"},
    {"NOACCESSERR", "5"},   {"BADMEMERR", "7"},       {"NOMEMERR", "8"},
    {"BADDRIVEERR", "15"},  {"NOENTRYERR", "30"},     {"ISLOCKEDERR", "32"},
    {"BADRECERR", "33"},    {"NORECERR", "35"},       {"BADFILEERR", "36"},
    {"NOTOPENERR", "37"},   {"DUPKEYERR", "40"},      {"ISHELDERR", "43"},
    {"BADNAMEERR", "45"},   {"BADKEYERR", "46"},      {"INVALIDFILEERR", "47"},
    {"BADTRANERROR", "48"}, {"ISOPENERR", "52"},      {"NOCREATEERR", "54"},
    {"NOSHAREERR", "55"},   {"BADMEMOERR", "57"},     {"EXCLRECERR", "63"},
    {"SHAREVIOERR", "64"},  {"CANTROLLERR", "65"},    {"MEMOMISSING", "73"},
    {"TYPEDESCERR", "75"},  {"BADINDEXERR", "76"},    {"INDEXACCESSERR", "77"},
    {"BADPARMERR", "78"},   {"NODRIVESUPPORT", "80"}, {"RECORDCHANGED", "89"},
    {"INVKEYERROR", "38"},  {"FILESYSTEMERR", "90"},  {"NOLOGOUTERR", "91"},
};

std::vector<ControlSpec> messageRows(int first, int count) {
    std::vector<ControlSpec> rows;
    for (int i = first; i < first + count; ++i) {
        int y = 22 + (i - first) * 13;
        rows.push_back(prompt(std::string("Error ") + kMessageFields[i][1] + ":").at(8, y, 50, 10));
        rows.push_back(
            entry("@s40").equate(std::string("?ENV:") + kMessageFields[i][0]).at(62, y, 180, 10));
    }
    return rows;
}

std::vector<ControlSpec> monthRows() {
    std::vector<ControlSpec> rows;
    rows.push_back(prompt("Month Name").at(40, 20, 70, 10));
    rows.push_back(prompt("Abbreviation").at(120, 20, 70, 10));
    for (int i = 1; i <= 12; ++i) {
        int y = 32 + (i - 1) * 13;
        std::string n = std::to_string(i);
        rows.push_back(prompt(n + ":").at(8, y, 20, 10));
        rows.push_back(entry("@s13").equate("?ENV:FULLMONTHNAME[" + n + "]").at(40, y, 70, 10));
        rows.push_back(entry("@s13").equate("?ENV:SHORTMONTHNAME[" + n + "]").at(120, y, 70, 10));
    }
    rows.push_back(button("&AAA").equate("?UPPERFULL").at(200, 32, 40, 14));
    rows.push_back(button("&Baa").equate("?PROPERFULL").at(200, 50, 40, 14));
    rows.push_back(button("&CAA").equate("?UPPERSHORT").at(200, 68, 40, 14));
    rows.push_back(button("&Daa").equate("?PROPERSHORT").at(200, 86, 40, 14));
    return rows;
}

std::vector<ControlSpec> buttonRows() {
    const char* names[8][2] = {
        {"OKBUTTON", "OK Button:"},         {"YESBUTTON", "Yes Button:"},
        {"NOBUTTON", "No Button:"},         {"ABORTBUTTON", "Abort Button:"},
        {"RETRYBUTTON", "Retry Button:"},   {"IGNOREBUTTON", "Ignore Button:"},
        {"CANCELBUTTON", "Cancel Button:"}, {"HELPBUTTON", "Help Button:"}};
    std::vector<ControlSpec> rows;
    rows.push_back(check("&Enable Button Entries").equate("?ENABLEBUTTONS").at(8, 20, 120, 10));
    for (int i = 0; i < 8; ++i) {
        int y = 36 + i * 14;
        rows.push_back(
            prompt(names[i][1]).equate(std::string("?PROMPT:") + names[i][0]).at(8, y, 60, 10));
        rows.push_back(entry("@s20").equate(std::string("?ENV:") + names[i][0]).at(72, y, 90, 10));
    }
    rows.push_back(button("&Translate Buttons").equate("?TRANSLATEBUTTONS").at(172, 36, 76, 14));
    return rows;
}

std::vector<ControlSpec> withButtons(std::vector<ControlSpec> rows, bool buttons) {
    if (buttons) {
        rows.push_back(button("&Translate Errors").equate("?TRANSLATEERRORS").at(250, 22, 70, 14));
        rows.push_back(button("&Error &Defaults").equate("?ERRORDEFAULTS").at(250, 40, 70, 14));
        rows.push_back(button("&More Errors").equate("?MOREERRORS").at(250, 58, 70, 14));
    }
    return rows;
}

} // namespace

void registerEnvironmentForm() {
    std::vector<ControlSpec> general = {
        prompt("&Language Code:").at(8, 22, 74, 10),
        entry("@s3").equate("?ENV:LANGUAGECODE").at(84, 22, 26, 10),
        prompt("Locale:").at(116, 22, 30, 10),
        list("90L(2)|M~LocaleName~@s25@26L(2)|M~Code~@s3@36L(2)~LocaleID~@s9@")
            .equate("?LOCALELIST")
            .at(148, 22, 172, 60),
        prompt("Environment &File:").at(8, 88, 74, 10),
        entry("@s64").equate("?ENV:ENVIRONMENTFILE").at(90, 88, 212, 10),
        button("...").equate("?LOOKUPFILE").at(306, 87, 14, 12),
        prompt("&Collating:").at(8, 104, 60, 10),
        dropList().equate("?ENV:COLLATINGDROP").from("None|Windows|Auto|Other").at(90, 104, 60, 10),
        prompt("Collating &Sequence:").equate("?COLSEQPROMPT").at(8, 118, 80, 10),
        entry("@s224").equate("?ENV:COLLATINGSEQUENCE").at(90, 118, 230, 10),
        prompt("&AM:").at(8, 134, 60, 10),
        entry("@s10").equate("?ENV:AM").at(90, 134, 46, 10),
        prompt("&PM:").at(142, 134, 18, 10),
        entry("@s10").equate("?ENV:PM").at(162, 134, 50, 10),
        prompt("&Digraphs:").at(8, 148, 60, 10),
        entry("@s80").equate("?ENV:DIGRAPHS").at(90, 148, 230, 10),
        prompt("&Upper Case:").at(8, 162, 60, 10),
        entry("@s65").equate("?ENV:UPPERCASE").at(90, 162, 144, 10),
        button("'ABCDE...,abcde...'").equate("?CASEFILL").at(238, 161, 84, 12),
        prompt("L&ower Case:").at(8, 176, 60, 10),
        entry("@s65").equate("?ENV:LOWERCASE").at(90, 176, 144, 10),
    };
    registerResources(
        "vxev007",
        {
            window("EnvF", "Environment Record")
                .center()
                .at(0, 0, 408, 250)
                .hlp("~CREATING_ENVIRONMENT_FILES")
                .menubar(
                    {menu("&Actions", {item("&Create Environment File").equate("?CREATEENVFILE")})})
                .controls({
                    sheet({
                              tab("General", general).equate("?TAB:GENERAL").fill(kTeal),
                              tab("Month Names", monthRows()).equate("?TAB:MONTHS").fill(kAqua),
                              tab("Button Text", buttonRows()).equate("?TAB:BUTTONS").fill(kTeal),
                              tab("Errors", withButtons(messageRows(0, 12), true))
                                  .equate("?TAB:ERRORS1")
                                  .fill(kAqua),
                              tab("Errors Continued", messageRows(12, 12))
                                  .equate("?TAB:ERRORS2")
                                  .fill(kTeal),
                              tab("Errors Continued", messageRows(24, 12))
                                  .equate("?TAB:ERRORS3")
                                  .fill(kAqua),
                          })
                        .equate("?SHEET")
                        .at(4, 4, 400, 200),
                    button("OK").equate("?OK").isDefault().at(4, 210, 45, 14),
                    button("Cancel").equate("?CANCEL").at(54, 210, 45, 14),
                    sstring("@s20").equate("?ACTIONMESSAGE").at(104, 213, 80, 10),
                    button("Create Environment File").equate("?CREATEFILE").at(304, 210, 100, 14),
                }),
        });
}

} // namespace vxev::resources
