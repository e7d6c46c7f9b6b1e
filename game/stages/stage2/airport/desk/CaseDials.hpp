#pragma once

#include "game/stages/stage2/airport/Airport.hpp"

namespace game::airport {

/// A stage that sees the six shape dials of the suitcase's lock, each as it was left. A dial that nobody has turned
/// stands wherever it happened to be when it was first seen.
template <class Base>
class SeesTheCaseDials : public Base {
public:
    using Base::Base;

protected:
    enum Face { Aeroplane = 1, Heart, Sun, Moon };
    static constexpr int faces = 4;

    void showDials(std::string_view id) {
        for (Prop* dial : this->props(id))
            dial->template as<States>().setState(_dials.start(dial->index(), this->random(1, faces)));
    }

    /// Set as Maren's note tells the story of the honeymoon.
    Dials _dials{*this, {stages::caseLock, "symbol{}"}, faces, {Heart, Aeroplane, Moon, Sun, Sun, Moon}};
};

} // namespace game::airport
