/*
 * Plays a video as an image on the display, with an optional sound track on a mixer channel.
 * `scaffold` opens the decoder and `audioMixin` loads the track; both belong before `play`, which
 * starts the sound and subscribes to frames. From then on `enterFrame` advances the decoder until
 * the video or its time limit ends, and `stop` then releases everything after a short delay and
 * reports to the owner.
 */
#include "mivra/libs/video/VideoPlayer.hpp"

#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Scheduler.hpp"
#include "platform/video/Video.hpp"

namespace brondel {
namespace {

constexpr double releaseDelay = 100;

/// The mixer's own choice would find none, since `Brondel.Audio` reserves them all; it fills them from the bottom.
int highestFreeChannel(const platform::Mixer& mixer) {
    // Counts down from the top and ends at 0 if every channel is active; `play` then goes on
    // without the sound track.
    int channel = platform::Mixer::totalChannels;
    while (channel > 0 && mixer.isChannelActive(channel))
        --channel;
    return channel;
}

} // namespace

VideoPlayer::VideoPlayer(platform::Engine& engine) : _engine(engine) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::scaffold(Point position, Size size, const platform::Path& file, std::optional<double> durationSeconds,
                           std::function<void(bool)> onEnded) {
    _onEnded = std::move(onEnded);
    // Seconds become milliseconds, to be compared with the decoder's elapsed time: 2.5 gives 2500.
    _durationCap = durationSeconds ? std::optional(*durationSeconds * 1000) : std::nullopt;
    _decoder = platform::VideoDecoder::open(_engine, file);
    // The player stays usable without a decoder: after `play`, the first frame calls `stop`, so
    // `_onEnded` is still called.
    if (!_decoder)
        return;
    _image = _engine.display.add<platform::Image>(_decoder->texture(), size);
    _image->setPosition(position);
}

void VideoPlayer::render(platform::Group& group) {
    if (_image)
        group.insert(*_image);
}

VideoPlayer::Info VideoPlayer::info() const {
    if (!_decoder)
        return {};
    return {.paused = _decoder->isPaused,
            .format = "rgba",
            .hasAudio = _decoder->hasAudio(),
            .hasVideo = true,
            .isDecoding = _decoder->isDecoding(),
            .elapsed = _decoder->elapsed(),
            .availableAudio = false,
            .availableVideo = _decoder->isDecoding()};
}

void VideoPlayer::audioMixin(const platform::Path& file, int channel) {
    _soundTrack = _engine.mixer.loadStream(file);
    _wantedChannel = channel;
}

void VideoPlayer::play() {
    // A live frame subscription means that playback has begun, so a second `play` only resumes and
    // does not start the sound track again.
    if (_frames)
        return resume();
    // A wanted channel of 0 or less leaves the choice to the search.
    if (const int channel = _wantedChannel > 0 ? _wantedChannel : highestFreeChannel(_engine.mixer);
        _soundTrack && channel > 0) {
        // The mixer may call this after the player has gone, so it holds a handle that can be
        // tested, not `this`.
        const auto forgetChannel = [player = Handle<VideoPlayer>(*this)](bool) {
            if (player)
                player->_activeChannel = 0;
        };
        _activeChannel = _engine.mixer.play(_soundTrack, {.channel = channel, .onComplete = forgetChannel});
    }
    setPlaying(true);
    _frames = _engine.events.on(this, &VideoPlayer::enterFrame);
}

void VideoPlayer::pause() {
    // The flag is tested before `setPlaying` changes it, so a second `pause` does not reach the
    // mixer.
    if (_isPlaying && _activeChannel > 0)
        _engine.mixer.pause(_activeChannel);
    setPlaying(false);
}

void VideoPlayer::resume() {
    if (!_isPlaying && _activeChannel > 0)
        _engine.mixer.resume(_activeChannel);
    setPlaying(true);
}

void VideoPlayer::stop() {
    // Without the subscription no further frame can step the decoder or call `stop` again during
    // the delay.
    _frames.reset();
    stopSoundTrack();
    setPlaying(false);
    _engine.scheduler.performWithDelay(releaseDelay, [player = Handle<VideoPlayer>(*this)] {
        if (!player)
            return;
        // Decoder and image are gone before the callback runs, and nothing here touches the player
        // after it.
        player->_decoder.reset();
        player->_image.reset();
        if (player->_onEnded)
            player->_onEnded(player->_wasWatchedToEnd);
    });
}

void VideoPlayer::onDestroy() {
    // The same clearing as in `stop`, but at once and without calling `_onEnded`.
    _frames.reset();
    stopSoundTrack();
    _image.reset();
    _decoder.reset();
}

void VideoPlayer::enterFrame(const platform::FrameEvent&) {
    const double now = _engine.clock.now();
    // The time is taken even while paused, so a pause of 5000 ms does not reach the decoder as one
    // long step. The first frame has no earlier time and gives a step of 0.
    const double step = now - std::exchange(_previousStep, now).value_or(now);
    if (!_isPlaying)
        return;
    if (_decoder) {
        _decoder->step(step);
        // Stays false if `stop` is called from outside before the end, which is how `_onEnded`
        // learns the difference.
        _wasWatchedToEnd = !_decoder->isDecoding() || (_durationCap && _decoder->elapsed() >= *_durationCap);
    }
    if (!_decoder || _wasWatchedToEnd)
        stop();
}

void VideoPlayer::setPlaying(bool isPlaying) {
    _isPlaying = isPlaying;
    if (_decoder)
        _decoder->isPaused = !isPlaying;
}

void VideoPlayer::stopSoundTrack() {
    // The field is cleared before the mixer is called, so a channel is stopped only once.
    if (const int channel = std::exchange(_activeChannel, 0); channel > 0)
        _engine.mixer.stop(channel);
    _soundTrack.reset();
}

} // namespace brondel
