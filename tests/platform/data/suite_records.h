// The suite database's record layouts and keys: the data layer's tests run on the layouts the
// data library declares (compiled into the tests, without loading the library itself).
#pragma once

#include "platform/data/file.h"
#include "suitedata/records.h"

namespace vx::data::test {

using namespace vx::suitedata;
using rtl::CString;
using rtl::String;

} // namespace vx::data::test
