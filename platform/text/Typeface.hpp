#pragma once

#include "platform/render/Pixels.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace platform::text {

/// One font file. Measurements are in ems and unhinted, so that text wraps the same way in every window.
class Typeface {
public:
    /// Null when the file is missing or is not a font.
    static std::shared_ptr<Typeface> open(const std::filesystem::path& file);

    Typeface();
    ~Typeface();

    float widthOf(const std::string& line) const;
    float lineHeight() const;
    /// From the top of a line to its baseline.
    float ascent() const;

    /// Where a line goes in a picture, in pixels.
    struct Placement {
        float emSize = 0;
        int left = 0;
        int baseline = 0;
    };

    /// Adds the line to `picture` in white.
    void paint(const std::string& line, const Placement& placement, render::Pixels& picture);

private:
    struct Fonts;
    std::unique_ptr<Fonts> _fonts;
};

} // namespace platform::text
