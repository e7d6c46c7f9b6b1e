/*
 * Builds and tears down the layer behind the menu screens from what the style names. show rebuilds
 * the stage, picture and colour from nothing, and hide drops the stage but keeps the other parts,
 * unseen, until the next show. update has to run each frame, since it advances the stage and takes
 * its visual back into the group after a reload.
 */
#include "mivra/frontend/Backdrop.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Style.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra::menu {

Backdrop::Backdrop(const Context& context, const Style& style)
    : Context(context), _style(style), _visual(engine.display.add<platform::Group>()) {}

void Backdrop::show() {
    destroyStage();
    _visual->destroyChildren();
    _visual->isVisible = true;

    if (const auto name = _style.backdropStage())
        createStage(*name);
    if (const auto file = _style.backdropImage())
        addImage(*file);
    if (const auto colour = _style.backdropColour()) {
        // Twice the content size about its centre: for 1000 by 600 the fill is 2000 by 1200 and
        // reaches 500 and 300 past the edges.
        auto& fill = _visual->add<platform::Rect>(engine.display.contentSize() * 2);
        fill.setPosition(engine.display.contentCentre());
        fill.fillColour = ui::inColourMode(*this, *colour);
    }
}

void Backdrop::hide() {
    destroyStage();
    _visual->isVisible = false;
}

void Backdrop::update(float dt) {
    if (!_stage)
        return;
    _stage->update(dt);
    adoptStageVisual();
}

void Backdrop::toFront() {
    _visual->toFront();
}

void Backdrop::createStage(std::string_view name) {
    // Context is a private base, so the conversion works only inside this class and is done before
    // the object goes to make.
    const Context& context = *this;
    _stage = engine.lifetimes.make<Stage>(context, "game/stages/" + mivra.theatre->getStagePath(name));
    _stage->build();
    _stage->postBuild();
    adoptStageVisual();
}

/// A stage makes its visual on top of everything, and does so again whenever it reloads.
void Backdrop::adoptStageVisual() {
    // Index 0 keeps the stage first in the group, before the picture and the fill. The parent
    // check avoids inserting it again on every update.
    if (platform::DisplayObject* visual = _stage->getDisplayObject(); visual && visual->parent() != _visual.get())
        _visual->insert(0, *visual);
}

void Backdrop::addImage(const std::string& file) {
    auto& image = _visual->add<platform::Image>(platform::Path("game/images/" + file), fullPictureSize);
    image.setPosition(engine.display.contentCentre());
    // Grayscale wins when both modes are on.
    if (Brondel.Settings.get("graphicsGrayscaleModeEnabled"))
        image.effect = platform::Effect{"filter.grayscale"};
    else if (Brondel.Settings.get("graphicsSepiaModeEnabled"))
        image.effect = platform::Effect{"filter.sepia"};
}

} // namespace mivra::menu
