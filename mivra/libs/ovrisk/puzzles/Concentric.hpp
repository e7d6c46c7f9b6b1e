#pragma once

#include "mivra/libs/ovrisk/Puzzle.hpp"

namespace ovrisk {

/// Nested rings, to be touched in the right order. Ring 1 is the innermost; each vanishes when it is touched.
class Concentric final : public Puzzle {
public:
    struct Config {
        static std::optional<Config> from(const platform::Value& entry);

        Outline shape;
        int rings;
        std::vector<int> requiredSequence;
    };

    Concentric(platform::Display& display, const Setup& setup, Config config);

private:
    bool isOnPiece(Point point) const override;
    void onTouchMoved(Point point) override;
    void onTouchEnded(Point point) override;
    float outerWidth(int ring) const;
    bool isWithin(int ring, Point point) const;
    void select(int ring);

    Config _config;
    std::vector<Handle<platform::Group>> _rings;
    std::vector<int> _selected;
};

} // namespace ovrisk
