#include "platform/render/ImageCodec.hpp"

#include "platform/render/Surface.hpp"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace platform::render {
namespace {

constexpr int jpegQuality = 90;

std::uint32_t readBigEndian(std::istream& file, int byteCount) {
    std::uint32_t value = 0;
    while (byteCount-- > 0)
        value = value << 8U | std::uint8_t(file.get());
    return value;
}

int sideOf(std::uint32_t side) {
    return side <= maxImageSide ? int(side) : 0;
}

int readSide(std::istream& file, int byteCount) {
    return sideOf(readBigEndian(file, byteCount));
}

PixelSize readPngSize(std::istream& file) {
    constexpr std::uint32_t headerChunk = 0x49484452; // "IHDR"
    file.seekg(12);
    if (readBigEndian(file, 4) != headerChunk)
        return {};
    return {readSide(file, 4), readSide(file, 4)};
}

/// 0xC0 to 0xCF begin a frame, but for three markers that define tables.
bool isJpegFrameMarker(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PixelSize readJpegSize(std::istream& file) {
    while (file.get() == 0xFF) {
        while (file.peek() == 0xFF)
            file.ignore();
        const int marker = file.get();
        const std::streamsize length = readBigEndian(file, 2);
        if (isJpegFrameMarker(marker)) {
            file.ignore(); // the sample precision
            const int height = readSide(file, 2);
            return {readSide(file, 2), height};
        }
        file.ignore(std::max<std::streamsize>(length - 2, 0));
    }
    return {};
}

std::uint32_t readLittleEndian(std::istream& file, int byteCount) {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 8 * byteCount; shift += 8)
        value |= std::uint32_t(std::uint8_t(file.get())) << std::uint32_t(shift);
    return value;
}

/// After "RI": the rest of "RIFF", the file's length, "WEBP" and the first chunk, which is one of three kinds.
PixelSize readWebpSize(std::istream& file) {
    constexpr std::uint32_t riffTail = 0x4646, webp = 0x57454250;
    constexpr std::uint32_t lossy = 0x56503820, lossless = 0x5650384C, extended = 0x56503858; // "VP8 ", "VP8L", "VP8X"
    constexpr std::uint32_t lossySync = 0x9D012A, losslessSignature = 0x2F, lossySideBits = 0x3FFF;
    if (readBigEndian(file, 2) != riffTail || (file.ignore(4), readBigEndian(file, 4)) != webp)
        return {};
    const std::uint32_t kind = readBigEndian(file, 4);
    file.ignore(4); // the chunk's length
    if (kind == lossy) {
        file.ignore(3); // the frame's tag
        if (readBigEndian(file, 3) != lossySync)
            return {};
        const std::uint32_t width = readLittleEndian(file, 2) & lossySideBits;
        return {sideOf(width), sideOf(readLittleEndian(file, 2) & lossySideBits)};
    }
    if (kind == lossless) {
        if (std::uint8_t(file.get()) != losslessSignature)
            return {};
        const std::uint32_t bits = readLittleEndian(file, 4);
        return {sideOf((bits & lossySideBits) + 1), sideOf((bits >> 14U & lossySideBits) + 1)};
    }
    if (kind == extended) {
        file.ignore(4); // flags
        const std::uint32_t width = readLittleEndian(file, 3) + 1;
        return {sideOf(width), sideOf(readLittleEndian(file, 3) + 1)};
    }
    return {};
}

/// Ends the decoding: libpng reports errors in no other way, and would otherwise print them.
[[noreturn]] void stopReading(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

/// A warning is about a part of the file that is set aside, and a damaged file could hold millions of them.
void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Whether every chunk up to the last lies within the file. The library would make room for what a chunk claims, and
/// fill it, before it found that the file ends.
bool hasWholeChunks(std::string_view bytes) {
    constexpr std::size_t signatureLength = 8;
    constexpr std::size_t framing = 12; // length, type and checksum
    std::size_t offset = signatureLength;
    while (offset + framing <= bytes.size()) {
        std::size_t length = 0;
        for (const char byte : bytes.substr(offset, 4))
            length = length << 8U | std::uint8_t(byte);
        if (length > bytes.size() - offset - framing)
            return false;
        if (bytes.substr(offset + 4, 4) == "IEND")
            return true;
        offset += framing + length;
    }
    return offset == bytes.size();
}

/// Reads a PNG of `size` into its rows, straight. A file that ends early fails at once, where the library would read
/// on and on past it; and no chunk may claim more memory than any real picture of ours needs.
bool readPngRows(std::string_view bytes, const std::stop_token& stop, PixelSize size, png_bytepp rows) {
    constexpr png_uint_32 mostChunksKept = 64;
    constexpr png_alloc_size_t mostChunkBytes = 8U << 20U;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopReading, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) { // NOLINT(cert-err52-cpp): see stopReading
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }

    struct Source {
        std::string_view rest;
        const std::stop_token& stop;
    } source{bytes, stop};
    const auto read = [](png_structp self, png_bytep data, std::size_t size) {
        auto& [rest, stop] = *static_cast<Source*>(png_get_io_ptr(self));
        if (rest.size() < size || stop.stop_requested())
            png_error(self, "The file ends early, or the reading is called off.");
        std::memcpy(data, rest.data(), size);
        rest.remove_prefix(size);
    };
    png_set_read_fn(png, &source, read);
    png_set_user_limits(png, maxImageSide, maxImageSide);
    png_set_chunk_cache_max(png, mostChunksKept);
    png_set_chunk_malloc_max(png, mostChunkBytes);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != png_uint_32(size.width) ||
        png_get_image_height(png, info) != png_uint_32(size.height))
        png_error(png, "The picture is not of its declared size.");

    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(size.width) * sizeof(Rgba))
        png_error(png, "The picture has an unknown layout.");
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

