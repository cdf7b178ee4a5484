#include "platform/abc/field_pairs.h"

#include "platform/rtl/text.h"

namespace vx::abc {

namespace {

// A saved value: keeps the type of the field it copies (text stays text).
class SavedValue final : public ui::UseVariable {
public:
    SavedValue(rtl::Value v, bool numeric) : value_(std::move(v)), numeric_(numeric) {}
    rtl::Value get() const override { return value_; }
    void set(const rtl::Value& value) override { value_ = value; }
    bool isNumeric() const override { return numeric_; }

private:
    rtl::Value value_;
    bool numeric_;
};

rtl::Value emptyOf(const ui::UseVariable& v) {
    return v.isNumeric() ? rtl::Value(0) : rtl::Value(std::string());
}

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
    auto copy = std::make_shared<SavedValue>(left->get(), left->isNumeric());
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
