// Rows written straight into the source manager's files for a test's fixture: the language
// codes (G_COD) and the dictionary (G_DCT), each file made when missing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data/statements.h"
#include "platform/rtl/error.h"
#include "suitedata/vxsmf.h"

namespace vx::procedures::test {

// A language code, numbered after the last one.
inline void addCode(std::string_view code, std::string_view description) {
    auto& f = vxsmf::CODES();
    if (!std::filesystem::exists(vxsmf::G_COD.clip())) data::CREATE(f);
    data::OPEN(f, 0x42);
    f.SET(f.key(suitedata::COD_KCODID));
    data::PREVIOUS(f);
    const auto next = rtl::ERRORCODE() ? 1u : f.rec.CODID + 1;
    f.CLEAR();
    f.rec.CODID = next;
    f.rec.COD = code;
    f.rec.DESCRIPTIONS = description;
    data::ADD(f);
    data::CLOSE(f);
}

inline void addDictionary(std::string_view language, std::string_view text,
                          std::string_view replacement) {
    auto& f = vxsmf::DICTFILE();
    if (!std::filesystem::exists(std::string(vxsmf::G_DCT.clip()))) data::CREATE(f);
    data::OPEN(f, 0x42);
    f.CLEAR();
    f.rec.LANGUAGE = language;
    f.rec.LOOKUP = text;
    f.rec.REPLACEMENT = replacement;
    data::ADD(f);
    EXPECT_EQ(rtl::ERRORCODE(), 0);
    data::CLOSE(f);
}

} // namespace vx::procedures::test