/// Into `pixels`, of the size that the header declares.
bool readPng(std::string_view bytes, const std::stop_token& stop, Pixels& pixels) {
    if (!hasWholeChunks(bytes))
        return false;
    std::vector<png_bytep> rows(std::size_t(pixels.size.height));
    for (int y = 0; y < pixels.size.height; ++y)
        rows[std::size_t(y)] = &pixels.at(0, y).red;
    return readPngRows(bytes, stop, pixels.size, rows.data());
}

/// A view of `pixels`, which SDL reads and writes in place.
Surface viewOf(Pixels& pixels) {
    const auto [width, height] = pixels.size;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), width, height, 32, width * int(sizeof(Rgba)),
                                                      SDL_PIXELFORMAT_RGBA32));
}

/// An SDL stream that appends to `bytes`.
SDL_RWops appendingTo(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return stream;
}

/// For speed before size: a photo is written while the player waits, and SDL's settings take several times as long.
bool writePng(const Pixels& pixels, bool isOpaque, std::string& bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) { // NOLINT(cert-err52-cpp): libpng reports errors in no other way
        png_destroy_write_struct(&png, &info);
        return false;
    }

    const auto append = [](png_structp self, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, png_uint_32(pixels.size.width), png_uint_32(pixels.size.height), 8,
                 isOpaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    if (isOpaque)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < pixels.size.height; ++y)
        png_write_row(png, &pixels.at(0, y).red);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<PixelSize> readImageSize(std::istream& file) {
    constexpr std::uint32_t pngSignature = 0x8950;
    constexpr std::uint32_t jpegSignature = 0xFFD8;
    constexpr std::uint32_t webpSignature = 0x5249; // "RI"
    const std::uint32_t signature = readBigEndian(file, 2);
    PixelSize size;
    if (signature == pngSignature)
        size = readPngSize(file);
    else if (signature == jpegSignature)
        size = readJpegSize(file);
    else if (signature == webpSignature)
        size = readWebpSize(file);
    if (!file || areaOf(size) == 0)
        return std::nullopt;
    return size;
}

std::optional<Pixels> decodeImage(std::string_view bytes, std::stop_token stop) {
    // Left to guess, SDL would also take a file of another format that hides behind the signature, whatever size it
    // then claims.
    std::istringstream header{std::string(bytes)};
    const std::optional<PixelSize> size = readImageSize(header);
    if (!size)
        return std::nullopt;
    Pixels pixels(*size);
    if (bytes.starts_with('\x89')) {
        if (!readPng(bytes, stop, pixels))
            return std::nullopt;
        std::ranges::transform(pixels.data, pixels.data.begin(), premultiplied);
        return pixels;
    }

    if (stop.stop_requested())
        return std::nullopt;
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    const Surface decoded(bytes.starts_with("RIFF") ? IMG_LoadWEBP_RW(stream) : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    if (!decoded || decoded->w != size->width || decoded->h != size->height)
        return std::nullopt;
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(pixels).get(), nullptr) != 0)
        return std::nullopt;
    if (decoded->format->BytesPerPixel != 3 || SDL_HasColorKey(decoded.get()))
        std::ranges::transform(pixels.data, pixels.data.begin(), premultiplied);
    return pixels;
}

std::optional<std::string> encodeImage(Pixels pixels, ImageFormat format) {
    std::string bytes;
    if (format == ImageFormat::Png) {
        const bool isOpaque = pixels.isOpaque();
        if (!isOpaque)
            std::ranges::transform(pixels.data, pixels.data.begin(), unpremultiplied);
        return writePng(pixels, isOpaque, bytes) ? std::optional(std::move(bytes)) : std::nullopt;
    }

    const Surface surface = viewOf(pixels);
    SDL_RWops stream = appendingTo(bytes);
    if (!surface || IMG_SaveJPG_RW(surface.get(), &stream, 0, jpegQuality) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace platform::render
