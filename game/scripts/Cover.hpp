#pragma once

#include "game/scripts/Script.hpp"

namespace game {

/// The size of a picture that fills any screen.
inline constexpr Size fullPicture{700, 360};

/// The definition of an unnamed prop that lies over the whole screen, unlit.
inline Value coverDefinition(std::string_view id, float grey, float z, Value::Map keys = {}) {
    const Value visual = Value::Map{{"type", "shape"},
                                    {"width", fullPicture.width},
                                    {"height", fullPicture.height},
                                    {"z", z},
                                    {"alpha", unlit},
                                    {"fillColour", Value::List{grey, grey, grey}}};
    keys.insert({{"id", id}, {"name", ""}, {"visual", visual}});
    return keys;
}

} // namespace game
