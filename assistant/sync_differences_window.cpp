// SyncDifferencesWindow: the differences a synchronisation found, in two lists. Left, the
// dictionary takes the language file's translation; right, the language file takes the
// dictionary's. The translator moves each difference across or removes it (nothing changes
// for it); OK writes both sides after a confirmation, Cancel writes nothing.
#include <string>

#include "assistant/globals.h"
#include "assistant/langfile_queue.h"
#include "assistant/sync_queues.h"
#include "assistant/vxta_window.h"
#include "platform/rtl/error.h"
#include "platform/rtl/system.h"
#include "platform/ui/runtime.h"

namespace vxta {

namespace {

constexpr std::string_view kResourceModule = "vxta013";
constexpr std::string_view kWindow = "SyncDifferencesWindow";
constexpr std::string_view kCaption = "Syncronization Changes";

constexpr LONG kBlack = 0x000000;
constexpr LONG kSilver = 0xC0C0C0;
constexpr LONG kWhite = 0xFFFFFF;
constexpr LONG kSelectedBackground = 0xFF0000; // 00BBGGRR: the platform's blue

// Odd rows silver, even rows white, the same for the three columns.
void colourRows(SyncQueue& queue) {
    for (std::size_t row = 1; row <= queue.RECORDS(); ++row) {
        queue.GET(row);
        SyncEntry& s = queue.buffer;
        const LONG background = row % 2 == 1 ? kSilver : kWhite;
        auto colour = [background](LONG& fg, LONG& bg, LONG& sf, LONG& sb) {
            fg = kBlack;
            bg = background;
            sf = kWhite;
            sb = kSelectedBackground;
        };
        colour(s.LOOKUPFG, s.LOOKUPBG, s.LOOKUPSF, s.LOOKUPSB);
        colour(s.REPLACEMENTFG, s.REPLACEMENTBG, s.REPLACEMENTSF, s.REPLACEMENTSB);
        colour(s.SYNCFG, s.SYNCBG, s.SYNCSF, s.SYNCSB);
        queue.PUT();
    }
}

class SyncDifferencesManager : public VxtaWindow {
public:
    SyncDifferencesManager(SyncQueue& toDict, SyncQueue& toFile)
        : VxtaWindow(std::string(kWindow), kResourceModule, kWindow), toDict_(toDict),
          toFile_(toFile) {}

    int SetUp() override;
    void AfterOpen() override;
    int TakeAccepted() override;
    int TakeWindowEvent() override;

private:
    void recolour();
    void layOut();
    // The selected row of `list` into `to` (unless `to` is null: removed), then recoloured.
    void move(int list, SyncQueue& from, SyncQueue* to);
    void apply();

