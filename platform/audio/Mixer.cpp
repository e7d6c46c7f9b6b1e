/*
 * Plays sounds on a fixed set of channels whose progress is reckoned by the clock, while a voice,
 * where there is a speaker, makes them heard. Playing fills in a channel; each update then moves
 * its fade, feeds its voice and counts down what is left. A sound that ends, by itself or by a
 * stop, puts its callback in a queue shared by the channels. The queue is run at the end of the
 * update, so callbacks and endings depend on update being called regularly.
 */
#include "platform/audio/Mixer.hpp"

#include "platform/audio/Voice.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace platform {
namespace {

// The countdown is multiplied by the pitch: at 0 a sound would never end, and below 0 its
// remaining time would grow.
constexpr float lowestPitch = 0.01f;

struct Fade {
    float from;
    float to;
    double start;
    double time;
    bool stops;
};

// The slot outlives the sounds played on it: its volume carries over, while play sets the rest
// anew.
struct Channel {
    float volume = 1;
    float pitch = 1;
    bool isActive = false;
    bool isPaused = false;
    /// Milliseconds of sound left to play at the time `countedAt`.
    double remaining = 0;
    double countedAt = 0;
    std::optional<Fade> fade;
    std::function<void(bool)> onComplete;
    /// Outlives a natural end, because the device is a little behind the clock.
    std::unique_ptr<Voice> voice;

    void setVolume(float level) {
        volume = std::clamp(level, 0.0f, 1.0f);
        if (voice)
            voice->setVolume(volume);
    }

    // The mark moves on even while paused, so that a pause is not charged later. At pitch 2, 100
    // ms of clock time takes 200 ms off. Endless loops hold infinity, which no subtraction
    // changes.
    void countDown(double now) {
        const double elapsed = now - std::exchange(countedAt, now);
        if (!isPaused)
            remaining -= elapsed * pitch;
    }

    void setPaused(bool paused, double now) {
        // Settles the time so far under the old state, before the flag changes.
        countDown(now);
        isPaused = paused && isActive;
        if (voice)
            voice->setPaused(isPaused);
    }
};

} // namespace

struct Mixer::State {
    const Clock& clock;
    const Files& files;
    EventBus& events;
    Log& log;
    // Declared before the channels and so destroyed after them, because their voices still need
    // its audio context when they go.
    std::unique_ptr<Speaker> speaker;
    std::array<Channel, totalChannels> channels = {};
    std::vector<std::function<void()>> completions = {};
    int reserved = 0;
    float masterVolume = 1;

    // A number out of range selects nothing, so operations on it do nothing and queries give false
    // or 0.
    std::span<Channel> select(int number) {
        if (number == 0)
            return channels;
        return number >= 1 && number <= totalChannels ? std::span(&channels[number - 1], 1) : std::span<Channel>();
    }

    // Without a speaker no samples are decoded, but the duration is still worked out for the
    // clock: 66150 frames at 44100 a second make 1500 ms.
    SoundHandle load(const Path& path, bool isWhole) {
        const std::string fullPath = files.fullPath(path).value_or("");
        Decoder decoder(fullPath);
        if (!decoder.isOpen()) {
            log.warning("The sound '{}' is missing or damaged.", path.name);
            return nullptr;
        }
        return std::make_shared<Sound>(Sound{
            .fullPath = fullPath,
            .duration = 1000.0 * double(decoder.frames()) / decoder.rate(),
            .samples = decoder.read(isWhole && speaker ? decoder.frames() : 0),
            .channels = decoder.channels(),
            .rate = decoder.rate(),
        });
    }

    // A stopped sound loses its voice at once; a completed one keeps it to play out its tail. The
    // callback is taken out of the channel, so ending an idle channel again does not repeat it.
    void end(Channel& channel, bool completed) {
        if (!completed)
            channel.voice.reset();
        channel.isActive = channel.isPaused = false;
        channel.fade.reset();
        if (auto onComplete = std::exchange(channel.onComplete, {}))
            completions.emplace_back([onComplete = std::move(onComplete), completed] { onComplete(completed); });
    }

    // Works on a copy, since the fade is reset before its last field is read. From 0.8 to 0.2 over
    // 1000 ms, 250 ms in gives 0.65. A time of 0 or less jumps straight to the target.
    void advanceFade(Channel& channel, double now) {
        const Fade fade = *channel.fade;
        const double progress = fade.time > 0 ? std::min((now - fade.start) / fade.time, 1.0) : 1;
        channel.setVolume(std::lerp(fade.from, fade.to, float(progress)));
        if (progress < 1 - 1e-6)
            return;
        channel.fade.reset();
        if (fade.stops)
            end(channel, false);
    }
};

Mixer::Mixer(Output output, const Clock& clock, const Files& files, EventBus& events, Log& log)
    : _state(new State{clock, files, events, log, Speaker::open(output)}) {
    if (!_state->speaker && output != Output::Silent)
        log.warning("No sound device could be opened; the game runs silent.");
}

Mixer::~Mixer() = default;

SoundHandle Mixer::loadSound(const Path& path) {
    return _state->load(path, true);
}

