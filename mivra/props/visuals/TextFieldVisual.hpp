#pragma once

#include "mivra/Context.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Text.hpp"
#include "platform/input/TextInput.hpp"

namespace mivra {

/// A box and a label in the game's own font, and the unseen input that takes the typing. They all end together.
class TextFieldVisual final : public platform::Group {
public:
    TextFieldVisual(platform::Display& display, const Context& game, const Value& definition);

    platform::Rect& box;
    platform::Text& label;
    platform::TextInput& input;

private:
    void onDestroy() override;
};

} // namespace mivra
