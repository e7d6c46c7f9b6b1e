#pragma once

#include "mivra/libs/ovrisk/puzzles/Grid.hpp"

namespace ovrisk {

/// Bars that start at random, and flip between lying and standing when a touch ends on them.
class Shape final : public Grid {
public:
    struct Config {
        static std::optional<Config> from(const platform::Value& entry);

        Layout layout;
        std::vector<int> requiredAngles;
    };

    Shape(platform::Display& display, const Setup& setup, Config config);

private:
    void onTouchMoved(Point point) override;
    void onTouchEnded(Point point) override;
    void onDestroy() override;
    void setAngle(int number, int angle);

    std::vector<int> _requiredAngles;
    std::vector<int> _angles;
    std::vector<Handle<platform::Group>> _bars;
    /// The cells that have sounded since they last flipped.
    std::vector<bool> _isSelected;
    Owned<platform::Task> _failTimer;
};

} // namespace ovrisk
