#pragma once

#include "mivra/camera/Camera.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"
#include "tests/support/HeadlessGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {

/// A game in a stage that is nothing but a blue wall, and that keeps a list of the events since it got there.
class Studio : public HeadlessGame {
public:
    static constexpr platform::Colour blue{0, 0, 1};

    explicit Studio(GameOptions options = {}) : HeadlessGame(furnish(std::move(options))) { enterStudio(); }

    void enterStudio() {
        enter("studio").getVisual().add<platform::Rect>(platform::Size{4000, 4000}).fillColour = blue;
        _events.clear();
        _listening = engine().events.on<mivra::Event>([this](const mivra::Event& event) { _events.push_back(event); });
    }

    mivra::Camera& camera() { return *mivra().camera; }
    std::optional<mivra::PhotoID> snap() { return camera().takePhoto({.hideFlash = true, .hideAnimation = true}); }

    std::vector<mivra::Event> heard(mivra::Event::Phase phase) const {
        std::vector<mivra::Event> events;
        std::ranges::copy_if(_events, std::back_inserter(events),
                             [&](const auto& event) { return event.phase == phase; });
        return events;
    }

    /// The picture as it looks over the whole window, on a ground of the given colour.
    platform::Bitmap view(const platform::Path& picture, platform::Colour ground = {}) {
        platform::Display& display = engine().display;
        const platform::Owned<platform::Group> viewer = display.add<platform::Group>();
        viewer->setPosition(display.contentCentre());
        viewer->add<platform::Rect>(display.contentSize()).fillColour = ground;
        viewer->add<platform::Image>(picture, display.contentSize());
        return display.screenshot();
    }

private:
    /// At half the size, which is quicker to draw.
    static GameOptions furnish(GameOptions options) {
        options.windowSize = {options.windowSize.width / 2, options.windowSize.height / 2};
        options.files.emplace("game/stages/studio/stage.cfg", "{}");
        options.settings.emplace("tutorialEnabled", false);
        options.settings.emplace("cameraPhotoQuality", 0.5);
        return options;
    }

    std::vector<mivra::Event> _events;
    platform::Subscription _listening;
};

inline Point centreOf(const platform::DisplayObject* object) {
    return object->contentBounds().centre();
}

} // namespace test
