#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace platform {

/// Reads a mono or stereo sound file as 16-bit samples.
class Decoder {
public:
    explicit Decoder(const std::string& fullPath);

    bool isOpen() const { return _file != nullptr; }
    int channels() const { return _channels; }
    int rate() const { return _rate; }
    std::int64_t frames() const { return _frames; }

    /// Interleaved; shorter than asked for at the end of the file.
    std::vector<std::int16_t> read(std::int64_t frames);
    void rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int _channels = 0;
    int _rate = 0;
    std::int64_t _frames = 0;
};

} // namespace platform
