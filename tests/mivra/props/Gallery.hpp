#pragma once

#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "tests/support/HeadlessGame.hpp"

#include <gmock/gmock.h>

namespace test {

/// The game, standing in one of the small stages that show what props can be.
class Gallery : public HeadlessGame {
public:
    explicit Gallery(const std::string& room, GameOptions options = {})
        : HeadlessGame(withGallery(std::move(options))) {
        enter("gallery-" + room);
    }

    Point at(Point fromCentre) { return engine().display.contentCentre() + fromCentre; }
    mivra::Prop& add(std::string_view definition) { return stage().createProp(platform::Value::parse(definition)); }
    void announce(mivra::Event::Type type, mivra::Event::Phase phase) {
        engine().events.dispatch(mivra::Event{type, phase});
    }

    /// The channels that are lit at a point: "r", "gb", "" and so on.
    std::string channelsAt(Point point) {
        const platform::Colour colour = pixel(point);
        return std::string(colour.r > 0.6f, 'r') + std::string(colour.g > 0.6f, 'g') +
               std::string(colour.b > 0.6f, 'b');
    }
    std::string channelsOf(const mivra::Prop& shown) { return channelsAt(shown.getPosition()); }

private:
    static GameOptions withGallery(GameOptions options) {
        options.fixtures.emplace_back("props");
        return options;
    }
};

} // namespace test
