#pragma once

#include "platform/base/Signal.hpp"
#include "platform/display/Shapes.hpp"

namespace platform {

class Engine;

/// Decodes the picture of an Ogg Theora file into a bitmap, as fast as it is stepped.
class VideoDecoder {
public:
    /// Null, and logged, for a file that is missing or holds no Theora stream.
    static std::unique_ptr<VideoDecoder> open(Engine& engine, const Path& path);
    ~VideoDecoder();

    const std::shared_ptr<Bitmap>& texture() const;
    /// Moves on by a time, and refreshes the texture if that reaches a new frame.
    void step(double milliseconds);

    bool isPaused = false;
    /// False once the last frame has had its time.
    bool isDecoding() const;
    double elapsed() const;
    bool hasAudio() const;

private:
    struct Stream;
    explicit VideoDecoder(std::unique_ptr<Stream> stream);

    std::unique_ptr<Stream> _stream;
};

/// A rectangle that plays a video by itself: `group.add<Video>(engine, size)`.
class Video final : public Rect {
public:
    /// A file that cannot be played fails and then ends, so that nobody waits for it.
    enum class Phase { Ready, Failed, Ended };

    Video(Display& display, Engine& engine, Size size);

    /// The outcome is announced on the next frame.
    void load(const Path& path);
    void play() { _isPlaying = true; }
    void pause() { _isPlaying = false; }

    Signal<Phase> changed;

private:
    void onDestroy() override;
    void advance();

    Engine& _engine;
    std::unique_ptr<VideoDecoder> _decoder;
    Subscription _frames;
    double _lastFrame = 0;
    bool _isAnnounced = false;
    bool _isPlaying = false;
};

} // namespace platform
