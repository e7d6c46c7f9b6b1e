#pragma once

#include "platform/audio/Decoder.hpp"
#include "platform/audio/Mixer.hpp"

#include <AL/alc.h>

#include <array>
#include <optional>

namespace platform {

class Sound {
public:
    std::string fullPath;
    double duration = 0;
    /// The whole sound; empty for a stream, and where nothing can be heard.
    std::vector<std::int16_t> samples;
    int channels = 1;
    int rate = 0;
};

/// The sound device, or a buffer in its place.
class Speaker {
public:
    /// Null where there is none to open.
    static std::unique_ptr<Speaker> open(Mixer::Output output);
    Speaker(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    Speaker(const Speaker&) = delete;
    ~Speaker();

    void setVolume(float volume);
    std::vector<float> capture(int frames);

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

/// One playing of one sound on the speaker. It feeds the sound in pieces, from memory or from its file.
///
/// A stream that is to play again keeps what its first run decoded and plays the later runs from memory.
class Voice {
public:
    Voice(SoundHandle sound, int loops, float volume, float pitch);
    Voice(const Voice&) = delete;
    ~Voice();

    void setVolume(float volume);
    void setPitch(float pitch);
    void setPaused(bool isPaused);
    /// Refills what has been played.
    void feed();

private:
    std::vector<std::int16_t> nextPiece();
    std::vector<std::int16_t> readPiece();
    void keep(const std::vector<std::int16_t>& piece);
    void enqueue(unsigned buffer);

    SoundHandle _sound;
    std::optional<Decoder> _stream;
    /// The stream's first run, while it is being decoded and as long as a later run may play it.
    std::vector<std::int16_t> _kept;
    bool _isKeeping = false;
    std::size_t _position = 0;
    int _loopsLeft;
    bool _isPaused = false;
    /// Set by a resume: the source stands still although none of its pieces has played.
    bool _mayHaveHalted = false;
    unsigned _source = 0;
    std::array<unsigned, 4> _buffers{};
};

} // namespace platform
