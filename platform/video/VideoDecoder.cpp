/*
 * Turns an Ogg Theora file, held whole in memory, into pictures in a bitmap. Opening reads the
 * stream headers and decodes the first frame. Each step then adds to the elapsed time, decodes the
 * packets that have come due in order, and converts the newest picture to RGBA. The demultiplexer
 * feeds pages to the video stream on demand, so the packet in hand must be decoded before the next
 * is asked for.
 */
#include "platform/video/Video.hpp"

#include "platform/Engine.hpp"
#include "platform/base/Log.hpp"
#include "platform/files/Files.hpp"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

/// Splits an Ogg file and hands out the packets of its Theora stream.
class Demultiplexer {
public:
    // The whole file is copied into the sync buffer at once, so nothing is read later and running
    // out of pages means the end.
    explicit Demultiplexer(std::string_view file) {
        ogg_sync_init(&_sync);
        if (char* buffer = ogg_sync_buffer(&_sync, long(file.size()))) {
            std::memcpy(buffer, file.data(), file.size());
            ogg_sync_wrote(&_sync, long(file.size()));
        }
    }
    // A copy would free the same libogg buffers a second time.
    Demultiplexer(const Demultiplexer&) = delete;
    ~Demultiplexer() {
        ogg_stream_clear(&_stream);
        ogg_sync_clear(&_sync);
    }

    bool hasAudio() const { return _hasAudio; }

    bool next(ogg_packet& packet) {
        // A page is fetched only when the stream has no whole packet to give, as one packet may
        // span several pages.
        while (!_hasVideo || ogg_stream_packetout(&_stream, &packet) != 1) {
            ogg_page page;
            const int status = ogg_sync_pageout(&_sync, &page);
            if (status == 0)
                return false;
            // A negative status means that libogg skipped bytes to find the next page, so the loop
            // just asks again.
            if (status > 0)
                take(page);
        }
        return true;
    }

private:
    void take(ogg_page& page) {
        if (ogg_page_bos(&page)) {
            const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
            _hasAudio |= body.starts_with("\x01vorbis") || body.starts_with("OpusHead");
            if (!_hasVideo && body.starts_with("\x80theora"))
                _hasVideo = ogg_stream_init(&_stream, ogg_page_serialno(&page)) == 0;
        }
        // Pages of other streams come here too; libogg refuses those whose serial number is not
        // this stream's.
        if (_hasVideo)
            ogg_stream_pagein(&_stream, &page);
    }

    ogg_sync_state _sync{};
    ogg_stream_state _stream{};
    bool _hasVideo = false;
    bool _hasAudio = false;
};

/// Studio-range BT.601, in 8-bit fixed point.
void convertToRgb(const th_info& info, const th_ycbcr_buffer& planes, Bitmap& bitmap) {
    // The colour planes may be halved in either direction: both shifts are 1 for 4:2:0, and both
    // are 0 for 4:4:4.
    const int xShift = planes[1].width < planes[0].width ? 1 : 0;
    const int yShift = planes[1].height < planes[0].height ? 1 : 0;
    const auto toByte = [](int level) { return std::uint8_t(std::clamp(level >> 8, 0, 255)); };

    std::uint8_t* out = bitmap.bytes().data();
    // The visible picture is a region within the coded frame. Counting in frame coordinates keeps
    // the halved colour samples aligned even when that region starts at an odd offset.
    for (int y = int(info.pic_y); y < int(info.pic_y + info.pic_height); ++y) {
        const unsigned char* lumas = planes[0].data + std::ptrdiff_t(y) * planes[0].stride;
        const unsigned char* blues = planes[1].data + std::ptrdiff_t(y >> yShift) * planes[1].stride;
        const unsigned char* reds = planes[2].data + std::ptrdiff_t(y >> yShift) * planes[2].stride;
        for (int x = int(info.pic_x); x < int(info.pic_x + info.pic_width); ++x) {
            // The 128 rounds before the shift by 8. With neutral colour, a luma of 16 gives 128 >>
            // 8 = 0, and 235 gives 65390 >> 8 = 255.
            const int luma = 298 * (lumas[x] - 16) + 128;
            const int blue = blues[x >> xShift] - 128;
            const int red = reds[x >> xShift] - 128;
            *out++ = toByte(luma + 409 * red);
            *out++ = toByte(luma - 100 * blue - 208 * red);
            *out++ = toByte(luma + 516 * blue);
            *out++ = 255;
        }
    }
    bitmap.invalidate();
}

} // namespace

