// The differences that a dictionary synchronisation collects, one entry each: the source
// text, the dictionary's translation and the language file's, each with the four colours of
// its list cell, and what is needed to write the chosen translation back (the dictionary
// record's position, the entry's row in LangFileQueue).
#pragma once

#include <cstdint>

#include "assistant/globals.h"
#include "platform/rtl/queue.h"

namespace vxta {

struct SyncEntry {
    String<255> LOOKUP;
    LONG LOOKUPFG = 0, LOOKUPBG = 0, LOOKUPSF = 0, LOOKUPSB = 0;
    String<255> REPLACEMENT; // the dictionary's translation
    LONG REPLACEMENTFG = 0, REPLACEMENTBG = 0, REPLACEMENTSF = 0, REPLACEMENTSB = 0;
    String<255> SYNCFIELD; // the language file's translation
    LONG SYNCFG = 0, SYNCBG = 0, SYNCSF = 0, SYNCSB = 0;
    String<1> SYNCFIELDHOTKEY;
    String<3> LANGUAGE;
    String<1> LUHOTKEY;
    String<1> REPHOTKEY;
    std::int32_t ADDED = 0;
    long long DICTPOSITION = 0;
    LONG LANGPOINTER = 0;
    static constexpr auto fields() {
        return std::tuple(&SyncEntry::LOOKUP, &SyncEntry::LOOKUPFG, &SyncEntry::LOOKUPBG,
                          &SyncEntry::LOOKUPSF, &SyncEntry::LOOKUPSB, &SyncEntry::REPLACEMENT,
                          &SyncEntry::REPLACEMENTFG, &SyncEntry::REPLACEMENTBG,
                          &SyncEntry::REPLACEMENTSF, &SyncEntry::REPLACEMENTSB,
                          &SyncEntry::SYNCFIELD, &SyncEntry::SYNCFG, &SyncEntry::SYNCBG,
                          &SyncEntry::SYNCSF, &SyncEntry::SYNCSB, &SyncEntry::SYNCFIELDHOTKEY,
                          &SyncEntry::LANGUAGE, &SyncEntry::LUHOTKEY, &SyncEntry::REPHOTKEY,
                          &SyncEntry::ADDED, &SyncEntry::DICTPOSITION, &SyncEntry::LANGPOINTER);
    }
};
using SyncQueue = rtl::Queue<SyncEntry>;

// The two-list window: `toDict` holds the differences for which the dictionary takes the
// file's translation, `toFile` those for which the file takes the dictionary's. Opens only
// when `toDict` has an entry; OK writes both sides.
void SyncDifferencesWindow(SyncQueue& toDict, SyncQueue& toFile);

} // namespace vxta
