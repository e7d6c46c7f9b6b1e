#include "platform/audio/Decoder.hpp"

#include <sndfile.h>

#include <algorithm>

namespace platform {

Decoder::Decoder(const std::string& fullPath) : _file(nullptr, sf_close) {
    // A damaged header can claim any length.
    constexpr std::int64_t longestSeconds = 3600;

    SF_INFO info{};
    _file.reset(sf_open(fullPath.c_str(), SFM_READ, &info));
    if (!_file || info.channels > 2 || info.frames <= 0 || info.frames > longestSeconds * info.samplerate) {
        _file.reset();
        return;
    }
    _channels = info.channels;
    _rate = info.samplerate;
    _frames = info.frames;
}

std::vector<std::int16_t> Decoder::read(std::int64_t frames) {
    // Read as floats, because a lossy file can overshoot full scale and must clip rather than wrap.
    std::vector<float> decoded(frames * _channels);
    decoded.resize(isOpen() ? std::max<sf_count_t>(sf_readf_float(_file.get(), decoded.data(), frames), 0) * _channels
                            : 0);

    std::vector<std::int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(),
                           [](float sample) { return std::int16_t(std::clamp(sample, -1.0f, 1.0f) * 32767); });
    return samples;
}

void Decoder::rewind() {
    sf_seek(_file.get(), 0, SEEK_SET);
}

} // namespace platform
