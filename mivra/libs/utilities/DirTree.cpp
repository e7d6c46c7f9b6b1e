/*
 * Walks a folder tree one entry per call, without recursion. `_pending` is a stack of paths still
 * to be visited: `next` pops one and, if it is a folder, has `enter` push its contents on top, so
 * they come before the folder's siblings.
 */
#include "mivra/libs/utilities/DirTree.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace brondel {

namespace fs = std::filesystem;

DirTree::DirTree(std::string_view fullPath) {
    if (fullPath.empty())
        throw std::invalid_argument("Please pass directory parameter");
    // For "/" this leaves an empty text, and `enter` adds the slash again, so the root can be
    // walked too.
    if (fullPath.ends_with('/'))
        fullPath.remove_suffix(1);
    enter(std::string(fullPath));
}

std::optional<DirTree::Entry> DirTree::next() {
    if (_pending.empty())
        return std::nullopt;
    Entry entry{std::move(_pending.back())};
    _pending.pop_back();

    std::error_code ignored;
    entry.isDirectory = fs::is_directory(entry.path, ignored);
    if (fs::is_regular_file(entry.path, ignored))
        entry.size = fs::file_size(entry.path, ignored);
    // A link to a folder is not followed, since it may lead round in a circle.
    if (entry.isDirectory && !fs::is_symlink(entry.path, ignored))
        enter(entry.path);
    return entry;
}

void DirTree::enter(const std::string& folder) {
    // Only the paths added from here on are sorted; those below already wait in order.
    const auto waiting = std::ssize(_pending);
    std::error_code ignored;
    // A folder that cannot be opened gives no entries instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder + '/', ignored))
        _pending.push_back(folder + '/' + entry.path().filename().string());
    // Descending, because `next` takes from the back: "c", "b", "a" come out as "a", "b", "c".
    std::sort(_pending.begin() + waiting, _pending.end(), std::greater());
}

} // namespace brondel
