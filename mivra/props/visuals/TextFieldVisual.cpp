/*
 * Builds a text field out of its definition: a box, a label and a text input that starts with the
 * label's text. The constructor does all the styling, and onDestroy ends the input along with the
 * group.
 */
#include "mivra/props/visuals/TextFieldVisual.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/props/Definition.hpp"

namespace mivra {

namespace {

platform::TextOptions labelOptions(const Context& game, const Value& definition) {
    platform::TextOptions options = definition::textOptions(definition);
    // The definition's font is swapped for the one that the game's font manager returns, before
    // the label is made with it.
    options.font = game.mivra.fonts->get(options.font);
    return options;
}

} // namespace

TextFieldVisual::TextFieldVisual(platform::Display& display, const Context& game, const Value& definition)
    : Group(display),
      box(add<platform::Rect>(definition::size(definition).value_or(Size{}), definition["cornerRadius"].real())),
      label(add<platform::Text>(labelOptions(game, definition))),
      input(game.engine.lifetimes.make<platform::TextInput>()) {
    box.strokeColour = brondel::Colour::from(definition["strokeColour"]).value_or(Colour::grey(0));
    box.strokeWidth = definition["stokeWidth"].real();
    if (!definition["hasBackground"])
        box.fillColour.a = 0.01f;

    label.fillColour = brondel::Colour::from(definition["textColour"]).value_or(Colour{});
    label.setPosition({definition["textOffsetX"].real(), definition["textOffsetY"].real()});
    // This has to follow setPosition, which would overwrite the shift. A label 40 high moves up by
    // 10.
    if (game.Brondel.Settings.get("accessibilityOpenDyslexicFontEnabled"))
        label.y -= label.height() / 4;
    input.text = label.text();
}

void TextFieldVisual::onDestroy() {
    // The input comes from the engine's lifetimes and not from add, so it is destroyed here by
    // hand.
    input.destroy();
    Group::onDestroy();
}

} // namespace mivra
