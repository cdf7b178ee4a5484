#include "platform/rtl/ini.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/error.h"
#include "platform/rtl/path.h"
#include "platform/rtl/replaced_file_lock.h"
#include "platform/rtl/replacementfile.h"
#include "platform/rtl/text.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <unistd.h>
#include <unordered_map>

namespace vx::rtl {
namespace {

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string upperKey(std::string_view s) {
    const CodePage& cp = codePage();
    std::string out(s);
    for (char& c : out) c = static_cast<char>(cp.upper(static_cast<unsigned char>(c)));
    return out;
}

// One line of an INI text, classified. Lines end in LF; one CR before it (or at the very
// end) belongs to the ending.
struct IniLine {
    enum Kind { Other, Section, Entry } kind = Other;
    std::string_view name;  // section name or key, trimmed
    std::string_view value; // trimmed
};

IniLine classify(std::string_view line) {
    IniLine out;
    std::string_view text = trimBlanks(line);
    if (text.empty() || text.front() == ';') return out;
    if (text.front() == '[') {
        text.remove_prefix(1);
        std::size_t close = text.find(']');
        out.kind = IniLine::Section;
        out.name = trimBlanks(text.substr(0, close));
        return out;
    }
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return out;
    out.name = trimBlanks(text.substr(0, equals));
    if (out.name.empty()) return out;
    out.kind = IniLine::Entry;
    out.value = trimBlanks(text.substr(equals + 1));
    return out;
}

// Calls `visit` with each line's content (without its ending) in order.
template <typename Visit> void forEachLine(std::string_view text, Visit&& visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit(line);
        start = next;
    }
}

bool hasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// Reads a whole file. False with ERRORCODE set when it exists but cannot be read; a
// missing file reads as empty with `exists` false.
bool readWholeFile(const std::string& path, std::string& content, bool& exists) {
    content.clear();
    exists = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        setFileError(errno, path);
        return false;
    }
    exists = true;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            int err = errno;
            ::close(fd);
            setFileError(err == EISDIR ? EACCES : err, path);
            return false;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

// Replaces the file at `path` with `content`: a temporary file beside it, then renamed over
// it. The file is always either the old one or the new one, whole. No fsync: the suite
// writes its progress logs with a PUTINI per source line, and a sync each time would cost
// milliseconds a line; a rename over an existing file is ordered after its data by the
// file systems we run on. The file keeps its permission bits and group.
bool replaceWholeFile(const std::string& path, std::string_view content) {
    ReplacementFile file(path, path);
    file.write(content);
    return file.commit(-1, false);
}

bool hasFolder(std::string_view file) {
    return file.find_first_of("/\\") != std::string_view::npos;
}

// How long a PUTINI waits for another program's write of the same file, as long as the keyed
// files wait for a busy file.
constexpr int kWriteWaitMilliseconds = 5000;

// One PUTINI at a time in this process: each is a read, a change and a whole rewrite.
std::mutex& writeLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

std::string iniFolder() {
    if (const char* dir = std::getenv("VX_INI_DIR"); dir && *dir) return dir;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return joinPath(config, "vx");
    if (const char* home = std::getenv("HOME"); home && *home)
        return joinPath(joinPath(home, ".config"), "vx");
    return joinPath(".config", "vx");
}

std::string iniPath(std::string_view file) {
    file = trimBlanks(file);
    if (hasFolder(file)) return nativePath(file);
    if (file.empty() || equalsNoCase(file, "win.ini"))
        return nativePath(joinPath(iniFolder(), "win.ini"));
    return nativePath(joinPath(iniFolder(), file));
}

std::optional<std::string> lookupIniValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
    section = trimBlanks(section);
    key = trimBlanks(key);
    std::optional<std::string> found;
    bool inSection = false;
    forEachLine(text, [&](std::string_view line) {
        IniLine parsed = classify(line);
        if (parsed.kind == IniLine::Section) {
            inSection = equalsNoCase(parsed.name, section);
        } else if (parsed.kind == IniLine::Entry && inSection && equalsNoCase(parsed.name, key)) {
            found = std::string(parsed.value); // the last one wins
        }
    });
    return found;
}

