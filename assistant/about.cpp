// About: shown each time the frame opens and from its help menu; a click or a key closes it.
#include "assistant/globals.h"
#include "assistant/procedures.h"
#include "assistant/vxta_window.h"
#include "platform/ui/runtime.h"

namespace vxta {

namespace {

class AboutWindow : public VxtaWindow {
public:
    AboutWindow() : VxtaWindow("About", "vxta008", "About") {}

    int SetUp() override {
        continue_ = need("?CONTINUEBUTTON");
        version_ = need("?VERSIONSTRING");
        return abc::Benign;
    }
    int TakeWindowEvent() override {
        if (ui::EVENT() == ui::EVENT_OpenWindow)
            w_.setProperty(version_, ui::PROP_Text, tr("Version") + " 5.50  0006");
        return VxtaWindow::TakeWindowEvent();
    }
    int TakeFieldEvent() override {
        if (ui::EVENT() == ui::EVENT_AlertKey) ui::POST(ui::EVENT_CloseWindow);
        return VxtaWindow::TakeFieldEvent();
    }
    int TakeAccepted() override {
        if (ui::FIELD() == continue_) ui::POST(ui::EVENT_CloseWindow);
        return VxtaWindow::TakeAccepted();
    }

private:
    int continue_ = 0, version_ = 0;
};

} // namespace

void About() {
    AboutWindow about;
    about.Run();
}

} // namespace vxta
