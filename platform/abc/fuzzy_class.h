// The fuzzy matcher's settings. The suite sets it up and sets its options, and matches
// nothing with it; the options are kept for whoever reads them.
#pragma once

#include <map>

namespace vx::abc {

enum FuzzyOption : int {
    FuzzyOption_IgnoreCase = 1,
    FuzzyOption_WordOnly = 2,
};

class FuzzyClass {
public:
    FuzzyClass() = default;
    virtual ~FuzzyClass() = default;
    FuzzyClass(const FuzzyClass&) = delete;
    FuzzyClass& operator=(const FuzzyClass&) = delete;

    virtual void Init();
    virtual void Kill();
    virtual void SetOption(int option, int value);
    // The value set, 0 when none.
    int option(int option) const;

private:
    std::map<int, int> options_;
};

} // namespace vx::abc
