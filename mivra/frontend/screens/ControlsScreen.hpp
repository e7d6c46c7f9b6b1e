/*
 * Shows a picture of the controller on a Nintendo Switch, on top of the usual page furniture; on
 * other devices the page has no picture.
 */
#pragma once

#include "mivra/frontend/screens/Page.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra::menu {

/// The layout of the console's controller.
class ControlsScreen final : public Page {
public:
    ControlsScreen(platform::Display& display, const Context& context)
        : Page(display, context, "controls", "|Controls|") {}

private:
    void build() override {
        // The picture may be added before the base class builds, because Page::build sends its own
        // shade to the back and so does not cover it.
        if (Brondel.Device.isNintendoSwitch())
            add<platform::Image>(platform::Path("game/images/controls/switch.png"), fullPictureSize)
                .setPosition(engine.display.contentCentre());
        Page::build();
    }
};

} // namespace mivra::menu
