#pragma once

#include "mivra/Context.hpp"

namespace mivra::menu {

/// A picture of this size fills a window of any shape.
inline constexpr Size fullPictureSize{700, 360};

/// What "frontend.cfg" says of one font role, for this platform.
struct FontRecord {
    std::string name;
    float size = 0;
    Point offset = {};
    std::optional<Colour> fillColour = {};
};

/// A font file at a size.
struct Font {
    std::string file = {};
    float size = 12;

    Font operator*(float factor) const { return {file, size * factor}; }
};

struct Colours {
    /// Whatever is highlighted.
    Colour primary;
    Colour text;
    /// The fill and the outline of a popup.
    Colour panel;
    Colour edge;
    /// The border of a highlighted save slot.
    Colour slot;
};

/// The look of the menus, from "frontend.cfg".
class Style : Context {
public:
    Style(const Context& context, Value config);

    FontRecord getFont(std::string_view role) const;
    bool hasFont(std::string_view role) const { return bool(_config["fonts"][role]); }
    /// The font to draw a role in. The dyslexia-friendly font is a wide one, so it is scaled down by a factor.
    Font font(std::string_view role, float dyslexicFactor = 0.75f) const;
    bool isDyslexic() const;
    std::string getPrimaryFont() const { return _config["primaryFont"].text("systemFont"); }
    float getPrimaryFontSize() const { return _config["primaryFontSize"].real(30); }

    /// As configured.
    const Colours& getColours() const { return _colours; }
    /// The colour of a control in the current colour mode.
    Colour ink(bool isHighlighted = false) const;

    const Value& getTitleImage() const { return _config["titleImage"]; }
    /// From one button of the main menu to the next, in button heights.
    float getButtonGap() const { return _config["buttonGap"].real(1.6f); }
    float getButtonOffset() const { return _config["buttonOffset"].real(); }
    bool placeSocialButtonsAtBottom() const { return _config["placeSocialButtonsAtBottom"].boolean(); }
    /// The address behind a social button; empty where there is none.
    std::string getLink(std::string_view id) const { return _config["links"][id].text(); }
    bool closeMainMenuOnPress() const { return _config["closeMainMenuOnPress"].boolean(); }
    bool blurCurrentStage() const { return _config["blurCurrentStage"].boolean(); }

    std::optional<std::string> backdropStage() const { return _config["stage"].optionalText(); }
    std::optional<std::string> backdropImage() const { return _config["image"].optionalText(); }
    std::optional<Colour> backdropColour() const;

private:
    const Value& forThisPlatform(const Value& value) const;

    Value _config;
    Colours _colours;
};

} // namespace mivra::menu
