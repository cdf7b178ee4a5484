// A small program on the class library, driven end to end by the tests: a browse of a keyed
// file of projects with its update form, a child file that restricts deleting a project, and
// a process over the child file with a progress window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/abc/error_class.h"
#include "platform/abc/ini_class.h"
#include "platform/abc/relation_manager.h"
#include "platform/abc/translator.h"
#include "platform/data/file.h"
#include "platform/rtl/text.h"

namespace vx::abc::sample {

struct ProjectRecord {
    std::int32_t ID = 0;
    rtl::String<20> NAME;
    rtl::String<40> NOTE;
};
struct ItemRecord {
    std::int32_t PRJID = 0;
    rtl::String<40> FILE;
    std::uint8_t TAG = 0;
};

// The program's globals.
struct Globals {
    std::string projectFile;
    std::string itemFile;
    int request = 0;
    int response = 0;
    std::string baseFilter; // the browse's own filter, when set
    ErrorClass errors;
    TranslatorClass translator;
    FileManager accessProject;
    FileManager accessItem;
    RelationManager relateProject;
    RelationManager relateItem;
    int processCycle = 5; // records a timer tick
    // Options of the browse: the standard toolbar, an icon column over the notes, its
    // window position kept in this INI object.
    bool toolbar = false;
    bool icons = false;
    IniClass* ini = nullptr;
    // The report's outcome: whether it went to the printer.
    bool printed = false;
};
Globals& globals();

data::RecordFile<ProjectRecord>& projectFile();
data::RecordFile<ItemRecord>& itemFile();

void registerSampleResources();
// Sets up the error object and the managers (the program's start-up).
void initManagers();
void killManagers();

// Window procedures; each leaves its outcome in globals().response.
void BrowseProjects();
void UpdateProject();
void TagItems();
// A listing of the projects, one line a project, ending in the preview.
void PrintProjects();

} // namespace vx::abc::sample
