#pragma once

#include "mivra/core/Manager.hpp"

namespace mivra {

/// The game's fonts by name.
class Fonts final : public Manager {
public:
    explicit Fonts(const Context& context);

    /// The font's file, or the dyslexia-friendly one's while the player has chosen that.
    std::string get(std::string_view name, bool ignoreAccessibility = false) const;
};

} // namespace mivra
