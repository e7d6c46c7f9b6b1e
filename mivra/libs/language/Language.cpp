/*
 * Translates texts through one table per language, keyed by the MD5 of the source text, and falls
 * back to the source text where a table has no entry. Setting up stores the options, loads the
 * initial language and, on a simulator, can rebuild the translation files. A rebuild collects the
 * marked texts from the program's own files, carries existing translations over by key and writes
 * the tables out again. The options must be set first, since they decide which codes are supported
 * and where the files lie.
 */
#include "mivra/libs/language/Language.hpp"

#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/language/MarkedTexts.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/Codec.hpp"
#include "platform/base/Log.hpp"
#include "platform/files/Files.hpp"

namespace brondel {
namespace {

using Format = LanguageOptions::Format;
using Table = Named<std::string>;

constexpr std::string_view placeholder = "<>";

// Looked for anywhere in a path, not just at its end, so "notes.json.bak" is scanned as well.
constexpr std::string_view scannedKinds[] = {".cpp", ".hpp", ".json", ".config", ".cfg", ".prop"};
// These win over the kinds above and over the includes in the options. Being matched anywhere too,
// ".git" also covers ".gitignore".
constexpr std::string_view neverScanned[] = {".git",
                                             ".DS_Store",
                                             ".NimbalLiveBuild",
                                             "README.md",
                                             "LICENSE",
                                             ".png",
                                             ".jpg",
                                             ".jpeg",
                                             ".gif",
                                             ".webp",
                                             ".psd",
                                             ".svg",
                                             ".tiff",
                                             ".ico",
                                             ".icns",
                                             ".wav",
                                             ".ogg",
                                             ".mp3",
                                             ".opus",
                                             ".mp4",
                                             ".mpeg",
                                             ".ttf",
                                             ".otf",
                                             ".nib",
                                             ".storyboard",
                                             ".plist",
                                             ".xml",
                                             ".nmeta",
                                             ".src",
                                             ".brondelLanguage",
                                             ".brondelData",
                                             "CMakePresets.json",
                                             "mivra/libs/language/",
                                             "mivra/libs/random/"};
/// Where the resources are a checkout, these folders at its top hold nothing that a player reads.
constexpr std::string_view foldersBesideTheGame[] = {".git", "art", "bench", "build", "platform", "tests", "tools"};

std::string withoutMarkers(std::string text) {
    std::erase(text, textMarker);
    return text;
}

// An empty piece is found in every path, so an empty text among the excludes would leave nothing
// to scan.
template <class Pieces>
bool holdsAny(std::string_view path, const Pieces& pieces) {
    return std::ranges::any_of(pieces, [path](std::string_view piece) { return path.find(piece) != path.npos; });
}

// Gives nothing only for JSON that is not a table. Unusable CSV lines are skipped one by one, so
// CSV always yields a table, if perhaps an empty one.
std::optional<Table> decodeTable(std::string_view content, Format format) {
    Table table;
    if (format == Format::Csv) {
        for (const std::string& line : Utilities::splitString(content, "\r\n")) {
            if (std::vector<std::string> fields = Utilities::splitString(line); fields.size() == 2) {
                // The key stands second on a line and carries the comma that encodeTable puts at
                // the line's end.
                std::erase(fields[1], ',');
                table[fields[1]] = fields[0];
            }
        }
        return table;
    }

    const Value entries = Value::parse(content);
    if (!entries.isMap() && entries != Value::Map())
        return std::nullopt;
    // Entries whose value is not text are dropped, and get then falls back to the source text for
    // them.
    for (const auto& [key, text] : entries.map())
        if (text.isText())
            table[key] = text.text();
    return table;
}

/// One entry to a line, for the translators' sake.
std::string encodeTable(const Table& table, Format format) {
    std::string lines;
    // In JSON each entry opens its own line and the comma goes before all but the first, so none
    // trails. In CSV a text with a colon or a line break is left out, because its line could not
    // be split back into text and key.
    for (const auto& [key, text] : table) {
        if (format == Format::Json)
            lines += fmt::format("{}\n    {}: {}", lines.empty() ? "" : ",", Value(key).toJson(), Value(text).toJson());
        else if (text.find_first_of(":\n") == std::string::npos)
            lines += fmt::format("{}:{},\n", text, key);
    }
    return format == Format::Json ? '{' + lines + "\n}\n" : lines;
}

} // namespace

// Any format other than "csv" means JSON. The base folder for builds is not read from the
// configuration and keeps its default.
LanguageOptions LanguageOptions::from(const Value& config) {
    return {.supported = config["supported"].texts(),
            .defaultCode = config["default"].text(),
            .initial = config["initial"].text(),
            .format = config["format"] == "csv" ? Format::Csv : Format::Json,
            .directory = config["directory"].text(),
            .rebuild = config["rebuild"].boolean(),
            .excludes = config["excludes"].texts(),
            .includes = config["includes"].texts()};
}

void Language::init(LanguageOptions options) {
    _options = std::move(options);
    // Tables from an earlier call would otherwise count as loaded and keep loadLanguage from
    // reading the files that the new options name.
    _languages.clear();
    _current.clear();
    // This has to be settled before change below, which falls back to the default code, and before
    // build, which gives that language the source texts.
    if (_options.defaultCode.empty() && !_options.supported.empty())
        _options.defaultCode = _options.supported.front();

    const platform::Path folder(_options.directory, _options.buildBaseDir);
    if (!_options.directory.empty() && !Brondel.Device.isReal() && !engine.files.isDirectory(folder))
        engine.files.createDirectory(folder);
    change(_options.initial.empty() ? _options.defaultCode : _options.initial);
    if (_options.rebuild && Brondel.Device.isSimulator())
        build();
}

std::string Language::get(std::string_view text, std::string_view code, const Value::List& arguments) const {
    // An empty code means the current language. Without a table for the code, the text comes back
    // just as it was passed.
    const Table* table = lookUp(_languages, code.empty() ? _current : code);
    if (!table)
        return std::string(text);

    // The markers go before hashing, so a text finds the same key with or without them. Changing a
    // single letter of a source text gives a new key, under which the old translation is not
    // found.
    std::string result = withoutMarkers(std::string(text));
    if (const std::string* translation = lookUp(*table, platform::md5(result)))
        result = *translation;

    // The search goes on behind each filling, so a "<>" inside an argument is not filled by the
    // next one. With 3 and 10, "<> of <>" becomes "3 of 10". An absent argument leaves its
    // placeholder standing and passes on to the next, and surplus arguments are ignored.
    std::size_t at = 0;
    for (const Value& argument : arguments) {
        at = result.find(placeholder, at);
        if (at == std::string::npos)
            break;
        const std::string filling = argument.isAbsent() ? std::string(placeholder) : argument.toString();
        result.replace(at, placeholder.size(), filling);
        at += filling.size();
    }
    return withoutMarkers(std::move(result));
}

// An unsupported code leaves the current language alone. For a supported one the result is true
// even if its file could not be loaded, in which case get returns the source texts.
bool Language::change(std::string_view code) {
    if (!isSupported(code))
        return false;
    _current = code;
    loadLanguage(code);
    return true;
}

// Lists the languages that have a table in memory, which may be fewer than the supported ones.
std::vector<std::string> Language::list() const {
    return namesOf(_languages);
}

bool Language::isSupported(std::string_view code) const {
    return Utilities::tableContains(_options.supported, code);
}

// True means that a file was read just now, not that it held a table. After a true result,
// isLanguageLoaded tells the two apart, and build relies on this to spot damaged files. False also
// comes back for a language that is loaded already.
bool Language::loadLanguage(std::string_view code) {
    if (isLanguageLoaded(code) || !isSupported(code))
        return false;
    const std::optional<std::string> content = Brondel.Utilities.readInFile(fileNameOf(code));
    if (!content)
        return false;
    if (std::optional<Table> table = decodeTable(*content, _options.format))
        _languages.emplace(code, std::move(*table));
    else
        engine.log.warning("'{}' is not a translation table.", fileNameOf(code));
    return true;
}

void Language::build() {
    const Table sources = collectSourceTexts();
    // Names the files that could not be decoded yet are not empty. They are neither deleted nor
    // rewritten below. This loop must also run before the deletion, because it brings into memory
    // the translations that the new files are written from.
    std::vector<std::string> kept;
    for (const std::string& code : _options.supported)
        // A file with a slip in it still holds a translator's work.
        if (loadLanguage(code) && !isLanguageLoaded(code) && Brondel.Utilities.readInFile(fileNameOf(code)) != "")
            kept.push_back(fileNameOf(code));
    // The files of languages that are no longer supported go; notes that lie beside them stay.
    if (!_options.directory.empty())
        for (const std::string& file : Brondel.Utilities.listFileNames(_options.directory, _options.buildBaseDir))
            if (file.ends_with(".brondelLanguage") && !Utilities::tableContains(kept, file))
                Brondel.Utilities.deleteFile(file, _options.buildBaseDir);

    for (const std::string& code : _options.supported) {
        if (Utilities::tableContains(kept, fileNameOf(code)))
            continue;

        // Starting from the source texts drops entries whose text is gone and gives new ones their
        // source text until someone translates them. If "Play" has a translation and "Quit" is
        // new, the first keeps it and the second reads "Quit". The default language takes the
        // source text for every key.
        Table rebuilt = sources;
        // Makes an empty table for a supported language that has no file yet, so that it gets one
        // too.
        Table& table = _languages[code];
        for (auto& [key, text] : rebuilt)
            if (const std::string* translation = lookUp(table, key); translation && code != _options.defaultCode)
                text = *translation;
        table = std::move(rebuilt);
        Brondel.Utilities.writeOutFile(encodeTable(table, _options.format), fileNameOf(code), _options.buildBaseDir);
    }
}

std::string Language::fileNameOf(std::string_view code) const {
    // With the directory "texts", the code "de" gives "texts/de.brondelLanguage". Without a
    // directory the slash goes as well, which keeps the path relative.
    return fmt::format("{}{}{}.brondelLanguage", _options.directory, _options.directory.empty() ? "" : "/", code);
}

bool Language::fileIsSafe(const std::string& path) const {
    // An include can add a kind of file that is not scanned otherwise, but it cannot bring back a
    // path that an exclude or the fixed list rules out.
    return !holdsAny(path, neverScanned) && !holdsAny(path, _options.excludes) &&
           (holdsAny(path, scannedKinds) || holdsAny(path, _options.includes));
}

Table Language::collectSourceTexts() const {
    // Keyed by hash, a text that occurs in several files takes up one entry.
    Table texts;
    const auto scan = [&](const std::string& file) {
        if (fileIsSafe(file))
            for (const std::string& text : findMarkedTexts(Brondel.Utilities.readInFile(file).value_or("")))
                texts[platform::md5(text)] = text;
    };
    // The top level is listed by itself so that whole folders can be passed over before their
    // contents are listed.
    for (const platform::Files::Entry& entry : engine.files.list("")) {
        if (!entry.isDirectory)
            scan(entry.name);
        else if (!Utilities::tableContains(foldersBesideTheGame, entry.name))
            std::ranges::for_each(Brondel.Utilities.listFileNames(entry.name), scan);
    }
    return texts;
}

} // namespace brondel
