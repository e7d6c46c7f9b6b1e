/*
 * Creates text from label parameters and colours labels for the current mode. Button shares
 * addText for its caption, which is why the function leaves the colour to its caller.
 */
#include "mivra/frontend/elements/Label.hpp"

#include "mivra/ui/Overlays.hpp"

namespace mivra::menu {

platform::Text& addText(platform::Group& parent, const LabelParams& params) {
    return parent.add<platform::Text>(platform::TextOptions{.text = params.text,
                                                            .font = params.font.file,
                                                            .fontSize = params.font.size,
                                                            .width = params.width,
                                                            .height = params.height,
                                                            .align = params.align});
}

Label::Label(platform::Display& display, Screen& screen, const Params& params)
    : Element(display, screen, Kind::Label),
      _text(addText(*this, params)),
      _colour(params.colour.value_or(style().getColours().text)) {
    refreshModeFilter();
}

void Label::refreshModeFilter() {
    // Starts from the stored, unfiltered colour rather than the one on show, so repeated refreshes
    // do not add up.
    _text.fillColour = ui::inColourMode(*this, _colour);
}

} // namespace mivra::menu
