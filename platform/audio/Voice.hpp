#pragma once

#include "platform/audio/Decoder.hpp"
#include "platform/audio/Mixer.hpp"

#include <AL/alc.h>

#include <array>
#include <optional>

namespace platform {

using Samples = std::vector<std::int16_t>;

class Sound {
public:
    std::string fullPath;
    double duration = 0;
    /// The whole sound; empty for a stream, and where nothing can be heard.
    Samples samples;
    int channels = 1;
    int rate = 0;
    /// A stream as a voice decoded it whole, for as long as a voice holds it.
    std::weak_ptr<const Samples> decoded = {};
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

class WholeDecode;

/// One playing of one sound on the speaker. It feeds the sound in pieces, from memory or from its file.
///
/// A stream is also decoded whole, on a thread of its own. Once that is done, the voice plays on from memory where it
/// stands, and so does every later run and every voice that starts the sound again while this one holds it.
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
    Samples nextPiece();
    Samples readPiece();
    void takeWholeSound();
    void enqueue(unsigned buffer);

    SoundHandle _sound;
    std::optional<Decoder> _stream;
    std::unique_ptr<WholeDecode> _whole;
    std::shared_ptr<const Samples> _decoded;
    std::size_t _position = 0;
    int _loopsLeft;
    bool _isPaused = false;
    /// Set by a resume: the source stands still although none of its pieces has played.
    bool _mayHaveHalted = false;
    unsigned _source = 0;
    std::array<unsigned, 4> _buffers{};
};

} // namespace platform
