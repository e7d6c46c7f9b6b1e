/*
 * Joins file access, JSON, folder listings, list helpers and touch dragging behind one object.
 * Reading and writing go through the engine's files by name and directory, and the JSON functions
 * and `keepDamagedFile` build on those; `copyFile` and `dirTree` work on full paths instead. The
 * folder listings all start from `listFileNames`. The only state held here is the table of drags
 * in progress, keyed by touch.
 */
#include "mivra/libs/utilities/Utilities.hpp"

#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/libs/utilities/DirTree.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/files/Files.hpp"
#include "platform/input/InputEvents.hpp"

#include <cmath>
#include <filesystem>

namespace brondel {

std::optional<std::string> Utilities::readInFile(std::string_view name, Directory dir) const {
    return engine.files.read({std::string(name), dir});
}

bool Utilities::writeOutFile(std::string_view content, std::string_view name, Directory dir) {
    return engine.files.write({std::string(name), dir}, content);
}

bool Utilities::deleteFile(std::string_view name, Directory dir) {
    return !name.empty() && engine.files.remove({std::string(name), dir});
}

bool Utilities::fileExists(std::string_view name, Directory dir) const {
    const platform::Path path(std::string(name), dir);
    // Android's packaged resources are no regular files, but they open.
    if (Brondel.Device.isAndroid() && engine.files.read(path))
        return true;
    return engine.files.exists(path);
}

Value Utilities::decodeJsonFile(std::string_view name, Directory dir) const {
    // A missing file is read as an empty text, which keeps it out of the warning below.
    const std::string text = readInFile(name, dir).value_or("");
    Value value = jsonDecode(text);
    if (value.isAbsent() && !text.empty())
        engine.log.warning("'{}' is not JSON.", name);
    return value;
}

bool Utilities::jsonEncodeFile(const Value& data, std::string_view name, Directory dir) {
    return writeOutFile(jsonEncode(data), name, dir);
}

bool Utilities::keepDamagedFile(std::string_view name, std::string_view content, bool quietly) {
    // An earlier copy may be the only one worth mending, so none is ever replaced.
    std::string copy = fmt::format("{}.damaged", name);
    // Stops at a free name or at a copy with the same content, so repeated calls for one damaged
    // document do not pile up copies. If "save.damaged" holds something else, "save.damaged2" is
    // tried next. A copy that exists but cannot be read counts as different and is passed over.
    // The directory is spelled out because `readInFile` defaults to the resources, unlike the
    // other two calls.
    for (int number = 2; fileExists(copy) && readInFile(copy, Directory::Documents) != content; ++number)
        copy = fmt::format("{}.damaged{}", name, number);

    if (writeOutFile(content, copy)) {
        engine.log.warning("'{}' is damaged; a copy is kept as '{}'.", name, copy);
        return true;
    }
    if (!quietly)
        engine.log.warning("'{}' is damaged, and no copy could be kept. It is left as it is, and the game starts "
                           "afresh but is not saved over it until a copy is kept or a new game begins.",
                           name);
    return false;
}

bool Utilities::copyFile(const std::string& sourcePath, const std::string& targetPath) {
    std::error_code error;
    // With the error code given, a failed copy returns false instead of throwing a filesystem
    // error.
    return std::filesystem::copy_file(sourcePath, targetPath, std::filesystem::copy_options::overwrite_existing, error);
}

std::vector<std::string> Utilities::listFileNames(std::string_view folder, Directory dir) const {
    // The slash is added only where one is needed; an empty folder must stay empty to mean the top
    // of the directory.
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> names;
    for (const platform::Files::Entry& entry : engine.files.list({prefix, dir})) {
        if (entry.isDirectory)
            std::ranges::move(listFileNames(prefix + entry.name, dir), std::back_inserter(names));
        else
            names.push_back(prefix + entry.name);
    }
    return names;
}

std::vector<std::string> Utilities::listFiles(std::string_view folder) const {
    std::vector<std::string> paths = listFileNames(folder);
    for (std::string& path : paths)
        path = engine.files.fullPath(path).value_or(path);
    return paths;
}

std::vector<Utilities::NamedFile> Utilities::convertPathsToNames(std::string_view folder) const {
    std::vector<NamedFile> files;
    for (const std::string& resource : listFileNames(folder)) {
        // What is left after the folder has at least two parts only if the file lies in a
        // sub-folder; files directly in the folder are skipped.
        const std::vector<std::string> parts = splitString(resource.substr(folder.size()), "/\\");
        if (parts.size() < 2 || parts.back() == ".DS_Store")
            continue;
        std::string name;
        // Neither the first sub-folder nor the file name is added here. With the folder "audio",
        // "audio/sfx/generic/doorUnlock.ogg" has the parts "sfx", "generic" and "doorUnlock.ogg",
        // which gives "generic-" and then "generic-doorUnlock".
        for (std::size_t i = 1; i + 1 < parts.size(); ++i)
            name += parts[i] + '-';
        files.push_back({engine.files.fullPath(resource).value_or(resource), parts.back(),
                         name + getFileFromFilename(parts.back())});
    }
    return files;
}

DirTree Utilities::dirTree(std::string_view fullPath) {
    return DirTree(fullPath);
}

char Utilities::getDirSeperator() const {
    return Brondel.Device.isWindows() ? '\\' : '/';
}

std::optional<int> Utilities::findNearestValue(std::span<const float> numbers, float value) {
    if (numbers.empty())
        return std::nullopt;
    // `min_element` keeps the first of equals: for 3 among {2, 4} the result is position 1.
    const auto nearest = std::ranges::min_element(numbers, {}, [value](float n) { return std::abs(n - value); });
    return static_cast<int>(nearest - numbers.begin()) + 1;
}

std::size_t Utilities::drawPosition(std::size_t count) {
    // `count` must be at least 1, or the range would end at -1; `shuffleTable` stops before that.
    return static_cast<std::size_t>(Brondel.Random.standardInRange(0, static_cast<std::int64_t>(count) - 1));
}

Value::List& Utilities::sortTable(Value::List& list) {
    // The sort is stable, so equal elements keep their order. A text that spells no number is
    // ranked as 0.
    std::ranges::stable_sort(list, std::greater(),
                             [](const Value& element) { return element.number(toNumber(element.text()).value_or(0)); });
    return list;
}

bool Utilities::dragObject(platform::DisplayObject& object, const platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::Began) {
        // The position at the start of the touch is stored by touch, so several fingers can drag
        // different objects at once.
        _dragsByTouch[event.id] = {object, object.position()};
    } else if (const Drag* drag = lookUp(_dragsByTouch, event.id); drag && drag->object.get() == &object) {
        if (event.phase == platform::TouchPhase::Moved)
            object.setPosition(drag->origin + event.position - event.start);
        else
            _dragsByTouch.erase(event.id);
    }
    return true;
}

} // namespace brondel
