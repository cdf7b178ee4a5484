// GetFromDirectory: lists the files of a folder that match a mask, lets the user mark some
// and adds them to the current project's file list (the PROJECTS buffer of the calling
// thread), a slice at a time on the window's timer. Opened by the file-list browse; not
// exported.
#pragma once

namespace vxsmb {

void GetFromDirectory();

} // namespace vxsmb
