#pragma once

#include "mivra/libs/ovrisk/puzzles/Grid.hpp"

namespace ovrisk {

/// Buttons, numbered from 1, to be tapped in the right order or swiped through in one stroke.
class Keypad final : public Grid {
public:
    enum class Action { Swipe, Tap };

    struct Config {
        static std::optional<Config> from(const platform::Value& entry);

        Action action;
        Layout layout;
        std::vector<int> requiredSequence;
    };

    Keypad(platform::Display& display, const Setup& setup, Config config);

private:
    static Outline outlineFor(Action action) { return action == Action::Swipe ? Outline::Circle : Outline::Square; }

    void onTouchMoved(Point point) override;
    void onTouchEnded(Point) override;

    Config _config;
    std::vector<Handle<platform::Group>> _dots;
    std::vector<int> _entered;
};

} // namespace ovrisk
