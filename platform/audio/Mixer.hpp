#pragma once

#include "platform/files/Path.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Clock;
class EventBus;
class Files;
class Log;

/// A loaded sound. A channel keeps it alive while it plays.
class Sound;
using SoundHandle = std::shared_ptr<Sound>;

struct PlayOptions {
    /// 0 takes the first free channel that is not reserved.
    int channel = 0;
    /// Further runs after the first; -1 loops for ever.
    int loops = 0;
    float pitch = 1;
    double fadeIn = 0;
    /// Called on a later frame, with false for a sound that was stopped.
    std::function<void(bool completed)> onComplete = {};
};

/// Plays sounds on channels numbered from 1. Where an operation takes a channel, 0 means all of them.
///
/// A sound ends by the clock, so completions arrive on time with or without a sound device.
class Mixer {
public:
    static constexpr int totalChannels = 32;
    static constexpr int captureRate = 44100;

    enum class Output { Device, Capture, Silent };

    Mixer(Output output, const Clock& clock, const Files& files, EventBus& events, Log& log);
    ~Mixer();

    /// Decoded once, into memory. Null, and logged, for a file that is missing or damaged.
    SoundHandle loadSound(const Path& path);
    /// Decoded as it plays.
    SoundHandle loadStream(const Path& path);
    /// In milliseconds.
    static double duration(const Sound& sound);

    /// The channel that took the sound, or 0.
    int play(const SoundHandle& sound, PlayOptions options = {});
    void stop(int channel = 0);
    void pause(int channel = 0);
    void resume(int channel = 0);
    /// Moves the channel's volume over a time.
    void fade(int channel, float volume, double time);
    /// Fades to nothing and stops. The volume stays at 0 until it is set again.
    void fadeOut(int channel, double time);

    /// Playing or paused.
    bool isChannelActive(int channel) const;
    bool isChannelPaused(int channel) const;
    /// Keeps channels 1 to `count` out of the automatic choice.
    void reserveChannels(int count);

    /// A channel keeps its volume from one sound to the next. Setting it ends a fade.
    void setVolume(int channel, float volume);
    /// Of channel 0, the average.
    float volume(int channel) const;
    void setPitch(int channel, float pitch);
    void setMasterVolume(float volume);
    float masterVolume() const;

    void update();

    /// With `Output::Capture`: mixes the next frames of interleaved stereo.
    std::vector<float> capture(int frames);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace platform
