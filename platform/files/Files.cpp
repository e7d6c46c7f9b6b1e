/*
 * Turns names within the three directories into full paths and carries out the file operations on
 * them. Reading goes through `fullPath`, which searches the roots in order; changes go through
 * `change`, which takes the first root and keeps the system's error text on failure. Both turn
 * away names that climb out with `..`. A full write goes to a partial file beside the target,
 * which is then renamed over it.
 */
#include "platform/files/Files.hpp"

#include "platform/base/Log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Ends the name of a file while it is written. A crash can leave one behind: the next write of the same file reuses
/// it, and `removeUnfinishedWrites` clears those that no write will come back to.
constexpr std::string_view partialSuffix = ".partial~";

// Owns one POSIX descriptor and closes it at the end of its scope. A failed open leaves a negative
// number, so callers ask `isOpen` before writing.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(_number);
    }

    bool isOpen() const { return _number >= 0; }
    bool flush() const { return ::fsync(_number) == 0; }

    bool write(std::string_view bytes) const {
        // The system may take fewer bytes than offered, so the loop goes on with the rest. A call
        // interrupted by a signal counts as zero bytes and is repeated.
        while (!bytes.empty()) {
            const ssize_t written = ::write(_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

    std::optional<std::string> read() const {
        struct stat status {};
        if (::fstat(_number, &status) != 0)
            return std::nullopt;
        // The size is settled here. A file that shrinks during the reading gives nothing instead
        // of zero padding, and bytes added later are left out. An empty file gives an empty
        // string, not nothing.
        std::string bytes(status.st_size, '\0');
        for (std::size_t filled = 0; filled < bytes.size();) {
            const ssize_t count = ::read(_number, &bytes[filled], bytes.size() - filled);
            if (count == 0 || (count < 0 && errno != EINTR))
                return std::nullopt;
            filled += std::max<ssize_t>(count, 0);
        }
        return bytes;
    }

private:
    int _number;
};

bool staysInside(std::string_view name) {
    // The added slashes make `..` match as a whole part of the path: `..` and `a/../b` are
    // refused, while `a..b` passes. A null character is refused because system calls would end the
    // name there.
    const std::string delimited = "/" + std::string(name) + "/";
    return !name.starts_with('/') && name.find('\0') == std::string::npos &&
           delimited.find("/../") == std::string::npos;
}

// The answer is 0 for no path, or for one that is missing or cannot be examined, so it also serves
// as a test for existence.
mode_t kindOf(const std::optional<std::string>& fullPath) {
    struct stat status {};
    return fullPath && ::stat(fullPath->c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

std::string folderOf(const std::string& fullPath) {
    return fullPath.substr(0, fullPath.rfind('/'));
}

void makeFolder(const std::string& fullPath) {
    std::error_code reportedByWhatFollows;
    fs::create_directories(fullPath, reportedByWhatFollows);
}

} // namespace

Files::Files(Roots roots, Log& log) : _roots(std::move(roots)), _log(log), _ownsTemporary(_roots.temporary.empty()) {
    std::error_code error;
    // An absolute path stays right if the working directory changes later.
    _roots.documents = fs::absolute(_roots.documents, error);
    makeFolder(_roots.documents);
    if (_ownsTemporary) {
        // `mkdtemp` replaces the six X's in place and creates the folder. If that fails, a folder
        // under the documents takes over; it is not owned, so the destructor leaves it and its
        // files alone.
        _roots.temporary = fs::temp_directory_path(error) / "velmarine-XXXXXX";
        _ownsTemporary = !error && mkdtemp(_roots.temporary.data());
        if (!_ownsTemporary)
            _roots.temporary = _roots.documents + "/temporary";
    }
    makeFolder(_roots.temporary);
}

Files::~Files() {
    std::error_code ignored;
    if (_ownsTemporary)
        fs::remove_all(_roots.temporary, ignored);
}

std::vector<std::string> Files::rootsOf(Directory directory) const {
    if (directory == Directory::Resource)
        return _roots.resources;
    return {directory == Directory::Documents ? _roots.documents : _roots.temporary};
}

std::optional<std::string> Files::fullPath(const Path& path) const {
    const std::vector<std::string> roots = rootsOf(path.directory);
    // The first root that holds anything of this name wins, be it a file or a folder. With no
    // match the answer is the place a write would use, so the path returned need not exist.
    for (const std::string& root : roots)
        if (std::string candidate = root + "/" + path.name; staysInside(path.name) && kindOf(candidate))
            return candidate;
    return writablePath(path);
}

std::optional<std::string> Files::writablePath(const Path& path) const {
    const std::vector<std::string> roots = rootsOf(path.directory);
    if (roots.empty() || !staysInside(path.name))
        return std::nullopt;
    return roots.front() + "/" + path.name;
}

std::optional<Path> Files::fromFullPath(std::string_view fullPath) const {
    // Temporary is tried before Documents because its fallback folder lies inside the documents:
    // there `temporary/a` must come back as the temporary file `a`.
    for (const Directory directory : {Directory::Temporary, Directory::Documents, Directory::Resource})
        for (const std::string& root : rootsOf(directory))
            if (fullPath.starts_with(root + "/"))
                return Path(std::string(fullPath.substr(root.size() + 1)), directory);
    return std::nullopt;
}

bool Files::exists(const Path& path) const {
    return kindOf(fullPath(path)) == S_IFREG;
}

bool Files::isDirectory(const Path& path) const {
    return kindOf(fullPath(path)) == S_IFDIR;
}

std::vector<Files::Entry> Files::list(const Path& folder) const {
    if (!staysInside(folder.name))
        return {};

    std::map<std::string, Entry> byName;
    std::error_code error;
    for (const std::string& root : rootsOf(folder.directory)) {
        // A root without this folder sets the error and yields no entries, so the others are still
        // listed.
        for (const fs::directory_entry& entry : fs::directory_iterator(root + "/" + folder.name, error)) {
            const std::string name = entry.path().filename();
            const std::size_t size = entry.is_regular_file(error) ? entry.file_size(error) : 0;
            // An entry from an earlier root is kept over a later one of the same name, in line
            // with `fullPath`. The map also does the sorting.
            if (!name.ends_with(partialSuffix))
                byName.try_emplace(name, Entry{name, entry.is_directory(error), size});
        }
    }

    std::vector<Entry> entries;
    entries.reserve(byName.size());
    for (auto& [name, entry] : byName)
        entries.push_back(std::move(entry));
    return entries;
}

std::optional<std::string> Files::read(const Path& path) const {
    const auto source = fullPath(path);
    // If the file cannot be opened after this test, `fstat` fails on the negative number and the
    // answer is nothing.
    return kindOf(source) == S_IFREG ? Descriptor(*source, O_RDONLY).read() : std::nullopt;
}

bool Files::write(const Path& path, std::string_view content) {
    // A step made to fail sets `errno` as a full disk would, so `change` reports it like a real
    // failure. Otherwise the leftovers of earlier calls are cleared.
    const auto passes = [&](WriteStep step) {
        const bool isFailing = shouldFail && shouldFail(path, step);
        errno = isFailing ? ENOSPC : 0;
        return !isFailing;
    };
    const bool isWritten = change(path, [&](const std::string& target) {
        const std::string partial = target + std::string(partialSuffix);
        makeFolder(folderOf(target));
        if (!passes(WriteStep::Open))
            return false;

        const Descriptor file(partial, O_WRONLY | O_CREAT | O_TRUNC);
        // The order matters: content is flushed before the rename, or a crash could leave the
        // final name on incomplete content. The partial file lies in the target's own folder,
        // since `rename` cannot cross file systems.
        if (file.isOpen() && passes(WriteStep::Write) && file.write(content) && passes(WriteStep::Flush) &&
            file.flush() && passes(WriteStep::Rename) && ::rename(partial.c_str(), target.c_str()) == 0)
            return true;

        // `unlink` may overwrite `errno`, from which `change` takes the error text.
        const int cause = errno;
        ::unlink(partial.c_str());
        errno = cause;
        return false;
    });
    if (!isWritten)
        _log.warning("Could not write '{}': {}", path.name, _lastError);
    return isWritten;
}

bool Files::append(const Path& path, std::string_view content) {
    return change(path, [&](const std::string& target) {
        // This creates the file but not its folder; if that is missing, the open fails and the
        // answer is false.
        const Descriptor file(target, O_WRONLY | O_CREAT | O_APPEND);
        return file.isOpen() && file.write(content);
    });
}

bool Files::rename(const Path& from, const Path& to) {
    // Both names are resolved in the first root of their directory, so a resource found only in a
    // later root cannot be renamed.
    return change(from, [&](const std::string& source) {
        return change(to, [&](const std::string& target) { return ::rename(source.c_str(), target.c_str()) == 0; });
    });
}

// Removing a resource from the first root can bring to light one of the same name in a later root.
bool Files::remove(const Path& path) {
    return change(path, [](const std::string& target) { return ::remove(target.c_str()) == 0; });
}

bool Files::createDirectory(const Path& path) {
    return change(path, [](const std::string& target) {
        makeFolder(target);
        // Success means that the folder is there afterwards, so one that existed before counts
        // too.
        return kindOf(target) == S_IFDIR;
    });
}

std::vector<std::string> Files::removeUnfinishedWrites(const Path& folder) {
    std::vector<std::string> removed;
    const auto root = writablePath(folder);
    if (!root)
        return removed;
    std::error_code error;
    // This must not run while a write in the same folder is under way, as its partial file would
    // be removed before the rename. The first root is enough, because writes go nowhere else.
    for (const fs::directory_entry& entry : fs::directory_iterator(*root, error)) {
        const std::string name = entry.path().filename();
        // A folder, a link or anything else that happens to bear the name is no file that `write` made.
        if (name.ends_with(partialSuffix) && name.size() > partialSuffix.size() && entry.is_regular_file(error) &&
            !entry.is_symlink(error) && ::unlink(entry.path().c_str()) == 0)
            removed.push_back(name);
    }
    std::ranges::sort(removed);
    return removed;
}

bool Files::change(const Path& path, const std::function<bool(const std::string&)>& operation) {
    const auto target = writablePath(path);
    // A refused name reaches no system call, so this is the error reported for it. A success
    // leaves `_lastError` as it was, so that text has meaning only after a false answer.
    errno = EACCES;
    if (target && operation(*target))
        return true;
    _lastError = std::strerror(errno);
    return false;
}

} // namespace platform
