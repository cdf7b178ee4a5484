// Choosing the dictionary: OpenDictionaryFile (the frame's menu) and SelectDictionaryFile
// (the setup window), both over one open-with-retry loop. The dictionary chosen is
// remembered in vxev.INI where the next start reads it.
#pragma once

#include <optional>

#include "platform/rtl/types.h"

namespace vxev {

// Kind 1, the only one: the dictionary file DictFile named by G_DICTFILE. With `create` a
// file is created anew (after the caller asked). Answers 1 when the dictionary was created
// or opened; it then stays open on the calling thread.
vx::rtl::BYTE SelectDictionaryFile(vx::rtl::BYTE kind, vx::rtl::BYTE create,
                                   vx::rtl::BYTE* opened = nullptr);

} // namespace vxev
