#include "platform/audio/Voice.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// Four of these ride out a stall of about a second.
constexpr int framesPerPiece = 12'000;
/// Three minutes of 48 kHz stereo, 35 MB. The ambiences and tracks that loop are well within it, and a voice holds its
/// copy only while it plays, so even a few looping at once stay within a modest share of memory. Anything longer is
/// rarely looped and streams every run.
constexpr std::size_t mostKeptSamples = std::size_t(3 * 60) * 48'000 * 2;

} // namespace

std::unique_ptr<Speaker> Speaker::open(Mixer::Output output) {
    constexpr ALCint captureFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        Mixer::captureRate,
                                        0};
    // No limiter: it weighs every sample, which costs the mixer most of its time. Music and ambience together peak
    // below half of full scale, so only the loudest effects, landing on a peak of both, could clip.
    constexpr ALCint deviceFormat[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};

    if (output == Mixer::Output::Silent)
        return nullptr;
    const bool isCapture = output == Mixer::Output::Capture;
    ALCdevice* device = isCapture ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, isCapture ? captureFormat : deviceFormat);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<Speaker>(device, context);
}

Speaker::~Speaker() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void Speaker::setVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

std::vector<float> Speaker::capture(int frames) {
    std::vector<float> samples(std::size_t(frames) * 2);
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
}

Voice::Voice(SoundHandle sound, int loops, float volume, float pitch) : _sound(std::move(sound)), _loopsLeft(loops) {
    if (_sound->samples.empty()) {
        _stream.emplace(_sound->fullPath);
        const auto length = std::size_t(_stream->frames() * _stream->channels());
        _isKeeping = loops != 0 && length <= mostKeptSamples;
        if (_isKeeping)
            _kept.reserve(length);
    }
    alGenSources(1, &_source);
    alGenBuffers(ALsizei(_buffers.size()), _buffers.data());
    setVolume(volume);
    setPitch(pitch);
    for (const unsigned buffer : _buffers)
        enqueue(buffer);
    alSourcePlay(_source);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(ALsizei(_buffers.size()), _buffers.data());
}

void Voice::setVolume(float volume) {
    alSourcef(_source, AL_GAIN, volume);
}

void Voice::setPitch(float pitch) {
    alSourcef(_source, AL_PITCH, pitch);
}

void Voice::setPaused(bool isPaused) {
    _mayHaveHalted |= _isPaused && !isPaused;
    _isPaused = isPaused;
    if (isPaused)
        alSourcePause(_source);
}

void Voice::feed() {
    const auto query = [this](ALenum property) {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    };

    // Most frames nothing has played out. A source stops only when it has played all it holds, so until a piece has
    // played it is still sounding, unless a resume has yet to start it again.
    if (!std::exchange(_mayHaveHalted, false) && query(AL_BUFFERS_PROCESSED) == 0)
        return;
    // Read first: a source that runs dry while it is being fed would otherwise play its old pieces again.
    const bool wasSounding = query(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        enqueue(buffer);
    }
    if (!wasSounding && !_isPaused && query(AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(_source);
}

void Voice::enqueue(unsigned buffer) {
    const std::vector<std::int16_t> piece = nextPiece();
    if (piece.empty())
        return;
    alBufferData(buffer, _sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, piece.data(),
                 ALsizei(piece.size() * sizeof(piece[0])), _sound->rate);
    alSourceQueueBuffers(_source, 1, &buffer);
}

std::vector<std::int16_t> Voice::nextPiece() {
    std::vector<std::int16_t> piece = readPiece();
    if (!piece.empty())
        return piece;
    if (_loopsLeft == 0) {
        // The voice outlives its sound on its channel, but nothing of it is played again.
        std::vector<std::int16_t>().swap(_kept);
        return piece;
    }

    if (_loopsLeft > 0)
        --_loopsLeft;
    _position = 0;
    if (std::exchange(_isKeeping, false))
        _stream.reset();
    else if (_stream)
        _stream->rewind();
    return readPiece();
}

std::vector<std::int16_t> Voice::readPiece() {
    if (_stream) {
        std::vector<std::int16_t> piece = _stream->read(framesPerPiece);
        if (_isKeeping)
            keep(piece);
        return piece;
    }
    const std::vector<std::int16_t>& samples = _sound->samples.empty() ? _kept : _sound->samples;
    // Past the end also once the kept run has been let go.
    const auto begin = samples.begin() + std::ptrdiff_t(std::min(_position, samples.size()));
    _position = std::min(_position + std::size_t(framesPerPiece * _sound->channels), samples.size());
    return {begin, samples.begin() + std::ptrdiff_t(_position)};
}

void Voice::keep(const std::vector<std::int16_t>& piece) {
    // A damaged header may have promised less than the file holds.
    if (_kept.size() + piece.size() > mostKeptSamples) {
        _isKeeping = false;
        std::vector<std::int16_t>().swap(_kept);
        return;
    }
    _kept.insert(_kept.end(), piece.begin(), piece.end());
}

} // namespace platform
