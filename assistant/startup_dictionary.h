// The frame's dictionary: assigned at start from "Dict File", created new, or chosen. A
// failed create or open gives back the previous dictionary (or clears the assigned flag
// when there was none that still opens).
#pragma once

namespace vxta {

void assignDictionaryAtStart();
void newDictionary();
void assignDictionary();

} // namespace vxta
