#include "platform/rtl/path.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/error.h"
#include "platform/rtl/replacementfile.h"
#include "platform/rtl/text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::rtl {
namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

bool entryExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// True when `text` is well-formed UTF-8 (ASCII included).
bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t more = 0;
        if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else if (c >= 0x80)
            return false;
        if (text.size() - i <= more) return false;
        for (std::size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

bool hasHighBytes(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A name the file system gives (UTF-8) in the code page; `held` false when the code page
// cannot hold one of its characters. A name that is not UTF-8 stays as its bytes.
std::string nameInCodePage(std::string_view systemName, bool* held = nullptr) {
    if (held) *held = true;
    if (!hasHighBytes(systemName) || !isUtf8(systemName)) return std::string(systemName);
    std::string text = codePage().fromUtf8(systemName);
    if (held) *held = codePage().toUtf8(text) == systemName;
    return text;
}

// The name in `folder` that equals `name` without regard to case, compared as the file
// system spells it and in the code page; the first in byte order when several do, so the
// choice does not depend on the order the file system lists them.
std::optional<std::string> findNoCase(const std::string& folder, std::string_view name) {
    DirHandle dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view candidate = entry->d_name;
        if (!equalsNoCase(candidate, name) &&
            (!hasHighBytes(candidate) || !equalsNoCase(nameInCodePage(candidate), name)))
            continue;
        if (!found || candidate < *found) found = std::string(candidate);
    }
    return found;
}

// Days from 1 January 1970 of a Gregorian date (Howard Hinnant's days_from_civil).
long daysFromCivil(long y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// Run-time day number and clock time of a file time, in local time.
void toDateTime(time_t t, long& date, long& clock) {
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) {
        date = 0;
        clock = 0;
        return;
    }
    // Day 4 is 1 January 1801.
    date = daysFromCivil(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday)) -
           daysFromCivil(1801, 1, 1) + 4;
    clock = (local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec) * 100L + 1;
}

// Case-insensitive wildcard match, "*" any run and "?" one byte. Greedy with one
// backtrack point, so a long name against many stars stays linear-ish, never exponential.
bool wildcardMatch(std::string_view name, std::string_view mask) {
    const CodePage& cp = codePage();
    auto same = [&](char a, char b) {
        return cp.upper(static_cast<unsigned char>(a)) == cp.upper(static_cast<unsigned char>(b));
    };
    std::size_t n = 0, m = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && same(mask[m], name[n])))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

} // namespace

void setFileError(int err, std::string_view path) {
    switch (err) {
    case 0:
        clearError();
        return;
    case ENOENT: {
        // A missing file in an existing folder is "file not found"; a missing folder on
        // the way is "path not found".
        std::string folder = folderPart(path);
        bool folderThere = folder.empty() || isFolder(folder);
        setError(folderThere ? NoFileErr : NoPathErr, path);
        return;
    }
    case ENOTDIR:
        setError(NoPathErr, path);
        return;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    case ELOOP: // a link someone else planted in place of the file
        setError(NoAccessErr, path);
        return;
    case EMFILE:
    case ENFILE:
        setError(TooManyFilesErr, path);
        return;
    case ENOMEM:
        setError(NoMemErr, path);
        return;
    case ENAMETOOLONG:
    case EINVAL:
        setError(InvalidFileNameErr, path);
        return;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // past the file-size limit: to the writer, a disk with no room left
        setError(FileSystemErr, path, "the disk is full");
        return;
    default:
        setError(FileSystemErr, path);
        return;
    }
}

