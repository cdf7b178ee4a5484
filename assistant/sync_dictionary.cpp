// SyncDictionary: walks LangFileQueue against the assigned dictionary for the current
// language code. A blank translation takes the dictionary's; a translation the dictionary
// lacks is added to it (dated today); a translation that differs from the dictionary's is
// collected for the translator to decide in SyncDifferencesWindow. Runs on the editor's
// thread; while the editor filters, only the entries it shows are walked.
#include <string>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/procedures.h"
#include "assistant/progress.h"
#include "assistant/sync_queues.h"
#include "platform/rtl/date.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"

namespace vxta {

namespace {

// The differences of one entry against its dictionary record, kept for the window.
void addDifference(SyncQueue& toDict, const DctRecord& d, const LangFileEntry& e,
                   long long dictPosition, std::size_t langPointer) {
    SyncEntry& s = toDict.buffer;
    s = SyncEntry{};
    s.LANGUAGE = d.LANGUAGE;
    s.LOOKUP = d.LOOKUP;
    s.LUHOTKEY = d.LUHOTKEY;
    s.REPLACEMENT = d.REPLACEMENT;
    s.REPHOTKEY = d.REPHOTKEY;
    s.ADDED = d.ADDED;
    s.SYNCFIELD = e.REPLACEMENT;
    s.SYNCFIELDHOTKEY = e.REPHOTKEY;
    s.DICTPOSITION = dictPosition;
    s.LANGPOINTER = static_cast<LONG>(langPointer);
    toDict.ADD();
}

void walk(SyncQueue& toDict) {
    LangQueue& queue = LangFileQueue();
    data::RecordFile<DctRecord>& dict = DICTFILE();
    const data::Key& key = dict.key(Dct_LookupKey);
    const std::string language = rtl::LOWER(G_SLANGUAGE.view());
    ProgressWindow progress("Dictionary Consolidation", static_cast<long>(queue.RECORDS()));
    dict.STREAM();
    for (std::size_t i = 1; i <= queue.RECORDS(); ++i) {
        progress.count();
        queue.GET(i);
        if (rtl::ERRORCODE() != 0) continue;
        LangFileEntry& e = LFQ();
        DctRecord& d = dict.rec;
        dict.CLEAR();
        d.LANGUAGE = language;
        d.LOOKUP = e.LOOKUP;
        dict.GET(key);
        if (rtl::ERRORCODE() == 0) {
            if (!d.REPLACEMENT.blank() && e.REPLACEMENT.blank()) {
                e.REPLACEMENT = d.REPLACEMENT;
                e.REPHOTKEY = d.REPHOTKEY;
                queue.PUT();
                if (rtl::ERRORCODE() != 0) {
                    VXTrn.STOP(tr("Error putting LangFileQueue: ") + " " +
                               std::to_string(rtl::ERRORCODE()));
                } else {
                    G_LANGCHANGED = 1;
                    UpdateFilterCopy();
                }
            } else if (d.REPLACEMENT != e.REPLACEMENT) {
                addDifference(toDict, d, e, dict.POSITION(), i);
            }
        } else if (!e.REPLACEMENT.blank()) {
            // Found by no record: a new one in the code's lower case, dated today. A
            // record that another program added meanwhile refuses it; that is no fault.
            dict.CLEAR();
            d.LANGUAGE = language;
            d.LOOKUP = e.LOOKUP;
            d.LUHOTKEY = e.LUHOTKEY;
            d.REPLACEMENT = e.REPLACEMENT;
            d.REPHOTKEY = e.REPHOTKEY;
            d.ADDED = static_cast<std::int32_t>(rtl::TODAY());
            dict.ADD();
        }
    }
    dict.FLUSH();
    rtl::clearError();
}

} // namespace

void SyncDictionary() {
    if (G_SLANGUAGE.blank()) {
        rtl::MESSAGE("Please select a langauge from the language selection menu item.",
                     "No Language Code Selected");
        return;
    }
    const std::string code(G_SLANGUAGE.clip());
    long answer = VXTrn.MESSAGE(
        VXTrn.MERGE("This procedure syncronizes the translation file with the dictionary file "
                    "using \"%1\" as the language code.  You may selectively replace any "
                    "conflicting translations at the end of the process.",
                    code),
        VXTrn.MERGE("%1 Dictionary Sync", code), std::nullopt,
        engine::OptionalText(std::to_string(rtl::BUTTON_OK + rtl::BUTTON_CANCEL)));
    if (answer != rtl::BUTTON_OK) return;
    // Nothing to walk against without a dictionary or a language file.
    if (!G_DICTASSIGNED || !G_LANGLOADED) return;
    if (Relate_DICTFILE.Open() != abc::Benign) return;
    SyncQueue toDict;
    SyncQueue toFile;
    walk(toDict);
    SyncDifferencesWindow(toDict, toFile);
    Relate_DICTFILE.Close();
}

} // namespace vxta
