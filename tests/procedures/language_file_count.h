// How many entries a language file holds, and how many of them are "old" ones (their text
// begins with a given prefix): enough to tell, after a run that was to replace them, whether
// the file holds its old entries, the new ones, or neither.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suitedata/records.h"

namespace vx::procedures::test {

using EntryCount = std::pair<long long, long long>; // entries, old entries among them

inline EntryCount countEntries(const std::string& path, std::string_view oldPrefix) {
    data::RecordFile<suitedata::LangFileRecord> f(suitedata::langFileLayout(),
                                                  data::fixedName(path));
    data::OPEN(f, data::mode::ReadOnly | data::mode::DenyNone);
    EXPECT_EQ(rtl::ERRORCODE(), 0) << rtl::ERROR() << " " << path;
    EntryCount count{0, 0};
    data::SET(f);
    for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f)) {
        ++count.first;
        if (f.rec.LOOKUP.clip().starts_with(oldPrefix)) ++count.second;
    }
    data::CLOSE(f);
    return count;
}

} // namespace vx::procedures::test
