/*
 * Joins the language library to the display and the terminal. The constructor initialises the
 * library before it installs the display's text and picture filters, and the terminal commands
 * follow in postInit().
 */
#include "mivra/managers/Language.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/language/Language.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/display/Display.hpp"

namespace mivra {

Language::Language(const Context& context) : Manager(context) {
    Brondel.Language.init(brondel::LanguageOptions::from(readConfig("language")));
    engine.display.textFilter = [this](std::string_view text) { return localisedText(text); };
    engine.display.imageFilter = [this](const platform::Path& path) { return localisedImage(path); };
}

Language::~Language() {
    // Both filters capture `this`, so they must not stay behind when the manager goes.
    engine.display.textFilter = {};
    engine.display.imageFilter = {};
}

void Language::postInit() {
    Brondel.Terminal.registerCommand(
        "setLanguage", [this](const Value& arguments) { set(arguments.at(0).text()); }, "Sets the current language.");
    Brondel.Terminal.registerCommand(
        "getLanguage", [this](const Value&) { Brondel.Terminal.print(get()); }, "Gets the current language.");
}

std::string Language::translate(std::string_view text, std::string_view code,
                                const std::vector<std::string>& values) const {
    return Brondel.Language.get(text, code, Value::List(values.begin(), values.end()));
}

void Language::set(std::string_view code) {
    Brondel.Terminal.print(Brondel.Language.change(code) ? "Language set:" : "Language not supported:", code);
}

std::string Language::get() const {
    return Brondel.Language.current();
}

platform::Path Language::localisedImage(const platform::Path& path) const {
    const std::string& code = Brondel.Language.current();
    if (code.empty())
        return path;
    platform::Path variant = path;
    // Without a slash rfind() gives npos, and adding 1 wraps it to 0, so the code lands in front
    // of the file name either way: "sign.png" becomes "de_sign.png" and "ui/sign.png" becomes
    // "ui/de_sign.png".
    variant.name.insert(variant.name.rfind('/') + 1, code + "_");
    if (!engine.display.findImage(variant))
        return path;
    // The "@4x" is taken out only after the search, which needs the name as it stands. A path
    // without a variant goes back unchanged.
    variant.name = brondel::Utilities::replaceSpecialCharactersInString(variant.name, "@4x", "");
    return variant;
}

} // namespace mivra