std::optional<std::string> updateIniText(std::string_view text, std::string_view section,
                                         std::string_view key, std::string_view value) {
    section = trimBlanks(section);
    key = trimBlanks(key);
    // Blanks around a value never read back; values from blank-padded fields would
    // otherwise fill the file with them.
    value = trimBlanks(value);
    if (section.empty() || hasLineBreak(section) || section.find(']') != std::string_view::npos ||
        key.empty() || hasLineBreak(key) || key.find('=') != std::string_view::npos ||
        key.front() == '[' || key.front() == ';' || hasLineBreak(value))
        return std::nullopt;

    std::vector<std::string_view> lines;
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t keyLine = none;     // the key's last line: the one GETINI reads
    std::size_t insertAfter = none; // last entry (or header) of the last matching section
    bool inSection = false;
    forEachLine(text, [&](std::string_view line) {
        IniLine parsed = classify(line);
        if (parsed.kind == IniLine::Section) {
            inSection = equalsNoCase(parsed.name, section);
            if (inSection) insertAfter = lines.size();
        } else if (parsed.kind == IniLine::Entry && inSection) {
            insertAfter = lines.size();
            if (equalsNoCase(parsed.name, key)) keyLine = lines.size();
        }
        lines.push_back(line);
    });

    std::string entry;
    std::string out;
    out.reserve(text.size() + lines.size() + section.size() + key.size() + value.size() + 16);
    auto put = [&out](std::string_view line) {
        out.append(line);
        out.append("\r\n");
    };
    auto entryLine = [&](std::string_view spelling) {
        entry.assign(spelling);
        entry += '=';
        entry.append(value);
        return std::string_view(entry);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == keyLine) {
            // Keeps the key as the file spells it; only the value changes.
            put(entryLine(classify(lines[i]).name));
            continue;
        }
        put(lines[i]);
        if (keyLine == none && i == insertAfter) put(entryLine(key));
    }
    if (keyLine == none && insertAfter == none) {
        if (!lines.empty() && !trimBlanks(lines.back()).empty()) out.append("\r\n");
        out += '[';
        out.append(section);
        out.append("]\r\n");
        put(entryLine(key));
    }
    return out;
}

std::vector<IniSection> parseIni(std::string_view text) {
    std::vector<IniSection> sections;
    std::unordered_map<std::string, std::size_t> sectionIndex;
    std::vector<std::unordered_map<std::string, std::size_t>> keyIndex;
    std::size_t current = static_cast<std::size_t>(-1);
    forEachLine(text, [&](std::string_view line) {
        IniLine parsed = classify(line);
        if (parsed.kind == IniLine::Section) {
            // A section that appears twice is one section: its keys read as one set.
            auto [it, added] = sectionIndex.emplace(upperKey(parsed.name), sections.size());
            if (added) {
                sections.push_back({std::string(parsed.name), {}});
                keyIndex.emplace_back();
            }
            current = it->second;
        } else if (parsed.kind == IniLine::Entry && current != static_cast<std::size_t>(-1)) {
            IniSection& section = sections[current];
            auto [it, added] =
                keyIndex[current].emplace(upperKey(parsed.name), section.entries.size());
            if (added)
                section.entries.push_back({std::string(parsed.name), std::string(parsed.value)});
            else
                section.entries[it->second].value.assign(parsed.value); // the last one wins
        }
    });
    return sections;
}

std::string GETINI(std::string_view section, std::string_view key, std::string_view defaultValue,
                   std::string_view file) {
    std::string content;
    bool exists = false;
    if (!readWholeFile(iniPath(file), content, exists) || !exists) return std::string(defaultValue);
    if (std::optional<std::string> value = lookupIniValue(content, section, key)) return *value;
    return std::string(defaultValue);
}

bool PUTINI(std::string_view section, std::string_view key, std::string_view value,
            std::string_view file) {
    std::lock_guard<std::mutex> guard(writeLock());
    const std::string named = iniPath(file);
    if (!updateIniText({}, section, key, value)) {
        setError(BadNameErr, named);
        return false;
    }
    if (!hasFolder(trimBlanks(file))) {
        // The default folder is ours to make on the first write.
        std::error_code ec;
        std::filesystem::create_directories(iniFolder(), ec);
    }
    // Through the user's own links to the file they name; never through someone else's,
    // never over a folder, a device or a pipe.
    std::string path;
    if (!fileToReplace(named, named, path)) return false;
    // Other programs write the file too: held from the read to the rename.
    ReplacedFileLock lock;
    if (int err = lock.acquire(path, kWriteWaitMilliseconds)) {
        if (err == EWOULDBLOCK)
            setError(IsLockedErr, named);
        else
            setFileError(err, named);
        return false;
    }
    std::string content;
    bool exists = false;
    if (!readWholeFile(path, content, exists)) {
        lock.removeCreated();
        return false;
    }
    std::optional<std::string> updated = updateIniText(content, section, key, value);
    // A file the lock made has the umask's bits, which the replacement keeps.
    if (!updated || !replaceWholeFile(path, *updated)) {
        if (!updated) setError(BadNameErr, named);
        lock.removeCreated();
        return false;
    }
    clearError();
    return true;
}

} // namespace vx::rtl
