#include "platform/ui/dialogs.h"

#include <filesystem>
#include <system_error>

#include "platform/rtl/error.h"
#include "platform/ui/runtime.h"
#include "platform/ui/runtimestate.h"

namespace vx::ui {

namespace {

std::vector<std::string> splitBars(std::string_view text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = text.find('|', start);
        parts.emplace_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return parts;
}

// Sends a request and waits for its answer; nullopt without a display or a platform thread
// or when the session ends.
template <class Answer, class Request> std::optional<Answer> ask(Request request) {
    Runtime& rt = Runtime::instance();
    if (!holdsRunLock() || !rt.display.load()) return std::nullopt;
    request.id = rt.newRequest();
    request.thread = THREAD();
    RequestId id = request.id;
    rt.notify(std::move(request));
    auto answer = rt.awaitAnswer(id);
    if (!answer) return std::nullopt;
    if (const auto* a = std::get_if<Answer>(&*answer)) return *a;
    return std::nullopt;
}

} // namespace

std::vector<change::FileMask> parseFileMasks(std::string_view masks) {
    std::vector<change::FileMask> out;
    auto parts = splitBars(masks);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) out.push_back({parts[i], parts[i + 1]});
    return out;
}

bool fileDialogInto(std::string_view title, std::string& file, std::size_t limit,
                    std::string_view masks, int flags) {
    change::FileDialogRequested request;
    request.title = title;
    request.file = file;
    request.masks = parseFileMasks(masks);
    request.flags = flags;
    auto answer = ask<input::AnswerFileDialog>(std::move(request));
    if (!answer || !answer->file) return false;
    if (answer->file->size() > limit) {
        rtl::setError(rtl::InvalidFileNameErr, *answer->file);
        return false;
    }
    file = *answer->file;
    if (!(flags & FILE_KeepDir)) {
        std::filesystem::path chosen(file);
        std::filesystem::path folder = (flags & FILE_Directory) ? chosen : chosen.parent_path();
        std::error_code error;
        if (!folder.empty()) std::filesystem::current_path(folder, error);
    }
    return true;
}

bool FILEDIALOG(std::string_view title, std::string& file, std::string_view masks, int flags) {
    return fileDialogInto(title, file, std::string::npos, masks, flags);
}

bool PRINTERDIALOG(std::string_view title) {
    change::PrinterSetupRequested request;
    request.title = title;
    auto answer = ask<input::AnswerPrinterSetup>(std::move(request));
    return answer && answer->ok;
}

int POPUP(std::string_view choices) {
    change::PopupRequested request;
    int count = 0;
    for (const std::string& part : splitBars(choices)) {
        change::PopupRequested::Choice choice;
        if (part == "-") {
            choice.separator = true;
        } else {
            choice.disabled = !part.empty() && part[0] == '~';
            choice.text = choice.disabled ? part.substr(1) : part;
            ++count;
        }
        request.choices.push_back(std::move(choice));
    }
    auto enabled = [&request](int number) {
        int n = 0;
        for (const auto& c : request.choices)
            if (!c.separator && ++n == number) return !c.disabled;
        return false;
    };
    auto answer = ask<input::AnswerPopup>(request);
    if (!answer || answer->choice < 1 || answer->choice > count) return 0;
    return enabled(answer->choice) ? answer->choice : 0;
}

namespace {
std::string& helpFile() {
    static std::string file;
    return file;
}
} // namespace

void HELPFILE(std::string_view file) {
    helpFile() = file;
}

void OPENLINK(std::string_view target) {
    change::LinkRequested request;
    request.thread = THREAD();
    request.target = target;
    Runtime::instance().notify(std::move(request));
}

void HELP(std::string_view context) {
    change::HelpRequested request;
    request.thread = THREAD();
    request.file = helpFile();
    request.context = context;
    Runtime::instance().notify(std::move(request));
}

} // namespace vx::ui
