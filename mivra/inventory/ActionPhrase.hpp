#pragma once

#include "mivra/Context.hpp"
#include "mivra/libs/settings/Settings.hpp"

namespace platform {
class Group;
class Text;
} // namespace platform

namespace mivra {

class InventoryBar;
class Prop;

/// The line at the bottom of the screen that says what a press would do, and the cursor that goes with it.
class ActionPhrase final : private Context {
public:
    ActionPhrase(const Context& context, InventoryBar& bar, std::string font);

    /// Works the phrase out again. Text is translated and laid out only when it has changed.
    void update();
    void remove();
    void dropWaitingPhrase();
    /// Empty while no label shows.
    std::string text() const;

    Prop* primaryProp() const { return _primaryProp.get(); }
    void setPrimaryProp(Prop* prop);

private:
    /// A verb and the marked names that fill its template; without a verb, a name alone.
    struct Phrase {
        std::string verb;
        std::string subject;
        std::string object = {};

        bool operator==(const Phrase&) const = default;
    };

    std::optional<Phrase> choosePhrase() const;
    std::optional<Phrase> itemPhrase() const;
    std::optional<std::string> propName() const;
    std::string_view propVerb() const;
    bool isSuppressed() const;
    void request(const Phrase& phrase);
    void createLabel(Phrase phrase);
    void placeLabel();
    void updateCursor();

    /// The settings that the phrase reads in every frame.
    struct Keys {
        brondel::SettingKey isTrailerMode{"debugTrailerModeEnabled"};
        brondel::SettingKey isHidden{"inventoryHideActionPhrase"};
        brondel::SettingKey isCursorContextAware{"cursorContextAware"};
        brondel::SettingKey overscan{"displayOverscanCorrection"};
    };

    Keys _keys;
    InventoryBar& _bar;
    std::string _font;
    Handle<Prop> _primaryProp;
    std::optional<Phrase> _shown;
    std::optional<Phrase> _waiting;
    Owned<platform::Group> _label;
    Handle<platform::Text> _text;
};

} // namespace mivra
