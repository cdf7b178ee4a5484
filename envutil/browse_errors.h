// The extra run-time messages of one environment (file Errors): BrowseErrors lists those of
// the environment in the calling thread's Env record buffer, UpdateErrors edits one.
#pragma once

namespace vxev {

void BrowseErrors();
// The update form; request and answer through GLOBALREQUEST and GLOBALRESPONSE.
void UpdateErrors();

} // namespace vxev
