// Toolbar targets whose buttons get translated tips: when a target becomes current it puts
// its table of tips on the toolbar buttons through its tip setter (which translates them),
// then shows the buttons as the class library's target does. Without a tip setter they are
// the class library's targets.
#pragma once

#include <string>

#include "engine/translation/tooltips.h"
#include "platform/abc/toolbar.h"

namespace vx::engine {

template <class Tip, class Target> class QZToolbarTargetT : public Target {
public:
    void SETTIPCLASS(Tip* tips) { tips_ = tips; }
    Tip* tipClass() const { return tips_; }

    void TAKETOOLBAR() override {
        if (!tips_) return Target::TAKETOOLBAR();
        if (const std::string* table = tipTable()) tips_->SETTIPS(*table);
        this->DisplayButtons();
    }

protected:
    // The table of tips for the target's present state; null for none.
    virtual const std::string* tipTable() const = 0;

private:
    Tip* tips_ = nullptr;
};

template <class Tip>
class QZToolbarListboxT : public QZToolbarTargetT<Tip, abc::ToolbarListboxClass> {
protected:
    const std::string* tipTable() const override { return &listBoxTips(); }
};

template <class Tip>
class QZToolbarReltreeT : public QZToolbarTargetT<Tip, abc::ToolbarReltreeClass> {
protected:
    const std::string* tipTable() const override { return &relTreeTips(); }
};

template <class Tip>
class QZToolbarUpdateT : public QZToolbarTargetT<Tip, abc::ToolbarUpdateClass> {
protected:
    const std::string* tipTable() const override {
        if (this->Request == 1) return &updateInsertTips();
        if (this->Request == 2) return &updateChangeTips();
        return nullptr;
    }
};

using QZSTRTOOLBARUPDATECLASS = QZToolbarUpdateT<QZTIPCT>;
using QZSTRTOOLBARRELTREECLASS = QZToolbarReltreeT<QZTIPCT>;
using QZSTRTOOLBARLISTBOXCLASS = QZToolbarListboxT<QZTIPCT>;
using QZSTRPICTOOLBARUPDATECLASS = QZToolbarUpdateT<QZSTRPICTIPCT>;
using QZSTRPICTOOLBARRELTREECLASS = QZToolbarReltreeT<QZSTRPICTIPCT>;
using QZSTRPICTOOLBARLISTBOXCLASS = QZToolbarListboxT<QZSTRPICTIPCT>;
using QZTYPTOOLBARUPDATECLASS = QZToolbarUpdateT<QZTYPTIPCT>;
using QZTYPTOOLBARRELTREECLASS = QZToolbarReltreeT<QZTYPTIPCT>;
using QZTYPTOOLBARLISTBOXCLASS = QZToolbarListboxT<QZTYPTIPCT>;
using QZTYPPICTOOLBARUPDATECLASS = QZToolbarUpdateT<QZTYPPICTIPCT>;
using QZTYPPICTOOLBARRELTREECLASS = QZToolbarReltreeT<QZTYPPICTIPCT>;
using QZTYPPICTOOLBARLISTBOXCLASS = QZToolbarListboxT<QZTYPPICTIPCT>;

} // namespace vx::engine
