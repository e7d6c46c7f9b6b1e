#include "platform/display/ThumbnailLoad.hpp"

#include "platform/files/Files.hpp"
#include "platform/render/ImageCodec.hpp"

#include <SDL_thread.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

using render::Pixels;

std::shared_ptr<Bitmap> decodeSmall(const std::string& bytes, int minimumWidth, const std::stop_token& stop) {
    std::optional<Pixels> pixels = render::decodeImage(bytes, stop);
    if (!pixels)
        return nullptr;
    while (pixels->size.width / 2 >= std::max(minimumWidth, 1) && pixels->size.height > 1) {
        if (stop.stop_requested())
            return nullptr;
        pixels = render::halved(*pixels);
    }

    std::ranges::transform(pixels->data, pixels->data.begin(), render::unpremultiplied);
    auto bitmap = std::make_shared<Bitmap>(pixels->size);
    std::memcpy(bitmap->bytes().data(), pixels->data.data(), bitmap->bytes().size());
    return bitmap;
}

/// Runs on a thread of its own. The decoder's error texts are kept per thread, and a thread that the library did not
/// start must give them back itself, however the decoding ends.
std::shared_ptr<Bitmap> decodeSmallElsewhere(const std::string& bytes, int minimumWidth, const std::stop_token& stop) {
    struct GivesBackErrorTexts {
        ~GivesBackErrorTexts() { SDL_TLSCleanup(); }
    } const onExit;
    return decodeSmall(bytes, minimumWidth, stop);
}

} // namespace

ThumbnailLoad::ThumbnailLoad(const Files& files, const Path& path, int minimumWidth)
    : _result(std::async(std::launch::async, decodeSmallElsewhere, files.read(path).value_or(""), minimumWidth,
                         _stop.get_token())) {}

bool ThumbnailLoad::isReady() const {
    return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace platform
