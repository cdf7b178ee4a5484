#include "platform/data/dictionary_owner.h"

#include <cstdlib>

namespace vx::data {

std::string dictionaryOwner() {
    if (const char* set = std::getenv("VX_DICTIONARY_OWNER"); set && *set) return set;
    return "KTV4829Q";
}

} // namespace vx::data
