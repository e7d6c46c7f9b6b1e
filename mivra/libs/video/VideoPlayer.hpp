#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/audio/Mixer.hpp"

namespace platform {
class Group;
class Image;
class VideoDecoder;
} // namespace platform

namespace brondel {

/// Plays one Ogg Theora file in an image, with an optional separate sound track. Make it with
/// `engine.lifetimes.make<VideoPlayer>(engine)`; destroying it ends the video without calling back.
class VideoPlayer final : public platform::Object {
public:
    struct Info {
        bool paused = false;
        std::string format;
        bool hasAudio = false;
        bool hasVideo = false;
        bool isDecoding = false;
        double elapsed = 0;
        bool availableAudio = false;
        bool availableVideo = false;
    };

    explicit VideoPlayer(platform::Engine& engine);
    ~VideoPlayer() override;

    /// Opens the file and makes the image. A file that cannot be opened ends, unwatched, as soon as it is played.
    void scaffold(Point position, Size size, const platform::Path& file, std::optional<double> durationSeconds = {},
                  std::function<void(bool watchedToEnd)> onEnded = {});
    void render(platform::Group& group);
    Info info() const;
    /// Channel 0 is any that is free.
    void audioMixin(const platform::Path& file, int channel = 0);

    void play();
    void pause();
    void resume();
    /// A tenth of a second later the image goes and the callback is called.
    void stop();

private:
    void onDestroy() override;
    void enterFrame(const platform::FrameEvent& event);
    void setPlaying(bool isPlaying);
    void stopSoundTrack();

    platform::Engine& _engine;
    std::unique_ptr<platform::VideoDecoder> _decoder;
    Owned<platform::Image> _image;
    std::optional<double> _durationCap;
    std::function<void(bool)> _onEnded;
    platform::SoundHandle _soundTrack;
    int _wantedChannel = 0;
    int _activeChannel = 0;
    std::optional<double> _previousStep;
    Subscription _frames;
    bool _isPlaying = false;
    bool _wasWatchedToEnd = false;
};

} // namespace brondel
