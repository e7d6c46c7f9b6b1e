#pragma once

#include "mivra/libs/Member.hpp"

namespace brondel {

/// Font files by the roles that they play.
class Fonts : Member {
public:
    static constexpr const char* regularFile = "game/fonts/Lato-Regular.ttf";
    static constexpr const char* boldFile = "game/fonts/Lato-Bold.ttf";

    using Member::Member;

    void init() {}

    void registerFont(std::string_view name, std::string file);
    /// The file, or else the name itself. The console prefers a font registered as "<name>-switch".
    std::string get(std::string_view name) const;
    /// Registers the fonts that come with the engine under their own names, and its regular and bold font as
    /// "systemFont" and "systemFontBold".
    void registerNativeFonts();
    std::vector<std::string> list() const;

    std::string systemFont;
    std::string systemFontBold;

private:
    Named<std::string> _fonts;
};

} // namespace brondel
