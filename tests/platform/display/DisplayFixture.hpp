/*
 * Sets up an engine for the display tests and gives them helpers to build scenes, write picture
 * files and judge the result. Objects are added under root; then single pixels are read through
 * host and compared with Looks, or the light of a whole screenshot is measured with litArea().
 * Pictures are painted pixel by pixel into a bitmap, encoded and written to the engine's files,
 * where images find them by name.
 */
#pragma once

#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"
#include "platform/render/ImageCodec.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in a namespace
// associated with Colour.
inline void PrintTo(const Colour& colour, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", colour.r, colour.g, colour.b, colour.a);
}

MATCHER_P(Looks, colour, "") {
    // This is between seven and eight steps of 255 in each channel, which leaves room for rounding
    // and for the losses of JPEG.
    constexpr float tolerance = 0.03f;
    return std::abs(arg.r - colour.r) < tolerance && std::abs(arg.g - colour.g) < tolerance &&
           std::abs(arg.b - colour.b) < tolerance && std::abs(arg.a - colour.a) < tolerance;
}

/// A window of 480 by 320 units at two pixels a unit.
class DisplayFixture : public testing::Test {
protected:
    static constexpr Colour black{0, 0, 0}, white{1, 1, 1}, red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    static constexpr Colour clear{0, 0, 0, 0};

    template <class T>
    static T& placed(T& object, Point position) {
        object.setPosition(position);
        return object;
    }

    static Rect& addBox(Group& group, Point centre, Size size, Colour colour) {
        Rect& box = placed(group.add<Rect>(size), centre);
        box.fillColour = colour;
        return box;
    }

    /// Writes a picture whose pixels a function gives.
    void writePicture(const Path& path, PixelSize size, const std::function<Colour(int, int)>& colourAt) {
        Bitmap bitmap(size);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                bitmap.setPixel(x, y, colourAt(x, y));
        // The ending of the name picks the format, and whatever is not .jpg becomes a PNG. The
        // bitmap holds straight alpha, hence the conversion before encoding.
        const auto format = path.name.ends_with(".jpg") ? render::ImageFormat::Jpeg : render::ImageFormat::Png;
        host->files.write(path, *render::encodeImage(render::Pixels::fromStraight(size, bitmap.bytes()), format));
    }

    void writeHalves(const Path& path, PixelSize size, Colour left, Colour right) {
        writePicture(path, size, [&](int x, int) { return x < size.width / 2 ? left : right; });
    }

    /// The area in square units that would be as bright, were it pure white.
    float litArea() {
        const Bitmap screen = display.screenshot();
        const std::span bytes = screen.bytes();
        double sum = 0;
        // Only the first byte of each four-byte pixel, its red, is summed, so the result is an
        // area only for white and grey scenes.
        for (const std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4)
            sum += *pixel;
        // At two pixels a unit the content scale is 0.5, so 400 white pixels make 400 * 0.25 = 100
        // square units.
        return float(sum / 255) * display.contentScale() * display.contentScale();
    }

    // The host has to be declared before the two references below, which are initialised from it.
    test::HeadlessEngine host{{.windowSize = {960, 640}}};
    Display& display = host->display;
    Group& root = display.root();
};

} // namespace platform
