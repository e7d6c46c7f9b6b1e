#pragma once

#include "game/stages/stage3/alley/Alley.hpp"

namespace game::alley {

/// A close-up with a keyhole for the blue key box: the box itself, and the hatch of the sign cabinet beside it.
class KeyBoxLock : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    void unlockKeyBox();
};

} // namespace game::alley
