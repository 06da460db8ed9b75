/*
 * File system helpers that report failure through return values: an error code, a false, or an
 * empty result. Two ways of writing stand side by side: one creates a new file and refuses an
 * existing name, the other fills a hidden file and renames it over the target. Copying a file uses
 * the second, and keeping a damaged file's content uses the first.
 */
#include "platform/core/Files.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

bool fileExists(const std::string& path) {
    // `lstat` does not follow links, so a symbolic link whose target is gone still counts as
    // existing, and its name as taken.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::error_code createDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) == 0)
        return {};
    const int error = errno;
    // A folder that is already there counts as success, also when another process made it just
    // before; a file of that name does not. `errno` is saved first because `isDirectory` may
    // change it.
    if (error == EEXIST && isDirectory(path))
        return {};
    return {error, std::generic_category()};
}

std::error_code moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    int error = errno;
    // Some file systems do not know the no-replace flag: a hard link fails on an existing
    // target, and only then is the old name removed.
    if (error == EINVAL || error == ENOSYS) {
        // `link` makes the second name in one step and fails if `to` exists, so there is no gap
        // between a check and the move. The error reported is then the one from `link`, not from
        // the rename.
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return {};
        }
        error = errno;
    }
    return {error, std::generic_category()};
}

std::error_code removePath(const std::string& path) {
    std::error_code ec;
    // A path that does not exist is no error here, and a symbolic link is removed itself rather
    // than what it points to.
    fs::remove_all(path, ec);
    return ec;
}

std::vector<std::string> listDirectory(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // The directory gives its entries in no particular order; sorting by bytes makes the result
    // repeatable. A folder that cannot be opened gives an empty list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string safeFileName(std::string_view text, std::size_t maxBytes) {
    std::string name;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = std::max<std::size_t>(utf8SequenceLength(text, at), 1);
        const auto c = static_cast<unsigned char>(text[at]);
        // Control characters are dropped before the length check, so they use up none of
        // `maxBytes`.
        if (n == 1 && (c < 0x20 || c == 0x7F)) {
            ++at;
            continue;
        }
        // Whole sequences are counted, so a character is never cut in half: with a limit of 4,
        // "abcé" stops at "abc", because é needs two bytes.
        if (name.size() + n > maxBytes)
            break;
        if (c == '/')
            name += '-';
        else
            name.append(text.substr(at, n));
        at += n;
    }
    // "." and ".." mean folders, so they become "_" and "__"; a text with nothing left becomes
    // "_".
    if (name.empty() || name == "." || name == "..")
        name = name.empty() ? "_" : std::string(name.size(), '_');
    return name;
}

std::string withoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    // "a.tar.gz" gives "a.tar". A dot in first place marks a hidden file, so ".profile" stays
    // whole.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string lastPathComponent(const std::string& path) {
    std::string p = path;
    // Trailing slashes go first, so "/music/album/" gives "album". The size check leaves "/"
    // alone, and its last component is then empty.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

namespace {

// None means the file could not be read; an empty file gives an empty string, so callers can tell
// the two apart.
std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Writes a new file only: an existing name is left alone (EEXIST).
std::error_code writeNewFile(const std::string& path, const std::string& bytes) {
    // `O_EXCL` makes checking for the name and creating the file one step, and mode 0600 lets only
    // the owner read the copy.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return {errno, std::generic_category()};
    std::size_t done = 0;
    while (done < bytes.size()) {
        // `write` may take fewer bytes than asked for, so the loop goes on from `done`; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // `errno` is saved before `close` and `unlink` can overwrite it. A write of 0 bytes
            // sets no error, so EIO stands in for it.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(path.c_str());
            return {error, std::generic_category()};
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        return {error, std::generic_category()};
    }
    return {};
}

} // namespace

std::error_code makeWritableFolder(const std::string& path) {
    if (path.empty())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        return error;
    if (!isDirectory(path))
        return std::make_error_code(std::errc::not_a_directory);
    // Creating a file tries out the real permissions and a read-only file system alike. `mkstemp`
    // replaces the X's in `probe` itself, which is why the string is not const and names the right
    // file for `unlink`.
    std::string probe = joinPath(path, ".write-test-XXXXXX");
    const int fd = ::mkstemp(probe.data());
    if (fd == -1)
        return {errno, std::generic_category()};
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

// Copies the file beside itself under a dated name, leaves the original in place and returns the
// copy's path, or an empty string when no copy could be made.
std::string keepDamagedCopy(const std::string& path) {
    const auto bytes = readWhole(path);
    if (!bytes)
        return {};
    char date[16] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    const std::string base = path + ".damaged-" + date;
    // The names tried end in the date, then in "-2", "-3" and so on up to "-999".
    for (int n = 1; n < 1000; ++n) {
        const std::string copy = n == 1 ? base : base + "-" + std::to_string(n);
        if (fileExists(copy)) {
            // A copy with the same bytes is reused, so calling this repeatedly for one damaged
            // file does not pile up copies. An unreadable copy compares as different and is passed
            // over.
            if (readWhole(copy) == bytes)
                return copy;
            continue;
        }
        const std::error_code error = writeNewFile(copy, *bytes);
        if (!error)
            return copy;
        // If the name was taken since the check above, the next number is tried; another error
        // would not be cured by a new name.
        if (error != std::errc::file_exists)
            return {};
    }
    return {};
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    const auto slash = path.rfind('/');
    // The hidden file lies in the target's folder because a rename cannot cross file systems. For
    // "/a/b.txt" and process 42 it is "/a/.b.txt.42.part".
    const std::string hidden = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "." +
                               lastPathComponent(path) + "." + std::to_string(::getpid()) + ".part";
    {
        // The enclosing block closes the stream before the rename. The explicit flush brings out
        // write errors while they can still be returned, with the target untouched.
        std::ofstream out(hidden, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            std::remove(hidden.c_str());
            return false;
        }
    }
    if (std::rename(hidden.c_str(), path.c_str()) != 0) {
        std::remove(hidden.c_str());
        return false;
    }
    return true;
}

bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The source is held in memory whole, and `to` is not touched unless reading it went well.
    return !in.bad() && writeFileAtomically(to, bytes);
}

std::string readFileStart(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    // `gcount` is what was really read: a shorter file gives all its bytes without padding, and
    // one that cannot be opened gives an empty string.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    return bytes;
}

std::uintmax_t fileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Failure gives 0, the same as an empty file.
    return error ? 0 : size;
}

} // namespace platform
