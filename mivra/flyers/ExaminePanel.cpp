/*
 * Draws the panel behind examined flyers and answers where it and its close button lie. Panel and
 * button are siblings in the parent group and share one visibility, which both hit tests read
 * first, so a hidden panel catches no pointer. The press flag is only stored here; `Flyers` sets
 * and clears it.
 */
#include "mivra/flyers/ExaminePanel.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra {

namespace {

constexpr float lift = 25;
constexpr float closeButtonSide = 32;
constexpr Colour highlightTint{1, 1, 0};

} // namespace

ExaminePanel::ExaminePanel(const Context& context, platform::Group& parent) : Context(context) {
    const float height = ui::panelShare * engine.display.safeBounds().height() - mivra.inventory->getIconsHeight();
    _panel = ui::addPanel(parent, {ui::panelWidth(context), height}, 0.75f);
    _panel->setPosition(engine.display.contentCentre() - Point{ui::androidStatusBarHeight(context), lift});
    _panel->toBack();

    _closeButton = parent.add<platform::Image>("mivra/assets/images/flyers/button-close.png",
                                               Size{closeButtonSide, closeButtonSide});
    // Positions are centres, so half a side inwards sets the button flush into the corner: with
    // xMax 400 and yMin 50 it sits at (384, 66).
    _closeButton->setPosition({getBounds().xMax - closeButtonSide / 2, getBounds().yMin + closeButtonSide / 2});
}

Bounds ExaminePanel::getBounds() const {
    return Bounds::around(_panel->position(), _panel->size());
}

bool ExaminePanel::contains(Point point) const {
    return isShown() && getBounds().contains(point);
}

bool ExaminePanel::isOverCloseButton(Point point) const {
    return isShown() && _closeButton->contentBounds().contains(point);
}

bool ExaminePanel::isShown() const {
    return _panel->isVisible;
}

void ExaminePanel::setShown(bool isShown) {
    _panel->isVisible = _closeButton->isVisible = isShown;
    _closeButton->toFront();
}

void ExaminePanel::highlightCloseButton(bool isHighlighted) {
    _closeButton->fillColour = isHighlighted ? highlightTint : Colour{};
}

} // namespace mivra
