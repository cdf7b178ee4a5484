// The bindings of the calling thread: which variable or getter a name reads. Internal to
// the expression evaluator.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/rtl/expression.h"

namespace vx::rtl::expr {

struct Binding {
    const void* object = nullptr;
    detail::TextReader text = nullptr;
    detail::NumberReader number = nullptr;
    std::function<Value()> get;

    bool bound() const { return text || number || get; }
};

// The key a name is filed under: blanks around it dropped, upper-cased.
std::string nameKey(std::string_view name);
// The id of a name that has ever been bound (in any thread), else -1.
int findNameId(const std::string& key);
// The binding of name `id` in the calling thread's current set, or null.
const Binding* findBinding(int id);

} // namespace vx::rtl::expr