struct VideoDecoder::Stream {
    Demultiplexer packets;
    th_info info{};
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> decoder{nullptr, th_decode_free};
    std::shared_ptr<Bitmap> texture;
    ogg_packet packet{};
    bool hasPacket = false;
    bool isDecoding = true;
    double elapsed = 0;
    long framesDecoded = 0;

    explicit Stream(std::string_view file) : packets(file) {
        constexpr unsigned largestSide = 4096;

        th_comment comment;
        th_setup_info* setup = nullptr;
        th_info_init(&info);
        th_comment_init(&comment);
        int status = 1;
        // A positive status is a header and 0 is the first frame's packet. That packet is already
        // taken from the stream, so it is kept for the first step.
        while (status > 0 && packets.next(packet))
            status = th_decode_headerin(&info, &comment, &setup, &packet);
        hasPacket = status == 0;
        if (hasPacket && std::max(info.frame_width, info.frame_height) <= largestSide)
            decoder.reset(th_decode_alloc(&info, setup));
        if (decoder)
            texture = std::make_shared<Bitmap>(PixelSize{int(info.pic_width), int(info.pic_height)});
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    // Frame n is due at n frame lengths: at 25 frames a second, frame 3 is due at 120 ms and frame
    // 0 at once.
    bool isFrameDue() const {
        return 1000.0 * double(framesDecoded) * info.fps_denominator / info.fps_numerator <= elapsed;
    }
};

std::unique_ptr<VideoDecoder> VideoDecoder::open(Engine& engine, const Path& path) {
    auto stream = std::make_unique<Stream>(engine.files.read(path).value_or(""));
    if (!stream->decoder) {
        engine.log.warning("The video '{}' is missing or damaged.", path.name);
        return nullptr;
    }
    std::unique_ptr<VideoDecoder> video(new VideoDecoder(std::move(stream)));
    // Frame 0 is due at time 0, so the texture is filled before anyone steps.
    video->step(0);
    return video;
}

VideoDecoder::VideoDecoder(std::unique_ptr<Stream> stream) : _stream(std::move(stream)) {}

VideoDecoder::~VideoDecoder() = default;

const std::shared_ptr<Bitmap>& VideoDecoder::texture() const {
    return _stream->texture;
}

void VideoDecoder::step(double milliseconds) {
    Stream& stream = *_stream;
    if (isPaused || !stream.isDecoding)
        return;

    stream.elapsed += milliseconds;
    bool hasNewPicture = false;
    // A late step decodes each frame that it passes, since frames build on earlier ones, but
    // converts only the last. A repeated frame returns a status other than 0 and asks for no
    // conversion.
    for (; stream.hasPacket && stream.isFrameDue(); stream.hasPacket = stream.packets.next(stream.packet)) {
        hasNewPicture |= th_decode_packetin(stream.decoder.get(), &stream.packet, nullptr) == 0;
        ++stream.framesDecoded;
    }
    // A frame still due here means that the packets ran out and the last one has had its time: 50
    // frames at 25 a second end at 2000 ms.
    stream.isDecoding = !stream.isFrameDue();

    if (th_ycbcr_buffer planes; hasNewPicture && th_decode_ycbcr_out(stream.decoder.get(), planes) == 0)
        convertToRgb(stream.info, planes, *stream.texture);
}

bool VideoDecoder::isDecoding() const {
    return _stream->isDecoding;
}

double VideoDecoder::elapsed() const {
    return _stream->elapsed;
}

bool VideoDecoder::hasAudio() const {
    return _stream->packets.hasAudio();
}

} // namespace platform
