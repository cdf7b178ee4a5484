// LoadSetup, SaveSetup and CheckDataPath: the settings in vxev.INI and the data path of the
// control record.
#include <filesystem>
#include <fstream>

#include "envutil/data_module.h"
#include "envutil/hooks.h"
#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"

namespace vxev {

namespace data = vx::data;
using vx::rtl::clipped;

std::string pathIn(std::string_view folder, std::string_view name, std::size_t limit) {
    std::string path(clipped(folder));
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path += name;
    return path.size() <= limit ? path : std::string();
}

namespace {

// The INI object's fetch: the stored value when the key is present (an empty one gives a
// blank), else the variable keeps what it holds.
template <class Variable> void fetch(std::string_view key, Variable& variable) {
    variable = iniObject().Fetch(kSetupSection, key, variable.clip());
}
void fetchNumber(std::string_view key, ULONG& variable) {
    variable = static_cast<ULONG>(
        vx::rtl::textToNumber(iniObject().Fetch(kSetupSection, key, std::to_string(variable))));
}
void fetchNumber(std::string_view key, BYTE& variable) {
    variable = static_cast<BYTE>(
        vx::rtl::textToNumber(iniObject().Fetch(kSetupSection, key, std::to_string(variable))));
}

// A path that does not fit its field is left blank (and says so) rather than cut.
template <std::size_t N>
void setPath(String<N>& variable, std::string_view folder, std::string_view name) {
    std::string path = pathIn(folder, name, N);
    if (path.empty() && !clipped(folder).empty())
        message(engine().MERGE("This path of %1 is longer than %2 characters:", name,
                               std::to_string(N)) +
                    "|" + std::string(folder),
                translated("Invalid Path"), vx::rtl::ICON_EXCLAMATION);
    variable = path;
}

} // namespace

void LoadSetup() {
    G_USERLANGUAGE = "enu";
    fetch("UserLanguage", G_USERLANGUAGE);
    fetchNumber("Locale", G_LOCALE);
    G_SLANGUAGE = "enu";
    fetch("sLanguage", G_SLANGUAGE);
    G_EXTRACTHOTKEYS = 1;
    fetchNumber("Hot Keys", G_EXTRACTHOTKEYS);
    G_LTFEXT = "Typ";
    fetch("LtfExt", G_LTFEXT);
    std::string_view dataPath = G_DATAPATH.blank() ? G_WORKDIR.view() : G_DATAPATH.view();
    setPath(ENV_NAME, dataPath, "Env.tps");
    setPath(CODES_NAME, dataPath, "Codes.tps");
    setPath(TEXTFILE_NAME, dataPath, "TextFile.tlf");
    setPath(ERRORS_NAME, G_WORKDIR.view(), "Errors.tps");
    setPath(G_VXSMLF, G_WORKDIR.view(), "en_VXSM.ltf");
    fetch("VxsmLF", G_VXSMLF);
    setPath(G_DICTFILE, G_WORKDIR.view(), "DictFile.ldf");
    fetch("DictFile", G_DICTFILE);
    G_DICTASSIGNED = 1;
}

void SaveSetup() {
    vx::abc::IniClass& ini = iniObject();
    ini.Update(kSetupSection, "UserLanguage", G_USERLANGUAGE.clip());
    ini.Update(kSetupSection, "DictFile", G_DICTFILE.clip());
    struct Interface {
        std::string_view language;
        ULONG locale;
    };
    static constexpr Interface kInterfaces[] = {
        {"enu", 1033}, {"fra", 1036}, {"eng", 2057}, {"deu", 1031}};
    for (const auto& i : kInterfaces) {
        if (G_USERLANGUAGE.clip() != i.language) continue;
        setPath(G_VXSMLF, G_WORKDIR.view(), std::string(i.language.substr(0, 2)) + "_VXSM.LTF");
        G_LOCALE = i.locale;
    }
    ini.Update(kSetupSection, "Locale", std::to_string(G_LOCALE));
    ini.Update(kSetupSection, "VxsmLF", G_VXSMLF.clip());
    ini.Update(kSetupSection, "Hot Keys", std::to_string(G_EXTRACTHOTKEYS));
    ini.Update(kSetupSection, "LtfExt", G_LTFEXT.clip());
}

namespace {

constexpr std::size_t kDataPathWidth = sizeof(vx::suitedata::CtlRecord::PATHTOFILES);

// The files of the data path exist from the first start on: the keyed files empty, the
// text file the writer replaces empty.
void createDataFiles() {
    for (vx::abc::RelationManager* r : {&relateEnv(), &relateCodes()})
        if (r->Open() == vx::abc::Benign) r->Close();
    std::string text(TEXTFILE_NAME.clip());
    std::error_code ec;
    if (!text.empty() && !std::filesystem::exists(text, ec)) std::ofstream(text, std::ios::binary);
}

} // namespace

void CheckDataPath() {
    auto& ctl = CTL();
    bool opened = relateCTL().Open() == vx::abc::Benign;
    std::string workDir(G_WORKDIR.clip());
    std::string dataPath = workDir;
    if (opened) {
        ctl.CLEAR();
        data::SET(ctl);
        data::NEXT(ctl);
        bool found = vx::rtl::ERRORCODE() == 0;
        std::string stored(ctl.rec.PATHTOFILES.clip());
        bool write = false;
        if (!found || stored.empty()) {
            if (!found) ctl.CLEAR();
            write = true;
        } else if (stored.back() == '\\' || stored.back() == '/') {
            stored.pop_back();
            dataPath = stored;
            write = true;
        } else {
            dataPath = stored;
        }
        if (write && dataPath.size() > kDataPathWidth) {
            message(engine().MERGE("This data path is longer than %1 characters and cannot be "
                                   "stored in the control file:",
                                   std::to_string(kDataPathWidth)) +
                        "|" + dataPath,
                    translated("Invalid Data Path"), vx::rtl::ICON_EXCLAMATION);
            write = false;
        }
        if (write) {
            ctl.rec.PATHTOFILES = dataPath;
            if (found)
                accessCTL().Update();
            else
                accessCTL().Insert();
        }
    }
    G_DATAPATH = dataPath;
    LoadSetup();
    createDataFiles();
    if (opened) relateCTL().Close();
}

} // namespace vxev
