#pragma once

#include "platform/render/Pixels.hpp"

#include <iosfwd>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace platform::render {

enum class ImageFormat { Png, Jpeg };

/// The size that a PNG, JPEG or WebP file declares, found without decoding it. Nothing for any other file, or for a size
/// that is empty or above `maxImageSide`.
std::optional<PixelSize> readImageSize(std::istream& file);

/// Nothing for a file that `readImageSize` refuses, or whose picture is not of the size that it declares. A decoding
/// that is asked to stop ends soon, with nothing.
std::optional<Pixels> decodeImage(std::string_view bytes, std::stop_token stop = {});

/// The bytes of a file. A PNG keeps its transparency; a JPEG shows black through it.
std::optional<std::string> encodeImage(Pixels pixels, ImageFormat format);

} // namespace platform::render
