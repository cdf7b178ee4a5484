// Language, string and group text files written and read back by the conversion tests, and
// a conversion run to its end through its progress window.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/statements.h"
#include "source_manager_fixture.h"

namespace vx::procedures::test {

// text, hot key, replacement, its hot key, entry type
using LangEntry = std::tuple<std::string, std::string, std::string, std::string, std::string>;
using StrEntry = std::pair<std::string, std::string>;

inline LangEntry entry(std::string text, std::string rep = "", std::string type = "String",
                       std::string hot = "", std::string repHot = "") {
    return {std::move(text), std::move(hot), std::move(rep), std::move(repHot), std::move(type)};
}

class ConversionTest : public SourceManagerTest {
protected:
    void writeLang(const std::string& path, const std::vector<LangEntry>& entries) {
        data::RecordFile<suitedata::LangFileRecord> f(suitedata::langFileLayout(),
                                                      data::fixedName(path));
        data::CREATE(f);
        data::OPEN(f, 0x42);
        data::STREAM(f);
        for (const auto& [text, hot, rep, repHot, type] : entries) {
            f.CLEAR();
            f.rec.LOOKUP = text;
            f.rec.LUHOTKEY = hot;
            f.rec.REPLACEMENT = rep;
            f.rec.REPHOTKEY = repHot;
            f.rec.ENTRYTYPE = type;
            data::ADD(f);
            EXPECT_EQ(rtl::ERRORCODE(), 0) << text;
        }
        data::FLUSH(f);
        data::CLOSE(f);
    }
    // In key order (text, then type).
    std::vector<LangEntry> readLang(const std::string& path) {
        std::vector<LangEntry> out;
        data::RecordFile<suitedata::LangFileRecord> f(suitedata::langFileLayout(),
                                                      data::fixedName(path));
        data::OPEN(f, 0x40);
        if (rtl::ERRORCODE()) return out;
        f.SET(f.key(suitedata::LTF_LOOKUPKEY));
        for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f))
            out.emplace_back(f.rec.LOOKUP.str(), f.rec.LUHOTKEY.str(), f.rec.REPLACEMENT.str(),
                             f.rec.REPHOTKEY.str(), f.rec.ENTRYTYPE.str());
        data::CLOSE(f);
        return out;
    }
    void writeStrings(const std::string& path, const std::vector<StrEntry>& entries) {
        data::RecordFile<suitedata::StringsRecord> f(suitedata::stringsLayout(),
                                                     data::fixedName(path));
        data::CREATE(f);
        data::OPEN(f, 0x42);
        for (const auto& [text, rep] : entries) {
            f.rec.SOURCE = text;
            f.rec.REPLACEMENT = rep;
            data::ADD(f);
            EXPECT_EQ(rtl::ERRORCODE(), 0) << text;
        }
        data::CLOSE(f);
    }
    // In key order (text, case ignored).
    std::vector<StrEntry> readStrings(const std::string& path) {
        std::vector<StrEntry> out;
        data::RecordFile<suitedata::StringsRecord> f(suitedata::stringsLayout(),
                                                     data::fixedName(path));
        data::OPEN(f, 0x40);
        if (rtl::ERRORCODE()) return out;
        f.SET(f.key(suitedata::STR_KSOURCE));
        for (data::NEXT(f); rtl::ERRORCODE() == 0; data::NEXT(f))
            out.emplace_back(f.rec.SOURCE.str(), f.rec.REPLACEMENT.str());
        data::CLOSE(f);
        return out;
    }
    static std::string bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void writeBytes(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }

    // Starts `procedure`, lets the progress window's timer run until it closes, and waits for
    // the procedure to end.
    void runToEnd(std::function<void()> procedure) {
        start(std::move(procedure));
        for (int i = 0; i < 10000 && driver.findWindow("VXSMP006$PROGRESSWINDOW"); ++i)
            driver.advanceClock(1);
        driver.join();
    }
};

} // namespace vx::procedures::test
