#include "mivra/libs/fonts/Fonts.hpp"

#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/utilities/Utilities.hpp"

namespace brondel {

void Fonts::registerFont(std::string_view name, std::string file) {
    _fonts[std::string(name)] = std::move(file);
}

std::string Fonts::get(std::string_view name) const {
    const std::string* file = nullptr;
    if (Brondel.Device.isNintendoSwitch() && name.find("switch") == std::string_view::npos)
        file = lookUp(_fonts, std::string(name) + "-switch");
    if (!file)
        file = lookUp(_fonts, name);
    return file ? *file : std::string(name);
}

void Fonts::registerNativeFonts() {
    for (const std::string& file : Brondel.Utilities.listFileNames("game/fonts"))
        registerFont(Utilities::getFileFromFilename(Utilities::getFilenameFromPath(file)), file);
    systemFont = regularFile;
    systemFontBold = boldFile;
    registerFont("systemFont", systemFont);
    registerFont("systemFontBold", systemFontBold);
}

std::vector<std::string> Fonts::list() const {
    return namesOf(_fonts);
}

} // namespace brondel
