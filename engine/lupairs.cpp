/*
 * Keeps the field pairs of a look-up, filled by ADDPAIR or ADDITEM and walked in insertion order
 * to copy one side onto the other or to clear one side. Until INIT or the first ADDPAIR the list
 * is null and every copy or clear does nothing; KILL makes it null again. ADDITEM's right side is
 * a SavedValue made here, so the pair holds a snapshot with no form field behind it.
 */
#include "engine/lupairs.h"

namespace vx::engine {

namespace {

// The right side of ADDITEM: a copy that keeps the field's kind (text stays text).
class SavedValue final : public ui::UseVariable {
public:
    // The kind is fixed here: set replaces the value but never the kind, so clear later writes 0
    // or an empty text by the original field's kind.
    SavedValue(rtl::Value v, bool numeric) : value_(std::move(v)), numeric_(numeric) {}
    rtl::Value get() const override { return value_; }
    void set(const rtl::Value& value) override { value_ = value; }
    bool isNumeric() const override { return numeric_; }

private:
    rtl::Value value_;
    bool numeric_;
};

void clear(ui::UseVariable& v) {
    v.set(v.isNumeric() ? rtl::Value(0) : rtl::Value(std::string()));
}

} // namespace

void LUPAIRSCT::INIT() {
    KILL();
    LIST = std::make_unique<std::vector<Pair>>();
}

void LUPAIRSCT::KILL() {
    LIST.reset();
}

void LUPAIRSCT::ADDPAIR(std::shared_ptr<ui::UseVariable> left,
                        std::shared_ptr<ui::UseVariable> right, rtl::BYTE editOnly) {
    if (!LIST) INIT();
    LIST->push_back({std::move(left), std::move(right), editOnly});
}

void LUPAIRSCT::ADDITEM(std::shared_ptr<ui::UseVariable> field, rtl::BYTE editOnly) {
    auto copy = std::make_shared<SavedValue>(field->get(), field->isNumeric());
    ADDPAIR(std::move(field), std::move(copy), editOnly);
}

void LUPAIRSCT::ASSIGNLEFTTORIGHT(rtl::BYTE inserting) {
    if (!LIST) return;
    for (auto& p : *LIST)
        if (!p.DISABLEONEDIT || inserting == 1) p.RIGHT->set(p.LEFT->get());
}

void LUPAIRSCT::ASSIGNRIGHTTOLEFT() {
    if (!LIST) return;
    // Edit-only pairs are copied back too, with no inserting test.
    for (auto& p : *LIST) p.LEFT->set(p.RIGHT->get());
}

void LUPAIRSCT::CLEARLEFT() {
    if (!LIST) return;
    for (auto& p : *LIST) clear(*p.LEFT);
}

void LUPAIRSCT::CLEARRIGHT(rtl::BYTE inserting) {
    if (!LIST) return;
    for (auto& p : *LIST)
        if (!p.DISABLEONEDIT || inserting == 1) clear(*p.RIGHT);
}

} // namespace vx::engine
