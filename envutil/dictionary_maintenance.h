// The update form of the dictionary browse and the filter window of its list filter.
#pragma once

#include "platform/rtl/text.h"

namespace vxev {

// The update form; request and answer through GLOBALREQUEST and GLOBALRESPONSE.
void UpdateDictFile();
// Asks for a filter text: OK copies the entry into `filter` (cut to its 20 characters),
// Cancel leaves it as it was.
void UT_FilterWindow(vx::rtl::String<20>& filter);

} // namespace vxev
