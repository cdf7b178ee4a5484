// Field pairs: variables of any type, in pairs, copied and compared as a whole. A pair made
// by AddItem has as its right side a copy the class keeps (a saved value to compare with).
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/value.h"
#include "platform/ui/usevariable.h"

namespace vx::abc {

class FieldPairsClass {
public:
    FieldPairsClass() = default;
    virtual ~FieldPairsClass() = default;
    FieldPairsClass(const FieldPairsClass&) = delete;
    FieldPairsClass& operator=(const FieldPairsClass&) = delete;

    virtual void Init();
    virtual void Kill();

    void AddPair(std::shared_ptr<ui::UseVariable> left, std::shared_ptr<ui::UseVariable> right);
    template <class L, class R> void AddPair(L& left, R& right) {
        AddPair(ui::USE(left), ui::USE(right));
    }
    // A pair of the field and a copy of its present value.
    void AddItem(std::shared_ptr<ui::UseVariable> left);
    template <class L> void AddItem(L& left) { AddItem(ui::USE(left)); }

    virtual void AssignLeftToRight();
    virtual void AssignRightToLeft();
    virtual void ClearLeft();
    virtual void ClearRight();
    // True when every left side equals its right side.
    virtual bool Equal() const;
    bool EqualLeftRight() const { return Equal(); }
    std::size_t size() const { return pairs_.size(); }

private:
    struct Pair {
        std::shared_ptr<ui::UseVariable> left;
        std::shared_ptr<ui::UseVariable> right;
    };
    std::vector<Pair> pairs_;
};

} // namespace vx::abc
