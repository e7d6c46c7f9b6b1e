// A photo, thumbnail or picture: read as the album's thumbnails are, and as a picture to be drawn is.
#include "platform/display/ThumbnailLoad.hpp"
#include "platform/render/ImageCodec.hpp"
#include "tests/fuzz/FuzzHost.hpp"

#include <cstdlib>
#include <sstream>

using platform::Path;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const Path photo = Path::document("photos/slot1/1.png");
    fuzz::Host& host = fuzz::Host::startWith(photo, bytes);

    platform::ThumbnailLoad(host.engine.files, photo, 64).take();

    std::istringstream header{std::string(bytes)};
    if (const auto size = platform::render::readImageSize(header)) {
        const auto pixels = platform::render::decodeImage(bytes);
        if (pixels && pixels->size == *size &&
            !platform::render::encodeImage(*pixels, platform::render::ImageFormat::Png))
            std::abort();
    }
    return 0;
}
