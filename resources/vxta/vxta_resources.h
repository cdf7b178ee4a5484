// The windows of the Translation Assistant, one resource module per source module.
#pragma once

#include <functional>

#include "platform/rtl/value.h"

namespace vx::ui {
class Report;
class ReportBand;
} // namespace vx::ui

namespace vxta {

// Registers every window of the program (resource modules "vxta", "vxta003", ...).
void registerVxtaResources();

void registerVxta();    // the progress window
void registerVxta003(); // the main frame
void registerVxta004(); // UpdateDictFile
void registerVxta005(); // EditDictFile
void registerVxta008(); // About
void registerVxta012(); // SetLanguageCode
void registerVxta013(); // SyncDifferencesWindow
void registerVxta014(); // EditLangFile
void registerVxta015(); // AutoEdit
void registerVxta016(); // ChangeLangEntry
void registerVxta020(); // UT:Setup
void registerVxta028(); // UT:FilterWindow

// The two listings (modules "vxta009" and "vxta010"), declared on a report of the listing's
// name. Their values are read when a band prints.
inline constexpr const char* kDictionaryListing = "VX Dictionary File";
inline constexpr const char* kLangFileListing = "QZTA::LanguageFilePrint";
struct ListingValues {
    std::function<vx::rtl::Value()> printDate, file, entries;
    // A detail line: the text, its replacement and the third column (date added, entry type).
    std::function<vx::rtl::Value()> lookup, replacement, third;
    // The line that ends a listing cut short.
    std::function<vx::rtl::Value()> notice;
};
struct ListingBands {
    const vx::ui::ReportBand* detail = nullptr;
    const vx::ui::ReportBand* notice = nullptr;
};
ListingBands declareDictionaryListing(vx::ui::Report& report, const ListingValues& values);
ListingBands declareLangFileListing(vx::ui::Report& report, const ListingValues& values);

} // namespace vxta
