/*
 * Passes text and font size straight through to the prop's visual, and keeps no copy.
 */
#include "mivra/props/Label.hpp"

#include "platform/display/Text.hpp"

namespace mivra::props {

namespace {

platform::Text& textOf(const Label& label) {
    // The cast is unchecked: the visual must exist and be a text.
    return static_cast<platform::Text&>(label.visual());
}

} // namespace

void Label::setText(std::string_view text) {
    textOf(*this).setText(text);
}

std::string Label::getText() const {
    return textOf(*this).text();
}

void Label::setSize(float fontSize) {
    textOf(*this).setFontSize(fontSize);
}

float Label::getSize() const {
    return textOf(*this).fontSize();
}

} // namespace mivra::props
