// A translation file, in either of its formats: the first byte chooses.
#include "mivra/libs/language/Language.hpp"
#include "tests/fuzz/FuzzHost.hpp"

using platform::Path;
using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no format to choose, and size - 1 would wrap around.
    if (size == 0)
        return 0;
    const std::string_view bytes = fuzz::bytesOf(data + 1, size - 1);
    fuzz::Host& host = fuzz::Host::startWith(Path("fuzz/xx.brondelLanguage"), bytes);

    brondel::Language& language = host.Brondel.Language;
    using Format = brondel::LanguageOptions::Format;
    // An even first byte chooses JSON and an odd one CSV. The directory and the initial language
    // lead to the file written above.
    language.init({.supported = {"en", "xx"},
                   .initial = "xx",
                   .format = data[0] % 2 == 0 ? Format::Json : Format::Csv,
                   .directory = "fuzz"});
    for (const char* text : {"|Hello|", "|<> of <>|", "|%d%s%|", ""})
        language.get(text, {}, {1, "two", Value::List{}});
    // The input also serves as the pattern itself, with arguments of three types.
    brondel::Language::format(std::string(bytes), 1, "two", 3.5);
    return 0;
}
