/*
 * Lays one configured picture over the game and restores that state in every frame, because other
 * code may show the HUD, raise its own objects or move the stage in between. The frame
 * subscription is made last, when the offset and the picture that update uses are already there.
 */
#include "mivra/core/Overlay.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/system/Window.hpp"

namespace mivra {

Overlay::Overlay(const Context& context, const Value& config)
    : Context(context),
      _stageOffset{config["xOffset"].real(), config["yOffset"].real()},
      _image(engine.display.add<platform::Image>(config["path"].text(), engine.display.contentSize())),
      _frames(engine.events.on<platform::FrameEvent>([this](const auto&) { update(); })) {}

void Overlay::update() {
    engine.window.setMouseCursorVisible(false);
    // Between stages, or on one without a visual, there is nothing to shift.
    if (const Stage* stage = mivra.theatre->getCurrentStage(); stage && stage->hasVisual())
        stage->getVisual().setPosition(_stageOffset);
    mivra.hud->hide();
    _image->setSize(engine.display.contentSize());
    _image->setPosition(engine.display.contentCentre());
    _image->toFront();
}

} // namespace mivra
