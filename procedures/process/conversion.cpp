// The read pass in the progress window and the insert tally.
#include "procedures/process/conversion.h"

#include "platform/abc/levels.h"
#include "platform/data/file.h"
#include "platform/rtl/error.h"
#include "platform/rtl/text.h"
#include "platform/ui/events.h"
#include "platform/ui/properties.h"
#include "platform/ui/resource.h"
#include "platform/ui/runtime.h"
#include "procedures/common/message.h"
#include "procedures/common/translate.h"
#include "procedures/process/progress_window.h"
#include "suitedata/vxsmf.h"

namespace vxsmp {

namespace {

namespace abc = vx::abc;
namespace rtl = vx::rtl;
namespace ui = vx::ui;

// The window runReadPass loads: the progress window's resource module and its name within it.
constexpr std::string_view kResourceModule = "vxsmp$vxsmp006";
constexpr std::string_view kProgressWindow = "VXSMP006$PROGRESSWINDOW";
// Records read in one timer event: the timer does not set the pace, and Cancel answers at once.
constexpr int kRecordsPerCycle = 500;

using vx::procedures::tr;

// Adapts a caller's per-record callback to the progress window's timer loop. It keeps references
// to the caller's std::function objects rather than copies, which holds only because runReadPass
// creates and runs this window inside its own call.
class ReadPassWindow : public ProgressWindow {
public:
    ReadPassWindow(ui::Window& w, std::string_view procedure, long long total,
                   const std::function<bool()>& readOne, const std::function<void()>& afterOpen,
                   std::string_view userString)
        : ProgressWindow(w, procedure, std::string(userString)), total_(total), readOne_(readOne),
          afterOpen_(afterOpen) {}

protected:
    // A false from readOne ends the pass at once; true means a full slice was read and more may
    // remain. For example, 1200 records take three cycles: 500, 500, then 200 reads before the
    // 201st call answers false.
    bool step() override {
        for (int i = 0; i < kRecordsPerCycle; ++i) {
            if (!readOne_()) return false;
            ++read_;
        }
        return true;
    }
    // Capped at 100 in case readOne yields more records than `total` promised; a total of 0 or
    // less shows 0. For example, 250 read of 1000 gives 25.
    int percentDone() const override {
        return total_ > 0 ? static_cast<int>(std::min<long long>(100, read_ * 100 / total_)) : 0;
    }
    void AfterOpen() override {
        ProgressWindow::AfterOpen();
        // The caller's hook runs only after the base window has finished opening.
        if (afterOpen_) afterOpen_();
    }

private:
    long long total_;
    const std::function<bool()>& readOne_;
    const std::function<void()>& afterOpen_;
    long long read_ = 0;
};

} // namespace

bool runReadPass(std::string_view procedure, long long total, const std::function<bool()>& readOne,
                 const std::function<void()>& afterOpen, std::string_view userString) {
    ui::Window w = ui::loadWindow(kResourceModule, kProgressWindow);
    ReadPassWindow manager(w, procedure, total, readOne, afterOpen, userString);
    // GLOBALRESPONSE is saved and put back around the run, so whatever the window's run leaves in
    // it does not reach the caller.
    const auto response = vxsmf::GLOBALRESPONSE;
    manager.run();
    vxsmf::GLOBALRESPONSE = response;
    return manager.ended();
}

bool InsertTally::insert(vx::data::File& file, bool* duplicate) {
    file.ADD();
    const int error = rtl::ERRORCODE();
    // The duplicate flag is set on every call, so a stale value from an earlier insert never
    // survives.
    if (duplicate) *duplicate = error == rtl::DupKeyErr;
    if (error == 0) return true;
    // A duplicate key returns false without being counted as a failure.
    if (error != rtl::DupKeyErr) fail();
    return false;
}

void InsertTally::fail() {
    // Only the first refusal's code and text are kept for report(); later refusals only raise the
    // count.
    if (failed_++ == 0) first_ = std::to_string(rtl::ERRORCODE()) + " " + rtl::ERROR();
}

void InsertTally::flush(vx::data::File& file) {
    file.FLUSH();
    if (rtl::ERRORCODE()) fail();
}

bool appendTextLines(const std::vector<std::string>& lines, InsertTally& tally) {
    // A non-zero answer from Open() is taken as failure: the tally is marked so complete() answers
    // false.
    if (vxsmf::ACCESS_SOURCEFILE->Open()) {
        tally.targetNotOpened();
        return false;
    }
    auto& sou = vxsmf::SOURCEFILE();
    // The lines go into one batch written by the flush below; each ADDLINE error counts
    // separately, and a failed flush counts once more.
    sou.STREAM();
    for (const std::string& line : lines) {
        sou.ADDLINE(line);
        if (rtl::ERRORCODE()) tally.fail();
    }
    tally.flush(sou);
    vxsmf::ACCESS_SOURCEFILE->Close();
    return true;
}

void reportNotReplaced(const std::string& target) {
    vx::procedures::message(tr("The new file could not take the place of") + " " + target + "|" +
                                rtl::ERROR(),
                            tr("File Error"), rtl::ICON_EXCLAMATION);
}

void InsertTally::report() const {
    if (failed_ == 0) return;
    vx::procedures::message(std::to_string(failed_) + " " + tr("entries could not be stored:") +
                                " " + first_,
                            tr("File Error"), rtl::ICON_EXCLAMATION);
}

bool nextRecord(vx::data::File& file) {
    file.NEXT();
    return rtl::ERRORCODE() == 0;
}

} // namespace vxsmp
