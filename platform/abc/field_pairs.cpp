/*
 * Holds pairs of variables and copies, clears or compares all of them at once, in the order they
 * were added. The pairs share ownership of their variables. Because AddItem's right side is a
 * stored snapshot, Equal tells afterwards whether the field changed since it was added.
 */
#include "platform/abc/field_pairs.h"

#include "platform/rtl/text.h"

namespace vx::abc {

namespace {

// Numeric variables clear to 0; others clear to an empty text.
rtl::Value emptyOf(const ui::UseVariable& v) {
    return v.isNumeric() ? rtl::Value(0) : rtl::Value(std::string());
}

// When either side is numeric, both compare as numbers; otherwise "AB  " equals "AB".
bool sameValue(const ui::UseVariable& a, const ui::UseVariable& b) {
    if (a.isNumeric() || b.isNumeric()) return a.get().number() == b.get().number();
    // Fixed-width texts: trailing blanks do not count.
    return rtl::clipped(a.get().text()) == rtl::clipped(b.get().text());
}

} // namespace

void FieldPairsClass::Init() {
    pairs_.clear();
}

void FieldPairsClass::Kill() {
    pairs_.clear();
}

void FieldPairsClass::AddPair(std::shared_ptr<ui::UseVariable> left,
                              std::shared_ptr<ui::UseVariable> right) {
    pairs_.push_back({std::move(left), std::move(right)});
}

void FieldPairsClass::AddItem(std::shared_ptr<ui::UseVariable> left) {
    auto copy = std::make_shared<ui::StoredValue>(left->get(), left->isNumeric());
    pairs_.push_back({std::move(left), std::move(copy)});
}

void FieldPairsClass::AssignLeftToRight() {
    for (auto& p : pairs_) p.right->set(p.left->get());
}

void FieldPairsClass::AssignRightToLeft() {
    for (auto& p : pairs_) p.left->set(p.right->get());
}

void FieldPairsClass::ClearLeft() {
    for (auto& p : pairs_) p.left->set(emptyOf(*p.left));
}

void FieldPairsClass::ClearRight() {
    for (auto& p : pairs_) p.right->set(emptyOf(*p.right));
}

bool FieldPairsClass::Equal() const {
    for (const auto& p : pairs_)
        if (!sameValue(*p.left, *p.right)) return false;
    return true;
}

} // namespace vx::abc
