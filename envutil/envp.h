// EnvP: writes the environment whose language code is in the calling thread's Env record
// buffer to the file named by TEXTFILE_NAME, with a progress window. The stored row is
// written (not unsaved edits) and left in the buffer. The file is replaced whole: written
// under a temporary name and renamed, so a failed write leaves the old file.
#pragma once

namespace vxev {

// 1 when the file was written; 0 after a blank target name or a failure, each reported.
int EnvP();

} // namespace vxev
