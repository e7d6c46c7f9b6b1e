#pragma once

#include "mivra/libs/ovrisk/puzzles/Grid.hpp"

namespace ovrisk {

/// Tiles with line symbols, which turn by a quarter when pressed. Only waiting too long fails.
class Pattern final : public Grid {
public:
    struct Config {
        /// The entry lists its tiles column by column.
        static std::optional<Config> from(const platform::Value& entry);

        Layout layout;
        /// Both by cell.
        std::vector<std::string> symbols;
        std::vector<int> requiredAngles;
    };

    Pattern(platform::Display& display, const Setup& setup, Config config);

private:
    void drawSymbol(platform::Group& tile, std::string_view symbol);
    void onTouchBegan(Point point) override;
    void onTouchEnded(Point) override;
    void onTurned(int number);

    std::vector<int> _requiredAngles;
    std::vector<int> _angles;
    std::vector<Handle<platform::Task>> _turns;
};

} // namespace ovrisk
