/*
 * Steps a prop's visual through numbered image files. loadFrames reads the sequences, advance
 * decides from the game's frame count whether a step is due, and setFrame wraps the number, tells
 * the listener and shows the picture. They share the current sequence, frame and direction, which
 * a listener may change in the middle of setFrame.
 */
#include "mivra/props/FramePlayer.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/display/Shapes.hpp"

#include <cmath>
#include <fmt/core.h>

namespace mivra {

namespace {

/// An entry is the number of a picture, or {index, sound, speed}.
FramePlayer::Frame parseFrame(const Value& entry) {
    // A bare 4 means picture 4 without sound at speed 1; an entry without an index means picture
    // 1.
    return {entry.integer(entry["index"].integer(1)), entry["sound"].text(), entry["speed"].real(1)};
}

} // namespace

void FramePlayer::loadFrames(const Value& definition, platform::DisplayObject* picture) {
    std::string path = definition["path"].text();
    std::ranges::replace(path, '\\', '/');
    _folder = _prop.getStage().getPath() + "/" + brondel::Utilities::removeFilenameFromPath(path);
    _extension = brondel::Utilities::getExtensionFromFilename(path);
    _picture = picture;
    _frame = 1;
    _frameOffset = _style == Style::Full ? definition["frameOffset"].integer() : 0;
    _definedFrameTime = definition["time"].real(1);

    // A reload starts from nothing, but the name of the current sequence stays, so that sequence
    // begins again at frame 1.
    _sequences.clear();
    for (const auto& [name, entries] : definition["sequences"].map())
        std::ranges::transform(entries.list(), std::back_inserter(_sequences[name]), parseFrame);
    // Written last, so it replaces a defined sequence of the same name. Without a count it is
    // empty.
    Sequence& all = _sequences["all"] = {};
    for (int index = 1; index <= definition["count"].integer(); ++index)
        all.push_back({index});
}

const FramePlayer::Sequence& FramePlayer::getSequence(std::string_view name) const {
    // Static, because a reference to it is returned.
    static const Sequence none;
    const auto found = _sequences.find(name);
    return found == _sequences.end() ? none : found->second;
}

void FramePlayer::setSequence(std::string_view name, bool silent) {
    _currentSequence = name;
    setFrame(1, silent);
}

float FramePlayer::getFrameTime() const {
    return _frameTime.value_or(_definedFrameTime);
}

void FramePlayer::advance(std::int64_t frames) {
    const Sequence& sequence = getSequence(_currentSequence);
    if (_isPaused || _isStopped || sequence.empty())
        return;
    // The frame can lie outside the sequence, since setFrame returns before wrapping while there
    // is no picture. The test for an empty sequence must come first, or the clamp's bounds would
    // be 1 and 0.
    const float speed = sequence[std::clamp(_frame, 1, int(sequence.size())) - 1].speed;
    // A time of 3 and a speed of 2 step on game frames 6, 12 and 18, however long the picture has
    // been up.
    if (std::fmod(double(frames), getFrameTime() * speed) == 0)
        setFrame(_frame + _direction);
}

void FramePlayer::setFrame(int frame, bool silent) {
    _frame = frame;
    if (!silent && _style == Style::Full)
        report(AnimationEvent::Phase::FrameChange, frame);

    // The listener may have moved on to another frame or sequence, or have ended the stage.
    const int count = countFrames(_currentSequence);
    if (count == 0 || !_picture)
        return;
    if (_frame < 1 || _frame > count) {
        // Of four frames, 5 becomes 1 and 0 becomes 4, while the listener is told 5 or 0. Wrapping
        // comes first, so a frame set by the listener is not overwritten.
        _frame = _frame < 1 ? count : 1;
        report(AnimationEvent::Phase::Ended, frame);
    } else if (_prop.isVisible() || _style == Style::Plain) {
        // A hidden full player counts on without loading pictures or playing their sounds.
        showPicture(getSequence(_currentSequence)[_frame - 1]);
    }
}

void FramePlayer::report(AnimationEvent::Phase phase, int frame) {
    // A copy, because a listener may put another in its place.
    if (const Listener listener = _listener)
        listener({phase, _currentSequence, _prop, frame});
}

void FramePlayer::showPicture(const Frame& frame) {
    const Context& game = _prop.context();
    // With a frame offset of 10, index 3 loads picture 13.
    _picture->asShape()->setFill(
        platform::Path(fmt::format("{}/{}.{}", _folder, frame.index + _frameOffset, _extension)));
    if (!game.Brondel.Settings.get("graphicsUseSnapshots"))
        game.mivra.applyModeFilter(*_picture, true);
    if (const Value& shader = _prop.getParams()["visual"]["shader"]; shader && _style == Style::Full)
        game.mivra.applyShader(*_picture, shader);
    if (!frame.sound.empty())
        game.mivra.audio->play(frame.sound);
}

} // namespace mivra
