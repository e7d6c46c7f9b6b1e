#pragma once

#include "platform/files/Path.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Log;

/// The files of the three directories. No name reaches outside its directory: one that tries is a missing file.
class Files {
public:
    struct Roots {
        /// Laid over each other as one directory; the first that holds a file wins, and changes go to the very first.
        std::vector<std::string> resources;
        std::string documents;
        /// When empty, a private folder that lasts for the run.
        std::string temporary;
    };

    struct Entry {
        std::string name;
        bool isDirectory = false;
        std::size_t size = 0;
    };

    enum class WriteStep { Open, Write, Flush, Rename };

    Files(Roots roots, Log& log);
    Files(const Files&) = delete;
    ~Files();

    /// Where the file is, or would be written. Nothing for a name that leaves its directory.
    std::optional<std::string> fullPath(const Path& path) const;
    /// The inverse of `fullPath`.
    std::optional<Path> fromFullPath(std::string_view fullPath) const;

    /// Whether it is a regular file.
    bool exists(const Path& path) const;
    bool isDirectory(const Path& path) const;
    /// The entries directly in a folder, sorted by name.
    std::vector<Entry> list(const Path& folder) const;
    std::optional<std::string> read(const Path& path) const;

    /// Replaces the file as a whole or not at all, making its folder if need be. A failure is logged.
    bool write(const Path& path, std::string_view content);
    /// For logs; not atomic.
    bool append(const Path& path, std::string_view content);
    bool rename(const Path& from, const Path& to);
    /// Removes a file or an empty folder.
    bool remove(const Path& path);
    bool createDirectory(const Path& path);
    /// Removes what writes that were cut off, by a crash or a kill, left in the folder itself (not below it). A
    /// finished file is never touched. Answers the names of the files removed.
    std::vector<std::string> removeUnfinishedWrites(const Path& folder);

    /// Why the last change failed, in the system's words.
    const std::string& lastError() const { return _lastError; }

    /// Asked before each step of `write`; answering true makes that step fail, as a full disk would.
    std::function<bool(const Path&, WriteStep)> shouldFail;

private:
    std::vector<std::string> rootsOf(Directory directory) const;
    std::optional<std::string> writablePath(const Path& path) const;
    bool change(const Path& path, const std::function<bool(const std::string& fullPath)>& operation);

    Roots _roots;
    Log& _log;
    bool _ownsTemporary = false;
    std::string _lastError;
};

} // namespace platform
