/*
 * Keeps fuzzy-match options by number; Init and Kill both empty them, and an unset option reads as
 * 0.
 */
#include "platform/abc/fuzzy_class.h"

namespace vx::abc {

void FuzzyClass::Init() {
    options_.clear();
}

void FuzzyClass::Kill() {
    options_.clear();
}

void FuzzyClass::SetOption(int option, int value) {
    options_[option] = value;
}

int FuzzyClass::option(int option) const {
    auto it = options_.find(option);
    return it == options_.end() ? 0 : it->second;
}

} // namespace vx::abc
