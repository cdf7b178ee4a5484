// Tool-tip setters: they put the tips of a packed table on the current window's toolbar
// buttons and then let the engine translate each button (its text, status message and tip).
//
// A packed tip table: a count byte, then per entry a USHORT control number (little-endian),
// a length byte and the text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/translation/pictureengines.h"
#include "engine/translation/stringengine.h"
#include "engine/translation/typedengine.h"

namespace vx::engine {

// Packs (control, tip) entries; a tip longer than 255 bytes or more than 255 entries are
// refused (empty table), never cut.
std::string packTipTable(const std::vector<std::pair<int, std::string_view>>& entries);

// The four tables every family uses.
const std::string& updateInsertTips(); // form-update target, request 1
const std::string& updateChangeTips(); // form-update target, request 2
const std::string& relTreeTips();
const std::string& listBoxTips();

class QZTIPCT {
public:
    QZTIPCT() = default;
    virtual ~QZTIPCT() = default;
    QZTIPCT(const QZTIPCT&) = delete;
    QZTIPCT& operator=(const QZTIPCT&) = delete;

    void INIT(VXSTRCT& engine) { VXSTR = &engine; }
    // The engine translates the control on the current window.
    virtual void TRANSLATETIP(int control);
    // Every tip of the table onto its control, each then translated; nothing while no
    // engine is bound. A table cut short ends the walk at the last whole entry.
    void SETTIPS(std::string_view table);

    VXSTRCT* VXSTR = nullptr;

protected:
    virtual bool bound() const { return VXSTR != nullptr; }
};

template <class Engine, class Base = QZTIPCT> class QZTipT : public Base {
public:
    using Base::INIT;
    void INIT(Engine& engine) { engine_ = &engine; }
    void TRANSLATETIP(int control) override;
    Engine* engine() const { return engine_; }

protected:
    bool bound() const override { return engine_ != nullptr || Base::bound(); }

private:
    Engine* engine_ = nullptr;
};

// The engine's TRANSLATECONTROL on the current window, for one control.
void translateControlOnTarget(VXSTRCT& engine, int control);

template <class Engine, class Base> void QZTipT<Engine, Base>::TRANSLATETIP(int control) {
    if (!engine_) return Base::TRANSLATETIP(control);
    translateControlOnTarget(*engine_, control);
}

using QZSTRPICTIPCT = QZTipT<VXSTRPICCT, QZTIPCT>;
using QZTYPTIPCT = QZTipT<VXTYPCT, QZTIPCT>;
using QZTYPPICTIPCT = QZTipT<VXTYPPICCT, QZTYPTIPCT>;

extern template class QZTipT<VXSTRPICCT, QZTIPCT>;
extern template class QZTipT<VXTYPCT, QZTIPCT>;
extern template class QZTipT<VXTYPPICCT, QZTYPTIPCT>;

} // namespace vx::engine
