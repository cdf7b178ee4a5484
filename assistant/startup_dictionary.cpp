// The frame's dictionary commands.
#include "assistant/startup_dictionary.h"

#include <string>

#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "assistant/settings.h"
#include "platform/rtl/error.h"
#include "platform/rtl/ini.h"
#include "platform/rtl/path.h"
#include "platform/ui/dialogs.h"

namespace vxta {

namespace {

// Opens G_DICTFILE on this thread; true when it opened.
bool openDictionary() {
    DICTFILE().CLOSE();
    DICTFILE().OPEN(kOpenShared);
    return rtl::ERRORCODE() == 0;
}

// The previous dictionary back after a failed create or open.
void restoreDictionary(const std::string& previousName, bool previousAssigned) {
    G_DICTFILE = previousName;
    G_DICTASSIGNED = previousAssigned && !previousName.empty() && openDictionary() ? 1 : 0;
}

// Reports a failed open as the frame does; the error code of the open is current.
void reportOpenError() {
    int code = rtl::ERRORCODE();
    if (code == rtl::BadFileErr || code == rtl::NotOpenErr || code == rtl::BadRecErr) {
        rtl::MESSAGE("You attempted to open a file that|is not a Dictionary file.",
                     "Dictionary Open Error", rtl::ICON_EXCLAMATION);
    } else {
        VXTrn.MESSAGE(rtl::ERROR(), tr("Dictionary Open Error"),
                      engine::OptionalText(rtl::ICON_EXCLAMATION));
    }
}

std::string translatedMasks(std::initializer_list<std::pair<const char*, const char*>> masks) {
    std::string out;
    for (auto [description, pattern] : masks) {
        if (!out.empty()) out += "|";
        out += tr(description) + "|" + pattern;
    }
    return out;
}

} // namespace

void assignDictionaryAtStart() {
    G_DICTFILE = rtl::GETINI(kSetupSection, "Dict File", "", kIniFile);
    if (G_DICTFILE.blank()) return;
    G_DICTASSIGNED = openDictionary() ? 1 : 0;
}

void newDictionary() {
    std::string name;
    if (!ui::FILEDIALOG(
            tr("Dictionary Files"), name,
            translatedMasks(
                {{"Dictionary files", "*.ldf"}, {"TopSpeed files", "*.tps"}, {"All files", "*.*"}}),
            ui::FILE_Save | ui::FILE_KeepDir | ui::FILE_LongName))
        return;
    // Creating empties an existing file: the user says so first.
    if (rtl::EXISTS(name) && messageWithValue("The dictionary file exists already. Empty it?|",
                                              name, "New Dictionary File", rtl::ICON_QUESTION,
                                              std::to_string(rtl::BUTTON_YES + rtl::BUTTON_NO),
                                              rtl::BUTTON_NO) != rtl::BUTTON_YES)
        return;
    if (name.size() >= G_DICTFILE.size) {
        rtl::setError(rtl::InvalidFileNameErr, name);
        reportOpenError();
        return;
    }
    std::string previousName(G_DICTFILE.clip());
    bool previousAssigned = G_DICTASSIGNED != 0;
    if (G_DICTASSIGNED) DICTFILE().CLOSE();
    G_DICTFILE = name;
    DICTFILE().CREATE();
    if (rtl::ERRORCODE() != 0) {
        VXTrn.STOP(tr("Error creating Dictionary file:") + " " + std::to_string(rtl::ERRORCODE()));
        restoreDictionary(previousName, previousAssigned);
        return;
    }
    if (openDictionary()) {
        G_DICTASSIGNED = 1;
        rtl::PUTINI(kSetupSection, "Dict File", G_DICTFILE.clip(), kIniFile);
        DICTFILE().CLOSE();
        return;
    }
    reportOpenError();
    restoreDictionary(previousName, previousAssigned);
}

void assignDictionary() {
    std::string previousName(G_DICTFILE.clip());
    bool previousAssigned = G_DICTASSIGNED != 0;
    if (G_DICTASSIGNED) DICTFILE().CLOSE();
    std::string name = rtl::GETINI(kSetupSection, "Dict File", "", kIniFile);
    if (ui::FILEDIALOG(
            tr("Select Dictionary File"), name,
            translatedMasks(
                {{"Dictionary Files", "*.Ldf"}, {"TopSpeed Files", "*.tps"}, {"All Files", "*.*"}}),
            ui::FILE_KeepDir | ui::FILE_LongName)) {
        if (name.size() >= G_DICTFILE.size) {
            rtl::setError(rtl::InvalidFileNameErr, name);
            reportOpenError();
            restoreDictionary(previousName, previousAssigned);
            return;
        }
        G_DICTFILE = name;
        if (!openDictionary()) {
            reportOpenError();
            restoreDictionary(previousName, previousAssigned);
            return;
        }
        G_DICTASSIGNED = 1;
        rtl::PUTINI(kSetupSection, "Dict File", G_DICTFILE.clip(), kIniFile);
    }
    DICTFILE().CLOSE();
}

} // namespace vxta
