// PrintDictionary: the dictionary listing, every language code of the assigned dictionary in
// the order of its key (language, then text). It reads the dictionary through this
// thread's own declaration, read-only: the frame and the dictionary editor keep theirs.
//
// A read error ends the listing with a line that says so, so a short listing never passes
// for a whole one.
#include <string>

#include "assistant/globals.h"
#include "assistant/listing_run.h"
#include "assistant/procedures.h"
#include "platform/rtl/date.h"
#include "platform/rtl/error.h"
#include "platform/ui/runtime.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

void PrintDictionary() {
    if (!G_DICTASSIGNED) {
        rtl::MESSAGE("Please open a dictionary file.", "Dictionary Not Open",
                     rtl::ICON_EXCLAMATION);
        return;
    }
    data::RecordFile<DctRecord>& dict = DICTFILE();
    const bool opened = !dict.isOpen();
    if (opened) {
        dict.OPEN(data::mode::ReadOnly | data::mode::DenyNone);
        if (rtl::ERRORCODE() != 0) {
            VXTrn.MESSAGE(rtl::ERROR(), tr("Dictionary Open Error"),
                          engine::OptionalText(rtl::ICON_EXCLAMATION));
            return;
        }
    }
    const long printDate = rtl::TODAY();
    const long entries = static_cast<long>(dict.RECORDS());
    const std::string file(G_DICTFILE.clip());
    std::string notice;
    const DctRecord& r = dict.rec;
    ui::Report report(kDictionaryListing);
    ListingBands bands = declareDictionaryListing(
        report, {[&] { return rtl::Value(printDate); }, [&] { return rtl::Value(file); },
                 [&] { return rtl::Value(entries); },
                 [&] { return rtl::Value(std::string(r.LOOKUP.clip())); },
                 [&] { return rtl::Value(std::string(r.REPLACEMENT.clip())); },
                 [&] { return rtl::Value(static_cast<long>(r.ADDED)); },
                 [&] { return rtl::Value(notice); }});
    ListingRun run(report, "Printing Dictionary File", entries);
    dict.CLEAR();
    dict.SET(dict.key(Dct_LookupKey));
    for (dict.NEXT(); rtl::ERRORCODE() == 0; dict.NEXT()) run.print(*bands.detail);
    if (rtl::ERRORCODE() != rtl::NoRecErr) {
        notice = tr("A read error ends the listing here:") + " " + rtl::ERROR();
        report.PRINT(*bands.notice);
    }
    run.finish();
    if (opened) dict.CLOSE();
}

} // namespace vxta
