/*
 * Joins a prop to a frame player: initVisual loads the frames, and postBuild puts up the first
 * picture.
 */
#include "mivra/props/Animation.hpp"

namespace mivra::props {

Animation::Animation(Stage& stage, Value definition, std::string baseDir)
    : Prop(stage, std::move(definition), std::move(baseDir)), FramePlayer(*this, Style::Full) {
    setDirection(getParams()["visual"]["direction"].integer(1));
}

platform::DisplayObject* Animation::initVisual(Value& definition) {
    platform::DisplayObject* picture = Prop::initVisual(definition);
    loadFrames(definition, picture);
    return picture;
}

void Animation::postBuild() {
    // Silent, so that no listener hears of a frame change nobody asked for.
    setFrame(getFrame(), true);
    Prop::postBuild();
}

} // namespace mivra::props
