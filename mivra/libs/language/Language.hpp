#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/files/Path.hpp"

namespace brondel {

struct LanguageOptions {
    enum class Format { Json, Csv };

    /// From "language.cfg".
    static LanguageOptions from(const Value& config);

    std::vector<std::string> supported = {};
    /// The language of the sources; the first supported one when empty.
    std::string defaultCode = {};
    /// The default when empty.
    std::string initial = {};
    Format format = Format::Json;
    /// The folder of the translation files among the resources.
    std::string directory = {};
    /// Whether the simulator rebuilds the translation files at start.
    bool rebuild = false;
    platform::Directory buildBaseDir = platform::Directory::Resource;
    /// Further pieces of a path that keep a file out of a rebuild, or bring it in.
    std::vector<std::string> excludes = {};
    std::vector<std::string> includes = {};
};

/// Translates marked texts, those written between bars, by tables keyed with the MD5 of the text.
class Language : Member {
public:
    using Member::Member;

    void init(LanguageOptions options);

    /// The translation, or else the text, without bars and with each "<>" filled by the next argument. The empty
    /// code is the current language. A language without a table gives the text back as it came.
    std::string get(std::string_view text, std::string_view code = {}, const Value::List& arguments = {}) const;

    /// Fills a printf-style pattern and removes the bars. Safe for any pattern: a conversion that is unknown, or
    /// has no argument left, stays as it is written.
    template <class... Args>
    static std::string format(std::string_view pattern, const Args&... args) {
        return formatAll(pattern, {Value(args)...});
    }

    /// False for a code that is not supported.
    bool change(std::string_view code);
    /// Empty when there is none.
    const std::string& current() const { return _current; }
    /// The codes whose tables are loaded.
    std::vector<std::string> list() const;
    bool isSupported(std::string_view code) const;
    bool isLanguageLoaded(std::string_view code) const { return _languages.contains(code); }
    /// Reads a supported language's file unless its table is loaded, and says whether a file was read.
    bool loadLanguage(std::string_view code);

    /// Rewrites the translation files for the marked texts of all sources and data, keeping what is translated.
    void build();

private:
    using Table = Named<std::string>;

    static std::string formatAll(std::string_view pattern, const Value::List& arguments);
    std::string fileNameOf(std::string_view code) const;
    bool fileIsSafe(const std::string& path) const;
    Table collectSourceTexts() const;

    LanguageOptions _options;
    Named<Table> _languages;
    std::string _current;
};

} // namespace brondel
