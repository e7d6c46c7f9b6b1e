/*
 * Draws a small outlined square at a vertex, with a caption of its coordinates on a dark backing,
 * all in one group that the widget owns.
 */
#include "mivra/props/Widget.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/managers/Fonts.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Text.hpp"

#include <fmt/core.h>

namespace mivra {

namespace {
constexpr float markSize = 5;
}

Widget::Widget(const Context& game, platform::Group& parent, Point vertex, int index, const platform::Shape& hotspot)
    : _visual(parent.add<platform::Group>()), _vertex(vertex), _verticeIndex(index) {
    _visual->setPosition(vertex);

    auto& body = _visual->add<platform::Rect>(Size{markSize, markSize});
    // Clear inside, so only the stroke shows.
    body.fillColour.a = 0;
    body.strokeWidth = 1;

    const Point inner{hotspot.width() - 2 * hotspot.strokeWidth, hotspot.height() - 2 * hotspot.strokeWidth};
    // Moves the origin from the hotspot's centre to the corner of its box inside the stroke. A
    // hotspot 100 by 50 with a stroke of 2 has an inner box of 96 by 46, so a vertex at its
    // position reads X:48.0 Y:23.0.
    const Point shown = vertex - hotspot.position() + inner / 2;
    auto& label = _visual->add<platform::Text>(
        platform::TextOptions{.text = fmt::format("[ X:{:.1f} Y:{:.1f} ]", shown.x, shown.y),
                              .font = game.mivra.fonts->get("debug"),
                              .fontSize = 5});
    label.y = markSize + label.height() / 2;

    // Sized from the finished label, so it has to be added after it; that puts it on top until
    // `toFront` lifts the label again.
    auto& back = _visual->add<platform::Rect>(Size{label.width() * 1.1f, label.height() * 1.5f});
    back.y = label.y;
    back.fillColour = Colour::grey(0, 0.75f);
    label.toFront();
}

} // namespace mivra
