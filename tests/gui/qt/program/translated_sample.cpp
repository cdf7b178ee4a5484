/*
 * Runs the sample program translated by string files that a locale chooser picks. The German and
 * French files are written into the working folder if they are absent. A Translation object holds
 * the error, picture, control-translation and property-editor objects, and the window hooks
 * capture it by reference. Each window that opens has its procedure named, its controls registered
 * and its texts translated, and each window that closes ends its procedure. The hooks are set
 * before sampleMain runs and cleared after it returns, and only then are the editor and the
 * translation killed.
 */
#include "translated_sample.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/controls/control_translation.h"
#include "engine/controls/locale_chooser.h"
#include "engine/controls/property_editor.h"
#include "engine/locale/picture_locale.h"
#include "engine/translation/enginefiles.h"
#include "platform/abc/error_class.h"
#include "platform/data/statements.h"
#include "platform/rtl/folders.h"
#include "platform/ui/properties.h"
#include "platform/ui/runtime.h"
#include "sample/sample.h"

namespace vx::sample {

namespace {

using Pairs = std::vector<std::pair<const char*, const char*>>;

// The program's texts in German and French (Windows-1252).
const Pairs kGerman = {
    {"Sample Frame", "Beispielprogramm"},
    {"&File", "&Datei"},
    {"&Browse", "&Bl\xE4ttern"},
    {"Browse the items", "Die Artikel durchbl\xE4ttern"},
    {"&Statistics", "&Statistik"},
    {"E&xit", "&Beenden"},
    {"Browse", "Bl\xE4ttern"},
    {"Browse Items", "Artikel durchbl\xE4ttern"},
    {"Name", "Bezeichnung"},
    {"Qty", "Menge"},
    {"&Change", "\xC4&ndern"},
    {"&Delete", "&L\xF6schen"},
    {"&Close", "&Schlie\xDF"
               "en"},
    {"Change Item", "Artikel \xE4ndern"},
    {"&Name:", "&Bezeichnung:"},
    {"&Quantity:", "&Menge:"},
    {"Cancel", "Abbrechen"},
    {"Edit Control Properties", "Steuerelemente bearbeiten"},
    {"Changes:", "\xC4nderungen:"},
};
// Holds one pair fewer than kGerman: it has no entry for "Edit Control Properties".
const Pairs kFrench = {
    {"Sample Frame", "Programme d'exemple"},
    {"&File", "&Fichier"},
    {"&Browse", "&Parcourir"},
    {"Browse the items", "Parcourir les articles"},
    {"&Statistics", "&Statistiques"},
    {"E&xit", "&Quitter"},
    {"Browse", "Parcourir"},
    {"Browse Items", "Articles"},
    {"Name", "Nom"},
    {"Qty", "Qt\xE9"},
    {"&Change", "&Modifier"},
    {"&Delete", "&Supprimer"},
    {"&Close", "&Fermer"},
    {"Change Item", "Modifier l'article"},
    {"&Name:", "&Nom :"},
    {"&Quantity:", "&Quantit\xE9 :"},
    {"Cancel", "Annuler"},
    {"Changes:", "Modifications :"},
};

// A string file that already exists is left untouched, so any edits made to it survive the next
// run. Otherwise the file is created, opened, streamed, filled with one record per pair in order,
// flushed and closed.
void writeStringFile(const std::string& path, const Pairs& pairs) {
    if (std::filesystem::exists(path)) return;
    data::RecordFile<engine::StringFileRecord> f(engine::stringFileLayout(), data::fixedName(path));
    data::CREATE(f);
    data::OPEN(f);
    data::STREAM(f);
    for (const auto& [source, replacement] : pairs) {
        f.rec.SOURCE = source;
        f.rec.REPLACEMENT = replacement;
        data::ADD(f);
    }
    data::FLUSH(f);
    data::CLOSE(f);
}

// The translated application's objects, shared by its threads (cooperative: one at a time).
struct Translation {
    // Is given the current procedure name before every translation and property edit.
    abc::ErrorClass errors;
    engine::VXPICCT pic;
    engine::VXCTLCT ctl;
    engine::VXCTLEDITCT editor;
};

// Registers every control under its equate (or a name made from its number).
void registerControls(engine::VXCTLCT& ctl, ui::Window& w, std::string_view procedure) {
    // Entry number 0, with an empty equate, is added for the procedure before any of its controls.
    ctl.ADDEQUATE("", 0, procedure);
    for (int c : w.controls()) {
        std::string equate = w.property(c, ui::PROP_Equate).text();
        // A control without an equate gets a name built from its number, with M marking a negative
        // number: control 7 becomes ?CONTROL7, and control -5 becomes ?CONTROLM5.
        if (rtl::clipped(equate).empty())
            equate = "?CONTROL" + std::string(c < 0 ? "M" : "") + std::to_string(c < 0 ? -c : c);
        ctl.ADDEQUATE(equate, c, procedure);
    }
}

} // namespace

// Only the German and French files are written here; the chooser's English entry names
// sample_enu.str, which this code does not write.
void writeLanguageFiles(const std::string& folder) {
    writeStringFile(folder + "/sample_ger.str", kGerman);
    writeStringFile(folder + "/sample_fre.str", kFrench);
}

void translatedMain() {
    const std::string folder = rtl::workFolder();
    writeLanguageFiles(folder);
    Translation t;
    // Pictures follow the locale chosen below; until then the program's own.
    t.pic.INIT(0x0409, 0, 0);
    t.ctl.INIT("enu", "enu", &t.errors, nullptr, nullptr, t.pic, 0);
    t.editor.INIT(t.ctl);

    engine::VXINITPICCT chooser;
    chooser.INIT(t.ctl, t.pic);
    for (auto [text, file, lcid, code] : {std::tuple{"English", "sample_enu.str", 0x0409u, "enu"},
                                          std::tuple{"Deutsch", "sample_ger.str", 0x0407u, "ger"},
                                          std::tuple{"Fran\xE7"
                                                     "ais",
                                                     "sample_fre.str", 0x040Cu, "fre"}}) {
        // The buffer is cleared before each entry, so no field from the previous language carries
        // over into the next ADD.
        chooser.STRQ->buffer = {};
        chooser.STRQ->buffer.LANGUAGE = text;
        chooser.STRQ->buffer.FILE = folder + "/" + file;
        chooser.STRQ->buffer.LOCALEID = lcid;
        chooser.STRQ->buffer.SOURCELANG = "enu";
        chooser.STRQ->buffer.TARGETLANG = code;
        chooser.STRQ->ADD();
    }
    // When RUN returns 0, the target language code left in the queue buffer becomes the control
    // translation's language; any other result keeps "enu".
    if (chooser.RUN() == 0) t.ctl.SETLANGUAGE(chooser.STRQ->buffer.TARGETLANG.clip());

    ui::sample::WindowHooks& hooks = ui::sample::hooks();
    hooks.editKey = kEditKey;
    // Each open names the procedure, registers its controls, and only then initialises the
    // procedure and translates the window.
    hooks.opened = [&t](ui::Window& w, std::string_view procedure) {
        t.errors.SetProcedureName(procedure);
        registerControls(t.ctl, w, procedure);
        t.ctl.INITPROCEDURE(procedure);
        t.ctl.TRANSLATE(w);
    };
    hooks.closing = [&t](ui::Window&, std::string_view procedure) {
        t.ctl.KILLPROCEDURE(procedure);
    };
    hooks.translate = [&t](std::string_view text) { return t.ctl.TRANSLATESTRING(text); };
    // The property editor opens on the window in the language currently set on the control
    // translation.
    hooks.edit = [&t](ui::Window& w, std::string_view procedure) {
        t.errors.SetProcedureName(procedure);
        t.editor.EDITPROPS(w, t.ctl.LANGUAGE, 0);
    };
    ui::sample::sampleMain();
    // The hooks are cleared before the kills below, so nothing left in the hooks still refers to t
    // once its objects are killed.
    hooks = {};
    t.editor.KILL();
    t.ctl.KILL();
}

} // namespace vx::sample
