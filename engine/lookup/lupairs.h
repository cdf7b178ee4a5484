// LUPAIRSCT: the pairs of fields a look-up copies between its look-up record (LEFT) and the
// form (RIGHT). A pair marked edit-only is copied or cleared only while the form inserts a
// new record.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/types.h"
#include "platform/ui/usevariable.h"

namespace vx::engine {

class LUPAIRSCT {
public:
    struct Pair {
        std::shared_ptr<ui::UseVariable> LEFT;
        std::shared_ptr<ui::UseVariable> RIGHT;
        rtl::BYTE DISABLEONEDIT = 0;
    };

    LUPAIRSCT() = default;
    virtual ~LUPAIRSCT() = default;
    LUPAIRSCT(const LUPAIRSCT&) = delete;
    LUPAIRSCT& operator=(const LUPAIRSCT&) = delete;

    // A new, empty list (an old one is killed first).
    void INIT();
    void KILL();
    virtual void ADDPAIR(std::shared_ptr<ui::UseVariable> left,
                         std::shared_ptr<ui::UseVariable> right, rtl::BYTE editOnly);
    template <class L, class R> void ADDPAIR(L& left, R& right, rtl::BYTE editOnly) {
        ADDPAIR(ui::USE(left), ui::USE(right), editOnly);
    }
    // A pair whose right side holds a copy of the field's present value.
    void ADDITEM(std::shared_ptr<ui::UseVariable> field, rtl::BYTE editOnly);
    template <class L> void ADDITEM(L& field, rtl::BYTE editOnly) {
        ADDITEM(ui::USE(field), editOnly);
    }

    void ASSIGNLEFTTORIGHT(rtl::BYTE inserting);
    void ASSIGNRIGHTTOLEFT();
    void CLEARLEFT();
    void CLEARRIGHT(rtl::BYTE inserting);

    std::unique_ptr<std::vector<Pair>> LIST;
};

} // namespace vx::engine
