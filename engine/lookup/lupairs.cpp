/*
 * Keeps the field pairs of a look-up and copies or clears them all at once, in the order they were
 * added. The list is null until INIT or the first ADDPAIR, so every copy and clear method does
 * nothing before then, and KILL makes it null again.
 */
#include "engine/lookup/lupairs.h"

namespace vx::engine {

namespace {

void clear(ui::UseVariable& v) {
    // Numeric fields become 0; any other field becomes an empty text.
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
    auto copy = std::make_shared<ui::StoredValue>(field->get(), field->isNumeric());
    ADDPAIR(std::move(field), std::move(copy), editOnly);
}

void LUPAIRSCT::ASSIGNLEFTTORIGHT(rtl::BYTE inserting) {
    if (!LIST) return;
    for (auto& p : *LIST)
        if (!p.DISABLEONEDIT || inserting == 1) p.RIGHT->set(p.LEFT->get());
}

void LUPAIRSCT::ASSIGNRIGHTTOLEFT() {
    if (!LIST) return;
    // Unlike ASSIGNLEFTTORIGHT, this copies edit-only pairs back as well, whatever the form is
    // doing.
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
