/*
 * Plays a video as the fill of a rectangle. Loading opens the decoder and subscribes to frames;
 * the first frame announces the outcome, later ones step the decoder while it is playing, and the
 * end drops the subscription.
 */
#include "platform/video/Video.hpp"

#include "platform/Engine.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/time/Clock.hpp"

namespace platform {

Video::Video(Display& display, Engine& engine, Size size) : Rect(display, size), _engine(engine) {
    fillColour = Colour::grey(0);
}

void Video::load(const Path& path) {
    _decoder = VideoDecoder::open(_engine, path);
    if (_decoder) {
        setFill(_decoder->texture());
        fillColour = {};
    }
    _isAnnounced = false;
    _lastFrame = _engine.clock.now();
    _frames = _engine.events.on<FrameEvent>([this](const FrameEvent&) { advance(); });
}

void Video::advance() {
    // The time is taken even while paused, so playing again does not leap ahead by the pause.
    const double now = _engine.clock.now();
    const double elapsed = now - std::exchange(_lastFrame, now);

    if (!std::exchange(_isAnnounced, true)) {
        changed(_decoder ? Phase::Ready : Phase::Failed);
    } else if (!_decoder || !_decoder->isDecoding()) {
        _frames.reset();
        changed(Phase::Ended);
    } else if (_isPlaying) {
        _decoder->step(elapsed);
    }
}

void Video::onDestroy() {
    _frames.reset();
    Rect::onDestroy();
}

} // namespace platform
