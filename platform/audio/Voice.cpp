#include "platform/audio/Voice.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <utility>

namespace platform {
namespace {

/// Four of these ride out a stall of about a second.
constexpr int framesPerPiece = 12'000;
/// Three minutes of 48 kHz stereo, 35 MB. The game's tracks and ambiences are well within it, and a copy lives only as
/// long as a voice on a channel holds it, so even a few at once stay within a modest share of memory. Anything longer
/// streams all the way.
constexpr std::size_t mostKeptSamples = std::size_t(3 * 60) * 48'000 * 2;

} // namespace

/// Decodes a whole sound on a thread of its own, a piece at a time, so that a voice need not decode it in every run.
/// It gives up where the file holds more than it may keep, and at once when it is dropped.
class WholeDecode {
public:
    explicit WholeDecode(const std::string& fullPath)
        : _samples(std::async(std::launch::async, [this, fullPath] { return decode(fullPath); })) {}
    WholeDecode(const WholeDecode&) = delete;
    /// Waits for the piece under way, a fraction of a millisecond.
    ~WholeDecode() { _isCancelled = true; }

    /// The whole sound once it is decoded; empty where it could not be.
    std::optional<Samples> take() {
        if (_samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        return _samples.get();
    }

private:
    Samples decode(const std::string& fullPath) const {
        Decoder decoder(fullPath);
        Samples whole;
        whole.reserve(
            std::min(std::size_t(std::max<std::int64_t>(decoder.frames() * decoder.channels(), 0)), mostKeptSamples));
        while (!_isCancelled) {
            const Samples piece = decoder.read(framesPerPiece);
            if (piece.empty())
                return whole;
            // A damaged header may have promised less than the file holds.
            if (whole.size() + piece.size() > mostKeptSamples)
                break;
            whole.insert(whole.end(), piece.begin(), piece.end());
        }
        return {};
    }

    std::atomic<bool> _isCancelled = false;
    std::future<Samples> _samples;
};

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

Voice::Voice(SoundHandle sound, int loops, float volume, float pitch)
    : _sound(std::move(sound)), _decoded(_sound->decoded.lock()), _loopsLeft(loops) {
    if (_sound->samples.empty() && !_decoded) {
        _stream.emplace(_sound->fullPath);
        if (std::size_t(_stream->frames() * _stream->channels()) <= mostKeptSamples)
            _whole = std::make_unique<WholeDecode>(_sound->fullPath);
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
    const Samples piece = nextPiece();
    if (piece.empty())
        return;
    alBufferData(buffer, _sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, piece.data(),
                 ALsizei(piece.size() * sizeof(piece[0])), _sound->rate);
    alSourceQueueBuffers(_source, 1, &buffer);
}

Samples Voice::nextPiece() {
    Samples piece = readPiece();
    if (!piece.empty() || _loopsLeft == 0)
        return piece;

    if (_loopsLeft > 0)
        --_loopsLeft;
    _position = 0;
    if (_stream)
        _stream->rewind();
    return readPiece();
}

Samples Voice::readPiece() {
    if (_stream)
        takeWholeSound();
    if (_stream) {
        Samples piece = _stream->read(framesPerPiece);
        _position += piece.size();
        return piece;
    }
    const Samples& samples = _decoded ? *_decoded : _sound->samples;
    const auto begin = samples.begin() + std::ptrdiff_t(std::min(_position, samples.size()));
    _position = std::min(_position + std::size_t(framesPerPiece * _sound->channels), samples.size());
    return {begin, samples.begin() + std::ptrdiff_t(_position)};
}

void Voice::takeWholeSound() {
    std::optional<Samples> whole = _whole ? _whole->take() : std::nullopt;
    if (!whole)
        return;
    _whole.reset();
    // Where the file could not be read whole, it goes on streaming.
    if (whole->empty() || whole->size() < _position)
        return;
    _decoded = std::make_shared<const Samples>(std::move(*whole));
    _sound->decoded = _decoded;
    _stream.reset();
}

} // namespace platform
