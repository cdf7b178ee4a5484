// BIND, UNBIND, PUSHBIND, POPBIND.
//
// Each name gets a process-wide id the first time it is bound; a thread's set of bindings
// is a vector indexed by that id, so evaluating a name is one index, not a search. A name
// bound again while bound keeps the earlier binding underneath, for UNBIND to bring back.
#include "platform/rtl/expression_binding.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/rtl/text.h"

namespace vx::rtl {
namespace expr {
namespace {

struct NameTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
};

NameTable& nameTable() {
    static NameTable table;
    return table;
}

int internNameId(const std::string& key) {
    NameTable& table = nameTable();
    std::lock_guard lock(table.mutex);
    auto [it, added] = table.ids.try_emplace(key, static_cast<int>(table.ids.size()));
    (void)added;
    return it->second;
}

// The binding in force, and those it hides, latest last.
struct Slot {
    Binding top;
    std::vector<Binding> hidden;
};
using BindingSet = std::vector<Slot>;

// The thread's current set is the last; PUSHBIND saves by starting a new one.
std::vector<BindingSet>& bindingSets() {
    thread_local std::vector<BindingSet> sets(1);
    return sets;
}

void bind(std::string_view name, Binding binding) {
    std::string key = nameKey(name);
    if (key.empty()) return;
    const auto id = static_cast<std::size_t>(internNameId(key));
    BindingSet& set = bindingSets().back();
    if (set.size() <= id) set.resize(id + 1);
    Slot& slot = set[id];
    if (slot.top.bound()) slot.hidden.push_back(std::move(slot.top));
    slot.top = std::move(binding);
}

} // namespace

std::string nameKey(std::string_view name) {
    std::string key(trimmed(name));
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

int findNameId(const std::string& key) {
    NameTable& table = nameTable();
    std::lock_guard lock(table.mutex);
    auto it = table.ids.find(key);
    return it == table.ids.end() ? -1 : it->second;
}

const Binding* findBinding(int id) {
    if (id < 0) return nullptr;
    const BindingSet& set = bindingSets().back();
    const auto index = static_cast<std::size_t>(id);
    if (index >= set.size() || !set[index].top.bound()) return nullptr;
    return &set[index].top;
}

} // namespace expr

void BIND(std::string_view name, std::function<Value()> get) {
    if (!get) return UNBIND(name);
    expr::Binding binding;
    binding.get = std::move(get);
    expr::bind(name, std::move(binding));
}

namespace detail {
void bindText(std::string_view name, const void* object, TextReader read) {
    expr::Binding binding;
    binding.object = object;
    binding.text = read;
    expr::bind(name, std::move(binding));
}

void bindNumber(std::string_view name, const void* object, NumberReader read) {
    expr::Binding binding;
    binding.object = object;
    binding.number = read;
    expr::bind(name, std::move(binding));
}
} // namespace detail

void UNBIND(std::string_view name) {
    const int id = expr::findNameId(expr::nameKey(name));
    if (id < 0) return;
    auto& set = expr::bindingSets().back();
    if (static_cast<std::size_t>(id) >= set.size()) return;
    expr::Slot& slot = set[static_cast<std::size_t>(id)];
    if (slot.hidden.empty()) {
        slot.top = {};
        return;
    }
    slot.top = std::move(slot.hidden.back());
    slot.hidden.pop_back();
}

void PUSHBIND() {
    expr::bindingSets().emplace_back();
}

void POPBIND() {
    // The thread's first set is never popped: an unmatched POPBIND leaves it as it is.
    auto& sets = expr::bindingSets();
    if (sets.size() > 1) sets.pop_back();
}

} // namespace vx::rtl
