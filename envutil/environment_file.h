// The environment file of one environment: the text a translated application's run-time
// reads with LOCALE(file). Lines are "key=value" ending in CR LF, in a fixed order: the
// collating sequence (always), AM/PM, month names, month abbreviations, digraphs, case
// pairs, buttons, the message fields in ascending message number, then the environment's
// extra messages in the order given. No line ends in a blank.
//
// Values are written so that the run-time reads back what the record holds: a quoted
// collating sequence has every double quote doubled, and a message text that itself begins
// with a double quote is quoted (the run-time would otherwise take the quotes off). Texts
// the environment form refuses (a comma in a button text, a double quote in a month name)
// are written as they stand.
#pragma once

#include <span>
#include <string>

#include "envutil/env_records.h"

namespace vxev {

// The bytes of the environment file of `env` with its extra messages (rows of other
// environments, blank translations and numbers outside 1-999 are left out).
std::string environmentFileText(const EnvRecord& env, std::span<const ErrorsRecord> extra);

} // namespace vxev
