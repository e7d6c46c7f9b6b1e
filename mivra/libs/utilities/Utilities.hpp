#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/files/Path.hpp"

#include <algorithm>
#include <span>

namespace platform {
class DisplayObject;
struct TouchEvent;
} // namespace platform

namespace brondel {

class DirTree;

/// Files, JSON, texts, paths and lists. Modules are loaded through `Brondel.Modules`.
class Utilities : Member {
public:
    using Directory = platform::Directory;

    struct NamedFile {
        std::string path;
        std::string filename;
        /// "generic-doorUnlock" for "sfx/generic/doorUnlock.ogg".
        std::string name;
    };

    static constexpr std::string_view whitespace = " \t\n\v\f\r";

    using Member::Member;

    std::optional<std::string> readInFile(std::string_view name, Directory dir = Directory::Resource) const;
    /// Replaces the file as a whole or not at all.
    bool writeOutFile(std::string_view content, std::string_view name, Directory dir = Directory::Documents);
    bool deleteFile(std::string_view name, Directory dir = Directory::Documents);
    bool fileExists(std::string_view name, Directory dir = Directory::Documents) const;
    /// Absent for a file that is missing, empty or malformed; the last is logged.
    Value decodeJsonFile(std::string_view name, Directory dir = Directory::Resource) const;
    bool jsonEncodeFile(const Value& data, std::string_view name, Directory dir = Directory::Documents);
    static std::string jsonEncode(const Value& data) { return data.toJson(); }
    static Value jsonDecode(std::string_view text) { return Value::parse(text); }
    /// Copies a document that could not be understood to "<name>.damaged", before a save replaces it. False when no
    /// copy could be kept: the document must then stay as it is. Only a failure that is not `quietly` is logged.
    bool keepDamagedFile(std::string_view name, std::string_view content, bool quietly = false);

    /// Between full paths.
    static bool copyFile(const std::string& sourcePath, const std::string& targetPath);
    /// The names, from the top of their directory, of the files at any depth below a folder.
    std::vector<std::string> listFileNames(std::string_view folder, Directory dir = Directory::Resource) const;
    /// The full paths of the files at any depth below a folder of the resources.
    std::vector<std::string> listFiles(std::string_view folder) const;
    /// Names the files that lie in the sub-folders of a folder of the resources.
    std::vector<NamedFile> convertPathsToNames(std::string_view folder) const;
    static DirTree dirTree(std::string_view fullPath);
    char getDirSeperator() const;

    static int countWords(std::string_view text);
    static std::string removeWhitespace(std::string text);
    static std::string trimWhitespace(std::string_view text);
    /// Each of the separators cuts on its own, and empty parts are dropped.
    static std::vector<std::string> splitString(std::string_view text, std::string_view separators = ":");
    static std::string capitaliseFirstLetter(std::string text);
    static std::string decapitaliseFirstLetter(std::string text);
    static std::string toLower(std::string text);
    static std::string toUpper(std::string text);
    /// "fooBar" gives "Foo Bar".
    static std::string splitCamelCase(std::string_view text);
    static std::string toCamelCase(std::string text);
    /// Without punctuation, control characters and white space.
    static std::string removeSpecialChars(std::string text);
    /// Replaces every occurrence; both texts are taken literally.
    static std::string replaceSpecialCharactersInString(std::string text, std::string_view find,
                                                        std::string_view replacement);
    static bool isAlphaNumeric(std::string_view text);
    /// The finite decimal number that the whole text spells, white space apart.
    static std::optional<double> toNumber(std::string_view text);

    /// The last part between slashes.
    static std::string getFilenameFromPath(std::string_view path);
    /// The *first* part between slashes.
    static std::string removeFilenameFromPath(std::string_view path);
    /// The *second* part between dots; empty without one.
    static std::string getExtensionFromFilename(std::string_view name);
    /// The first part between dots.
    static std::string getFileFromFilename(std::string_view name);

    template <class Range, class T>
    static bool tableContains(const Range& range, const T& value) {
        return std::find(std::begin(range), std::end(range), value) != std::end(range);
    }
    /// Searches the elements of a list, or the members of a map.
    template <class T>
    static bool tableContains(const Value& table, const T& value) {
        const Value wanted(value);
        return tableContains(table.list(), wanted) ||
               std::ranges::any_of(table.map(), [&](const auto& member) { return member.second == wanted; });
    }
    /// The position, counted from 1, of the first number that is nearest to the value.
    static std::optional<int> findNearestValue(std::span<const float> numbers, float value);
    static int countTable(const Value& table) { return static_cast<int>(table.size()); }
    template <class Range>
    static Range& reverseTable(Range& list) {
        std::ranges::reverse(list);
        return list;
    }
    template <class Range>
    Range& shuffleTable(Range& list) {
        for (std::size_t count = std::size(list); count > 1; --count)
            std::swap(list[count - 1], list[drawPosition(count)]);
        return list;
    }
    /// Numbers and numerals, largest first.
    static Value::List& sortTable(Value::List& list);

    /// A touch handler that makes the object follow the finger that began on it. Consumes every touch.
    bool dragObject(platform::DisplayObject& object, const platform::TouchEvent& event);

private:
    struct Drag {
        Handle<platform::DisplayObject> object;
        Point origin;
    };

    std::size_t drawPosition(std::size_t count);

    std::map<int, Drag> _dragsByTouch;
};

} // namespace brondel