std::string nativePath(std::string_view path) {
    // Only separators, letter case and the encoding of names ever change: the result names
    // the same steps as the input, with no expansion of any kind. The suite's texts are in
    // the code page, the file system's names in UTF-8: a step is taken as written when it is
    // there so (or reads as UTF-8: a name from the system), else in UTF-8.
    std::string result;
    result.reserve(path.size());
    bool resolving = true;
    std::size_t i = 0;
    while (i < path.size()) {
        if (isSeparator(path[i])) {
            result += '/';
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        std::string_view step = path.substr(i, end - i);
        const std::string folder = result;
        const std::string inUtf8 =
            hasHighBytes(step) && !isUtf8(step) ? codePage().toUtf8(step) : std::string(step);
        result.append(step);
        if (resolving && step != "." && step != ".." && !entryExists(result)) {
            result.resize(folder.size());
            result += inUtf8;
            if (!entryExists(result)) {
                result.resize(folder.size());
                if (auto found = findNoCase(folder, step)) {
                    result += *found;
                } else {
                    // Nothing below a missing step can exist; the rest as the system spells it.
                    result += inUtf8;
                    resolving = false;
                }
            }
        } else if (!resolving) {
            result.resize(folder.size());
            result += inUtf8;
        }
        i = end;
    }
    return result;
}

bool EXISTS(std::string_view path) {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(nativePath(path).c_str(), &st) == 0;
}

bool isFolder(std::string_view path) {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(nativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string PATH() {
    std::string buffer(PATH_MAX, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            setFileError(errno, {});
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

bool SETPATH(std::string_view folder) {
    if (folder.empty()) {
        setError(NoPathErr);
        return false;
    }
    const std::string native = nativePath(folder);
    if (::chdir(native.c_str()) != 0) {
        int err = errno;
        // Every failure to find the folder is "path not found" here, not "file not found".
        setFileError(err == ENOENT ? ENOTDIR : err, folder);
        return false;
    }
    clearError();
    return true;
}

std::string folderPart(std::string_view path) {
    std::size_t last = path.find_last_of("/\\");
    if (last == std::string_view::npos) return {};
    if (last == 0) return std::string(path.substr(0, 1)); // the root keeps its separator
    return std::string(path.substr(0, last));
}

std::string namePart(std::string_view path) {
    std::size_t last = path.find_last_of("/\\");
    if (last == std::string_view::npos) return std::string(path);
    return std::string(path.substr(last + 1));
}

std::string joinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string result(folder);
    if (!isSeparator(result.back())) result += '/';
    while (!name.empty() && isSeparator(name.front())) name.remove_prefix(1);
    result.append(name);
    return result;
}

bool matchesMask(std::string_view name, std::string_view mask) {
    if (wildcardMatch(name, mask)) return true;
    // As on the file systems the suite comes from, "NAME.*" also finds "NAME" without an
    // extension ("*.*" therefore finds every name).
    if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos)
        return wildcardMatch(name, mask.substr(0, mask.size() - 2));
    return false;
}

std::vector<DirectoryEntry> DIRECTORY(std::string_view folder, std::string_view masks,
                                      bool withFolders) {
    std::vector<std::string_view> maskList;
    for (std::size_t start = 0; start <= masks.size();) {
        std::size_t end = masks.find(';', start);
        if (end == std::string_view::npos) end = masks.size();
        std::string_view mask = masks.substr(start, end - start);
        while (!mask.empty() && mask.front() == ' ') mask.remove_prefix(1);
        while (!mask.empty() && mask.back() == ' ') mask.remove_suffix(1);
        if (!mask.empty()) maskList.push_back(mask);
        start = end + 1;
    }
    if (maskList.empty()) maskList.push_back("*");

    std::vector<DirectoryEntry> entries;
    const std::string native = nativePath(folder.empty() ? std::string_view(".") : folder);
    DirHandle dir(::opendir(native.c_str()));
    if (!dir) {
        int err = errno;
        setFileError(err == ENOENT ? ENOTDIR : err, folder);
        return entries;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool wanted = std::any_of(maskList.begin(), maskList.end(),
                                  [&](std::string_view mask) { return matchesMask(name, mask); });
        if (!wanted) continue;
        struct stat st {};
        if (::stat(joinPath(native, name).c_str(), &st) != 0) continue; // gone or dangling
        bool isDir = S_ISDIR(st.st_mode);
        if (isDir && !withFolders) continue;
        DirectoryEntry out;
        out.name = nameInCodePage(name, &out.nameHeld);
        out.folder = isDir;
        out.size = isDir ? 0 : static_cast<long long>(st.st_size);
        toDateTime(st.st_mtime, out.date, out.time);
        entries.push_back(std::move(out));
    }
    std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
        int c = compareNoCase(a.name, b.name);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    clearError();
    return entries;
}

bool REMOVE(std::string_view path) {
    const std::string native = nativePath(path);
    struct stat st {};
    if (::lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        setError(NoAccessErr, path); // REMOVE deletes files, never folders
        return false;
    }
    if (::unlink(native.c_str()) != 0) {
        setFileError(errno, path);
        return false;
    }
    clearError();
    return true;
}

bool RENAME(std::string_view from, std::string_view to) {
    const std::string source = nativePath(from);
    struct stat sourceStat {};
    if (::lstat(source.c_str(), &sourceStat) != 0) {
        setFileError(errno, from);
        return false;
    }
    // The target's folder is resolved without regard to case; its name is taken as written,
    // so renaming "a.txt" to "A.TXT" changes the case of the name.
    const std::string name = namePart(to);
    const std::string folder = folderPart(to).empty() ? std::string() : nativePath(folderPart(to));
    const std::string target = joinPath(folder, name);
    if (std::optional<std::string> existing = findNoCase(folder, name)) {
        struct stat targetStat {};
        if (::lstat(joinPath(folder, *existing).c_str(), &targetStat) == 0 &&
            (targetStat.st_dev != sourceStat.st_dev || targetStat.st_ino != sourceStat.st_ino)) {
            // Never replace another file: its data would be lost.
            setError(NoAccessErr, to);
            return false;
        }
    }
    if (::rename(source.c_str(), target.c_str()) != 0) {
        setFileError(errno, errno == ENOENT ? to : from);
        return false;
    }
    clearError();
    return true;
}

namespace {

// Copies the rest of `in` into `out`; false with ERRORCODE set for `from` when a read failed.
bool copyInto(int in, ReplacementFile& out, std::string_view from) {
    char buffer[65536];
    while (out.ok()) {
        ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            setFileError(errno, from);
            return false;
        }
        if (got == 0) break;
        out.write(std::string_view(buffer, static_cast<std::size_t>(got)));
    }
    return true;
}

} // namespace

bool REPLACE(std::string_view from, std::string_view to) {
    const std::string source = nativePath(from);
    // The file the user means: through the user's own links; never a device, a pipe or a
    // folder, nor through a link someone else planted.
    std::string target;
    if (!fileToReplace(nativePath(to), to, target)) return false;
    struct stat targetStat {};
    const bool replacing = ::lstat(target.c_str(), &targetStat) == 0;
    if (replacing) {
        // Whoever could read the old file can read the new one: its group, then its bits.
        const bool regrouped =
            ::chown(source.c_str(), static_cast<uid_t>(-1), targetStat.st_gid) == 0;
        static_cast<void>(regrouped);
        ::chmod(source.c_str(), targetStat.st_mode & 07777);
    }
    if (::rename(source.c_str(), target.c_str()) == 0) {
        clearError();
        return true;
    }
    if (errno != EXDEV) {
        setFileError(errno, to);
        return false;
    }
    // The user's link leads to another file system: the bytes go over, still whole or not
    // at all at the target.
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat sourceStat {};
    if (in < 0 || ::fstat(in, &sourceStat) != 0) {
        setFileError(errno, from);
        if (in >= 0) ::close(in);
        return false;
    }
    ReplacementFile out(target, to);
    const bool copied = copyInto(in, out, from);
    ::close(in);
    if (!copied || !out.commit(replacing ? -1 : static_cast<int>(sourceStat.st_mode & 07777), true))
        return false;
    ::unlink(source.c_str());
    clearError();
    return true;
}

bool isReadOnly(std::string_view path) {
    struct stat st {};
    if (::stat(nativePath(path).c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool COPY(std::string_view from, std::string_view to) {
    const std::string source = nativePath(from);
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        setFileError(errno, from);
        return false;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(in);
        setError(NoAccessErr, from);
        return false;
    }
    std::string target = nativePath(to);
    if (isFolder(target)) target = joinPath(target, namePart(source));
    // The target is either the old file or the whole copy.
    ReplacementFile out(target, to);
    const bool copied = copyInto(in, out, from);
    ::close(in);
    if (!copied || !out.commit(static_cast<int>(st.st_mode & 07777), true)) return false;
    clearError();
    return true;
}

} // namespace vx::rtl