    SyncQueue& toDict_;
    SyncQueue& toFile_;
    int list1_ = 0, list2_ = 0, addRight_ = 0, addLeft_ = 0, removeLeft_ = 0, removeRight_ = 0,
        ok_ = 0, cancel_ = 0;
};

int SyncDifferencesManager::SetUp() {
    list1_ = need("?LIST1");
    list2_ = need("?LIST2");
    addRight_ = need("?ADDRIGHT");
    addLeft_ = need("?ADDLEFT");
    removeLeft_ = need("?REMOVELEFT");
    removeRight_ = need("?REMOVERIGHT");
    ok_ = need("?OKBUTTON");
    cancel_ = need("?CANCELBUTTON");
    w_.FROM(list1_, &toDict_);
    w_.FROM(list2_, &toFile_);
    FirstField = list1_;
    return abc::Benign;
}

void SyncDifferencesManager::AfterOpen() {
    layOut(); // the size kept from the last time may differ from the design
    recolour();
    w_.setProperty(list1_, ui::PROP_Selected, 1);
}

void SyncDifferencesManager::recolour() {
    colourRows(toDict_);
    colourRows(toFile_);
    w_.DISPLAY();
}

// In dialog units: the lists share the width, less the buttons' strip between them; the
// buttons keep to the bottom.
void SyncDifferencesManager::layOut() {
    const int width = static_cast<int>(w_.property(0, ui::PROP_Width).integer());
    const int height = static_cast<int>(w_.property(0, ui::PROP_Height).integer());
    const int listHeight = height - 18;
    const int listWidth = (width - 26) / 2;
    for (int list : {list1_, list2_}) {
        w_.setProperty(list, ui::PROP_Height, listHeight);
        w_.setProperty(list, ui::PROP_Width, listWidth);
    }
    w_.setProperty(list2_, ui::PROP_Xpos, width - listWidth - 2);
    w_.setProperty(addRight_, ui::PROP_Xpos, listWidth + 4);
    w_.setProperty(addLeft_, ui::PROP_Xpos, listWidth + 4);
    w_.setProperty(removeRight_, ui::PROP_Xpos, listWidth + 20);
    w_.setProperty(ok_, ui::PROP_Xpos, width - 124);
    w_.setProperty(cancel_, ui::PROP_Xpos, width - 62);
    for (int button : {removeLeft_, removeRight_, ok_, cancel_})
        w_.setProperty(button, ui::PROP_Ypos, height - 14);
}

void SyncDifferencesManager::move(int list, SyncQueue& from, SyncQueue* to) {
    const auto row = static_cast<std::size_t>(w_.property(list, ui::PROP_Selected).integer());
    from.GET(row);
    if (rtl::ERRORCODE() != 0) return;
    if (to) {
        to->buffer = from.buffer;
        to->ADD();
    }
    from.DELETE();
    const std::size_t left = from.RECORDS();
    w_.setProperty(list, ui::PROP_Selected, static_cast<int>(row <= left ? row : left));
    recolour();
}

void SyncDifferencesManager::apply() {
    if (toDict_.RECORDS() == 0 && toFile_.RECORDS() == 0) {
        rtl::MESSAGE("There are no translation differences to syncronize.", kCaption);
        return;
    }
    // The counts are no part of the texts looked up.
    std::string question = std::to_string(toDict_.RECORDS()) + " " +
                           tr("Dictionary File Records will be updated with new translations.") +
                           "||" + std::to_string(toFile_.RECORDS()) + " " +
                           tr("Translation File Records will be updated with new translations.");
    long answer =
        VXTrn.MESSAGE(question, tr(kCaption), std::nullopt,
                      engine::OptionalText(std::to_string(rtl::BUTTON_OK + rtl::BUTTON_CANCEL)));
    if (answer != rtl::BUTTON_OK) return;
    data::RecordFile<DctRecord>& dict = DICTFILE();
    for (std::size_t row = 1; row <= toDict_.RECORDS(); ++row) {
        toDict_.GET(row);
        const SyncEntry& s = toDict_.buffer;
        dict.GET(s.DICTPOSITION);
        if (rtl::ERRORCODE() != 0) continue;
        dict.rec.REPLACEMENT = s.SYNCFIELD;
        dict.rec.REPHOTKEY = s.SYNCFIELDHOTKEY;
        Access_DICTFILE.Update();
    }
    LangQueue& queue = LangFileQueue();
    for (std::size_t row = 1; row <= toFile_.RECORDS(); ++row) {
        toFile_.GET(row);
        const SyncEntry& s = toFile_.buffer;
        queue.GET(static_cast<std::size_t>(s.LANGPOINTER));
        if (rtl::ERRORCODE() != 0) continue;
        LFQ().REPLACEMENT = s.REPLACEMENT;
        LFQ().REPHOTKEY = s.REPHOTKEY;
        queue.PUT();
        if (rtl::ERRORCODE() == 0) UpdateFilterCopy();
        G_LANGCHANGED = 1;
    }
}

int SyncDifferencesManager::TakeAccepted() {
    const int field = ui::FIELD();
    if (field == addRight_) {
        move(list1_, toDict_, &toFile_);
    } else if (field == addLeft_) {
        move(list2_, toFile_, &toDict_);
    } else if (field == removeLeft_) {
        move(list1_, toDict_, nullptr);
    } else if (field == removeRight_) {
        move(list2_, toFile_, nullptr);
    } else if (field == ok_) {
        apply();
        ui::POST(ui::EVENT_CloseWindow);
    } else if (field == cancel_) {
        ui::POST(ui::EVENT_CloseWindow);
    }
    return VxtaWindow::TakeAccepted();
}

int SyncDifferencesManager::TakeWindowEvent() {
    if (ui::EVENT() == ui::EVENT_Sized) layOut();
    return VxtaWindow::TakeWindowEvent();
}

} // namespace

void SyncDifferencesWindow(SyncQueue& toDict, SyncQueue& toFile) {
    if (toDict.RECORDS() == 0) return;
    SyncDifferencesManager window(toDict, toFile);
    window.Run();
}

} // namespace vxta
