// PrintLangFile: the language-file listing, the entries of LangFileQueue in its current
// order (while the editor filters, the entries it shows). It prints from a copy taken when
// it starts: started from the toolbar it runs on its own thread, and the editor may change
// the queue while it prints.
#include <string>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/listing_run.h"
#include "assistant/procedures.h"
#include "platform/rtl/date.h"
#include "resources/vxta/vxta_resources.h"

namespace vxta {

void PrintLangFile() {
    if (!G_LANGLOADED) return;
    LangQueue entries = LangFileQueue();
    const long printDate = rtl::TODAY();
    const long count = static_cast<long>(entries.RECORDS());
    const std::string file = boundFileName();
    const LangFileEntry& e = entries.buffer;
    ui::Report report(kLangFileListing);
    ListingBands bands = declareLangFileListing(
        report, {[&] { return rtl::Value(printDate); },
                 [&] { return rtl::Value(file); },
                 [&] { return rtl::Value(count); },
                 [&] { return rtl::Value(std::string(e.LOOKUP.clip())); },
                 [&] { return rtl::Value(std::string(e.REPLACEMENT.clip())); },
                 [&] { return rtl::Value(std::string(e.ENTRYTYPE.clip())); },
                 {}});
    ListingRun run(report, "Printing Language File", count);
    for (std::size_t i = 1; i <= entries.RECORDS(); ++i) {
        entries.GET(i);
        run.print(*bands.detail);
    }
    run.finish();
}

} // namespace vxta
