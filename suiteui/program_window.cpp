// The common steps of every program window.
#include "suiteui/program_window.h"

#include <stdexcept>
#include <utility>

#include "platform/abc/error_class.h"
#include "platform/abc/relation_manager.h"
#include "platform/abc/translator.h"
#include "platform/rtl/text.h"

namespace vx::suiteui {

// takesRequest_ starts from the program's setting; a derived window may set it in its own
// constructor.
ProgramWindow::ProgramWindow(const ProgramContext& context, ui::Window& window,
                             std::string procedure)
    : context_(context), w_(window), procedure_(std::move(procedure)),
      takesRequest_(context.everyWindowTakesRequest) {}

// ownWindow_ is declared before w_, so the window is loaded first and w_ binds to the loaded one.
ProgramWindow::ProgramWindow(const ProgramContext& context, std::string procedure,
                             std::string_view module, std::string_view window)
    : context_(context), ownWindow_(ui::loadWindow(module, window)), w_(*ownWindow_),
      procedure_(std::move(procedure)), takesRequest_(context.everyWindowTakesRequest) {}

void ProgramWindow::run() {
    int response = Run();
    if (takesRequest_ && context_.response) *context_.response = static_cast<rtl::BYTE>(response);
}

int ProgramWindow::Init() {
    // The error object is asked for here rather than in the constructor, so the window keeps the
    // one in use as it starts; the name it replaces is kept for Kill.
    errors_ = &context_.errors();
    procedureBefore_ = errors_->SetProcedureName(procedure_);
    if (int level = BeforeInit()) return level;
    // The request is read before the class library's Init, so that Init and SetUp see it.
    if (takesRequest_ && context_.request) Request = *context_.request;
    if (int level = abc::WindowManager::Init()) return level;
    Errors = errors_;
    if (context_.toolbar) {
        toolbar_.Init(w_);
        AddItem(toolbar_);
    }
    if (takesRequest_) {
        // The request and response are zeroed once taken, so a window started later does not read
        // them unless they are set again.
        if (context_.request) *context_.request = 0;
        if (context_.response) *context_.response = 0;
    }
    // translated_ lets a derived window keep the translator off its window.
    if (translated_ && context_.translator) AddItem(*context_.translator);
    if (context_.positions) KeepPosition(*context_.positions, procedure_);
    if (int level = SetUp()) return level;
    Open(w_);
    AfterOpen();
    SetAlerts();
    return abc::Benign;
}

int ProgramWindow::Kill() {
    if (int level = abc::WindowManager::Kill()) return level;
    // Files are closed in the reverse of the order they were opened, after the class library's
    // Kill; a level other than Benign from that Kill returns before any are closed.
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) (*it)->Close();
    opened_.clear();
    if (errors_) {
        // Gives back the name found at Init, or leaves an empty one, as the program chooses.
        errors_->SetProcedureName(context_.restoreProcedureName ? procedureBefore_ : std::string());
        errors_ = nullptr;
    }
    return abc::Benign;
}

void ProgramWindow::Open() {
    // With translateBeforeFirstEvent, the class library's Open is skipped and translation waits
    // for Ask; until then textsTranslated_ stays false, so setText leaves texts for that
    // translation.
    if (context_.translateBeforeFirstEvent) {
        engine::QZSTRWINDOWMANAGER::Open();
    } else {
        abc::WindowManager::Open();
        textsTranslated_ = true;
    }
}

int ProgramWindow::Ask() {
    if (!context_.translateBeforeFirstEvent) return abc::WindowManager::Ask();
    // The translation runs first thing in Ask; a text set from then on is translated as set.
    textsTranslated_ = true;
    return engine::QZSTRWINDOWMANAGER::Ask();
}

std::string ProgramWindow::translate(std::string_view text) const {
    // Without a translator, or when the window opts out, the text comes back unchanged.
    if (!translated_ || !context_.translator) return std::string(text);
    // A stored translation may end in the spare blank that takes its hot-key marker.
    return std::string(rtl::clipped(context_.translator->TranslateString(text)));
}

void ProgramWindow::setText(int control, std::string_view text, int property) {
    w_.setProperty(control, property, textsTranslated_ ? translate(text) : std::string(text));
}

int ProgramWindow::control(std::string_view equate) const {
    int number = w_.feq(equate);
    if (!number)
        throw std::invalid_argument("window " + w_.name() + " of " + procedure_ + " has no " +
                                    std::string(equate));
    return number;
}

int ProgramWindow::requiredControl(std::string_view equate) const {
    return context_.requiredControlsThrow ? control(equate) : feq(equate);
}

int ProgramWindow::openFile(abc::RelationManager* relation) {
    // A null relation is Fatal; only files that opened are recorded, so Kill closes just those.
    if (!relation) return abc::Fatal;
    if (int level = relation->Open()) return level;
    opened_.push_back(relation);
    return abc::Benign;
}

} // namespace vx::suiteui
