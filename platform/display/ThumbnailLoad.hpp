#pragma once

#include "platform/display/Paint.hpp"

#include <future>
#include <stop_token>

namespace platform {

class Files;

/// Decodes a large picture on a thread of its own, for lists that must not stutter while their pictures come in.
/// That thread sees nothing but the file's bytes. A load that is dropped unfinished calls the decoding off, and waits
/// only for it to stop.
class ThumbnailLoad {
public:
    /// The picture is halved for as long as it stays at least `minimumWidth` pixels wide.
    ThumbnailLoad(const Files& files, const Path& path, int minimumWidth);
    ThumbnailLoad(ThumbnailLoad&&) noexcept = default;
    ThumbnailLoad& operator=(ThumbnailLoad&&) noexcept = default;
    ~ThumbnailLoad() { _stop.request_stop(); }

    bool isReady() const;
    /// Once only; waits if it must. Null for a file that is missing or damaged.
    std::shared_ptr<Bitmap> take() { return _result.get(); }

private:
    std::stop_source _stop;
    std::future<std::shared_ptr<Bitmap>> _result;
};

} // namespace platform
