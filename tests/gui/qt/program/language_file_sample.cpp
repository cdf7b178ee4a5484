#include "language_file_sample.h"

#include <filesystem>
#include <string_view>

#include "engine/locale/environment_writer.h"
#include "engine/locale/picture_locale.h"
#include "engine/translation/pictureengines.h"
#include "engine/translation/translatorclasses.h"
#include "platform/nls/locale.h"
#include "platform/rtl/environment.h"
#include "sample/sample.h"

namespace vx::sample {

namespace {

// Every entry of the run-time environment the language file translates, as the suite's own
// programs push it: case from the system, everything else translated when the file has it.
constexpr rtl::ULONG kEnvironmentFlags = 0x11FF;

} // namespace

bool readSampleFiles(int argc, char** argv, SampleFiles& files, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        std::string* file = option == "--language"      ? &files.language
                            : option == "--environment" ? &files.environment
                            : option == "--nls"         ? &files.nls
                                                        : nullptr;
        if (!file) {
            if (option.starts_with("--")) {
                error = "unknown option " + std::string(option);
                return false;
            }
            continue; // the display's own
        }
        if (i + 1 >= argc) {
            error = std::string(option) + " needs a file";
            return false;
        }
        *file = argv[++i];
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*file, ec)) {
            error = "no such file: " + *file;
            return false;
        }
    }
    if (files.language.empty() && !(files.environment.empty() && files.nls.empty())) {
        error = "--environment and --nls go with --language";
        return false;
    }
    return true;
}

void languageFileMain(const SampleFiles& files) {
    engine::VXPICCT pictures;
    if (files.nls.empty() || !pictures.INIT(files.nls))
        pictures.INIT(nls::GetSystemDefaultLCID(), 0, 0);
    engine::VXTYPPICCT translation;
    engine::QZTYPPICTRANSLATORCLASS translator;
    translator.INIT(translation, pictures,
                    engine::ENGINE_Load | engine::ENGINE_Export | engine::ENGINE_HotKeys);
    translation.SETFILE(files.language);
    translation.FREE();
    translation.LOAD();
    translation.SETEXPORTFILE(files.language);
    engine::VXENVPICCT environment;
    environment.INIT(translation, kEnvironmentFlags, pictures);
    environment.SETENV();
    // The user's environment file last: what it sets wins over the language file's entries.
    if (!files.environment.empty()) rtl::LOCALE(files.environment);

    ui::sample::WindowHooks& hooks = ui::sample::hooks();
    hooks.opened = [&translation](ui::Window& w, std::string_view) { translation.TRANSLATE(w); };
    hooks.translate = [&translation](std::string_view text) {
        return translation.TRANSLATESTRING(text);
    };
    ui::sample::sampleMain();
    hooks = {};
    translator.Kill(); // the texts the file lacks are added to it
}

} // namespace vx::sample
