// Browses whose toolbar buttons get translated tips. Bound to no engine a browse is the
// class library's own; bound to one, its toolbar target is a translating list-box target
// with a tip setter of the same engine.
#pragma once

#include <memory>

#include "engine/translation/toolbarclasses.h"
#include "platform/abc/browse_class.h"
#include "platform/abc/window_manager.h"

namespace vx::engine {

template <class Engine, class Tip> class QZBrowseT : public abc::BrowseClass {
public:
    using ListTarget = QZToolbarListboxT<Tip>;

    void AddToolbarTarget(abc::ToolbarClass& toolbar) override {
        if (!engine_) return abc::BrowseClass::AddToolbarTarget(toolbar);
        toolbar_ = &toolbar;
        TBITEM = std::make_unique<ListTarget>();
        tips_ = std::make_unique<Tip>();
        tips_->INIT(*engine_);
        TBITEM->SETTIPCLASS(tips_.get());
        toolbar.AddTarget(*TBITEM, ListControl);
        UpdateTbarButtons();
    }

    void UpdateTbarButtons() override {
        if (!engine_) return abc::BrowseClass::UpdateTbarButtons();
        if (!toolbar_ || !TBITEM) return;
        TBITEM->InsertButton = InsertControl;
        TBITEM->ChangeButton = ChangeControl;
        TBITEM->DeleteButton = DeleteControl;
        // As the class library's browse: select is offered only to a select request.
        TBITEM->SelectButton = windowManager().Request == abc::SelectRecord ? SelectControl : 0;
        toolbar_->SetTarget(ListControl);
    }

    // Releases the tip setter (the target keeps no pointer to it), then the class library.
    void Kill() override {
        if (TBITEM) TBITEM->SETTIPCLASS(nullptr);
        tips_.reset();
        abc::BrowseClass::Kill();
    }

    Engine* engine() const { return engine_; }
    Tip* tipClass() const { return tips_.get(); }

    std::unique_ptr<ListTarget> TBITEM;

protected:
    void setEngine(Engine& engine) { engine_ = &engine; }

private:
    Engine* engine_ = nullptr;
    abc::ToolbarClass* toolbar_ = nullptr;
    std::unique_ptr<Tip> tips_;
};

class QZSTRBROWSECLASS : public QZBrowseT<VXSTRCT, QZTIPCT> {
public:
    void SETVXSTRCLASS(VXSTRCT& engine) { setEngine(engine); }
};
class QZSTRPICBROWSECLASS : public QZBrowseT<VXSTRPICCT, QZSTRPICTIPCT> {
public:
    void SETVXSTRPICCLASS(VXSTRPICCT& engine) { setEngine(engine); }
};
class QZTYPBROWSECLASS : public QZBrowseT<VXTYPCT, QZTYPTIPCT> {
public:
    void SETVXTYPCLASS(VXTYPCT& engine) { setEngine(engine); }
};
class QZTYPPICBROWSECLASS : public QZBrowseT<VXTYPPICCT, QZTYPPICTIPCT> {
public:
    void SETVXTYPPICCLASS(VXTYPPICCT& engine) { setEngine(engine); }
};

} // namespace vx::engine
