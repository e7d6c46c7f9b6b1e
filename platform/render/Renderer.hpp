#pragma once

#include "platform/render/Programs.hpp"
#include "platform/render/TextureCache.hpp"

namespace platform::render {

struct Mesh;

/// Turns draw lists into pixels. It is written for a rasteriser that runs on the processor, where every pixel filled
/// counts: it keeps the last frame, redraws only what has changed, and skips what lies under an opaque picture.
class Renderer {
public:
    /// A graphics context must be current for as long as it lives.
    explicit Renderer(Log& log);

    /// Brings the kept frame up to date, over black, and says whether that changed it.
    bool update(Recording scene, PixelSize size, float time);
    void copyFrameToWindow() const;
    Pixels readFrame() const;

    Pixels rasterise(const Recording& recording, PixelSize size, float time);
    std::size_t textureMemoryUsed() const { return _textures.bytesUsed(); }

private:
    struct Target {
        GlObject texture;
        GlObject framebuffer;
        PixelSize size;
    };

    /// Neighbouring commands that are drawn with one call.
    struct Batch {
        const DrawCommand* command;
        Bounds scissor;
        bool isShrunk;
        bool isBlended;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    Target makeTarget(PixelSize size) const;
    static Pixels read(const Target& target);

    /// Draws the `region` of the target anew, and says whether that has left it opaque for certain.
    bool draw(const Recording& recording, const Target& target, const Bounds& region, Colour background);
    std::vector<Batch> batch(std::span<const DrawCommand> commands, const Transform& toPixels, const Bounds& region,
                             Mesh& mesh);
    void submit(const Batch& batch, const Mesh& mesh, const Transform& toPixels, PixelSize target);
    bool covers(const DrawCommand& command, const Transform& toPixels, const Bounds& region);
    bool isOpaque(const DrawCommand& command);
    bool loadTextures(const DrawCommand& command, bool isShrunk);
    /// Readies the pictures of what lies on the frame or just beyond it, drawn or not, so that what slides or is
    /// uncovered into view needs no loading in the frame that shows it.
    void loadNearbyTextures(const Recording& scene, PixelSize size);
    /// A picture's mipmaps are best made as it is loaded, if it is to be drawn small at once.
    TextureCache::Entry& load(const TexturePtr& texture, bool needsMipmaps = false);

    Programs _programs;
    TextureCache _textures;
    GLenum _targetFormat;
    Target _frame;
    Recording _shown;
    float _time = 0;
};

} // namespace platform::render