SoundHandle Mixer::loadStream(const Path& path) {
    return _state->load(path, false);
}

double Mixer::duration(const Sound& sound) {
    return sound.duration;
}

int Mixer::play(const SoundHandle& sound, PlayOptions options) {
    int number = options.channel;
    // The search ends by itself: channel 33 does not exist and so counts as inactive. The range
    // check below then turns it into 0, and the callback is dropped uncalled.
    if (number == 0)
        for (number = _state->reserved + 1; isChannelActive(number);)
            ++number;
    if (!sound || number < 1 || number > totalChannels || isChannelActive(number))
        return 0;

    Channel& channel = _state->channels[number - 1];
    channel.isActive = true;
    channel.pitch = std::max(options.pitch, lowestPitch);
    channel.countedAt = _state->clock.now();
    // Two further loops of a 1500 ms sound make 4500 ms, at pitch 1.
    channel.remaining =
        options.loops < 0 ? std::numeric_limits<double>::infinity() : sound->duration * (options.loops + 1.0);
    channel.onComplete = std::move(options.onComplete);
    channel.fade.reset();
    // The channel's volume becomes the target and drops to 0 in the same step, so the voice below
    // starts silent.
    if (options.fadeIn > 0)
        channel.fade = Fade{0, std::exchange(channel.volume, 0), channel.countedAt, options.fadeIn, false};
    // The voice that played here last goes once the new one has started, which may then play on from what it decoded.
    channel.voice =
        _state->speaker ? std::make_unique<Voice>(sound, options.loops, channel.volume, channel.pitch) : nullptr;
    return number;
}

void Mixer::stop(int number) {
    for (Channel& channel : _state->select(number))
        _state->end(channel, false);
}

void Mixer::pause(int number) {
    for (Channel& channel : _state->select(number))
        channel.setPaused(true, _state->clock.now());
}

void Mixer::resume(int number) {
    for (Channel& channel : _state->select(number))
        channel.setPaused(false, _state->clock.now());
}

// Replaces a fade-out under way, so the sound then plays on instead of stopping. Idle channels
// fade too, which sets the level for their next sound.
void Mixer::fade(int number, float volume, double time) {
    for (Channel& channel : _state->select(number))
        channel.fade = Fade{channel.volume, volume, _state->clock.now(), time, false};
}

void Mixer::fadeOut(int number, double time) {
    // An idle channel is passed over, or its kept volume would sink to 0 before its next sound.
    for (Channel& channel : _state->select(number))
        if (channel.isActive)
            channel.fade = Fade{channel.volume, 0, _state->clock.now(), time, true};
}

bool Mixer::isChannelActive(int number) const {
    return std::ranges::any_of(_state->select(number), &Channel::isActive);
}

bool Mixer::isChannelPaused(int number) const {
    return std::ranges::any_of(_state->select(number), &Channel::isPaused);
}

void Mixer::reserveChannels(int count) {
    _state->reserved = std::clamp(count, 0, totalChannels);
}

void Mixer::setVolume(int number, float volume) {
    for (Channel& channel : _state->select(number)) {
        // A sound on its way out is stopped here, so that it does not come back at the new volume.
        if (channel.fade && channel.fade->stops)
            _state->end(channel, false);
        channel.fade.reset();
        channel.setVolume(volume);
    }
}

float Mixer::volume(int number) const {
    const std::span<Channel> channels = _state->select(number);
    float average = 0;
    for (const Channel& channel : channels)
        average += channel.volume / float(channels.size());
    return average;
}

void Mixer::setPitch(int number, float pitch) {
    for (Channel& channel : _state->select(number)) {
        // The time already played must be counted at the old pitch first.
        channel.countDown(_state->clock.now());
        channel.pitch = std::max(pitch, lowestPitch);
        if (channel.voice)
            channel.voice->setPitch(channel.pitch);
    }
}

void Mixer::setMasterVolume(float volume) {
    // Kept here as well, so that it reads back the same without a speaker.
    _state->masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_state->speaker)
        _state->speaker->setVolume(_state->masterVolume);
}

float Mixer::masterVolume() const {
    return _state->masterVolume;
}

void Mixer::update() {
    const double now = _state->clock.now();
    for (Channel& channel : _state->channels) {
        // Comes before the check for activity because idle channels can fade, and because a
        // finished fade-out ends the channel, which must then be skipped.
        if (channel.fade)
            _state->advanceFade(channel, now);
        if (!channel.isActive)
            continue;
        if (channel.voice)
            channel.voice->feed();
        channel.countDown(now);
        // The small margin absorbs rounding, which could otherwise hold an ending back by a frame.
        if (channel.remaining <= 1e-3)
            _state->end(channel, true);
    }
    // The queue is emptied before the callbacks run, so they may play or stop sounds freely.
    // Whatever they end is reported in the next update.
    for (const auto& completion : std::exchange(_state->completions, {}))
        _state->events.guard(completion);
}

std::vector<float> Mixer::capture(int frames) {
    return _state->speaker ? _state->speaker->capture(frames) : std::vector<float>();
}

} // namespace platform
