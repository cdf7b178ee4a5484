// Module VXSMU$vxsmu020: the picture settings window of UT:OpenPicFile.
#include "platform/ui/resource.h"

namespace vx::resources {

namespace {

ui::ControlSpec flagBox(const char* text, const char* equate, int index) {
    return ui::check(text).equate(equate).at(12 + (index % 4) * 86, 164 + (index / 4) * 12, 84, 10);
}

} // namespace

void registerVxsmu020() {
    using namespace ui;
    registerResources(
        "VXSMU$vxsmu020",
        {window("P1$WINDOW", "Translate Pictures")
             .at(0, 0, 360, 226)
             .center()
             .controls({
                 group("Translation File and Translation Parameters",
                       {
                           prompt("Language &Translation File (LTF):")
                               .equate("?LANGFILEPROMPT")
                               .at(10, 16, 130, 10),
                           entry("@s255").equate("?G:LANGFILE").at(10, 27, 318, 10),
                           button("...").equate("?LANGFILEBTN").at(332, 26, 16, 12),
                           prompt("&Locale:").at(10, 42, 80, 10),
                           list("96L(2)|M~Locale~@s25@26L(2)|M~Code~@s3@30L(2)~Id~@s9@")
                               .equate("?LOCALEQUEUEENTRY")
                               .hlp("~Locale")
                               .at(10, 53, 166, 80),
                           prompt("&Currency Locale:").at(182, 42, 80, 10),
                           list("96L(2)|M~Locale~@s25@26L(2)|M~Code~@s3@30L(2)~Id~@s9@")
                               .equate("?CURRENCY")
                               .hlp("~CurrencyLocale")
                               .at(182, 53, 166, 80),
                           prompt("Source Currency &Symbol:").at(10, 139, 104, 10),
                           entry("@s6")
                               .equate("?SOURCECURRENCYSYMBOL")
                               .msg("Optional source code symbol")
                               .tip("Optional symbol to treat as currency")
                               .at(116, 138, 40, 10),
                       })
                     .at(4, 4, 352, 150),
                 group("Flags",
                       {
                           flagBox("&2 Digit Year", "?DIGITS2", 0),
                           flagBox("&4 Digit Year", "?DIGITS4", 1),
                           flagBox("&No Day Name", "?NODAYNAME", 2),
                           flagBox("&Day Name", "?DAYNAME", 3),
                           flagBox("&Abbrev Day Name", "?ABBREVDAYNAME", 4),
                           flagBox("&Mon Name", "?MONNAME", 5),
                           flagBox("&No Day", "?NODAY", 6),
                           flagBox("No &Symbol", "?NOSYMBOL", 7),
                           flagBox("No &Minus", "?NOMINUS", 8),
                           flagBox("&Add Curr Places", "?ADDCURRPLACES", 9),
                           flagBox("No &Separator", "?NOSEPARATOR", 10),
                           flagBox("&Blank", "?BLANKX", 11),
                       })
                     .at(4, 156, 352, 46),
                 button("&OK").equate("?OKBUTTON").at(252, 207, 50, 15).isDefault(),
                 button("&Exit").equate("?CANCELBUTTON").icon("Exit5.ico").at(306, 207, 50, 15),
             })});
}

} // namespace vx::resources
