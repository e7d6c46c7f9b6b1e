/*
 * Draws lists of commands into a kept frame or a target of their own, touching as few pixels as it
 * can. Renderer::update works out which region differs from the last scene, and draw then starts
 * from the last command that covers that region. From there batch turns the commands into one mesh
 * and joins neighbours with equal state, and submit issues a call for each batch. Pictures come
 * through load, which fills the cache and may itself call draw for a texture that is a recording,
 * so loading has to be over before draw sets any graphics state.
 */
#include "platform/render/Renderer.hpp"

#include "platform/render/Mesh.hpp"

#include <algorithm>

namespace platform::render {
namespace {

/// How many pixels a fringe, or snapping to the grid, may add to a command's reach.
constexpr float fringeReach = 3;
/// How far beyond the frame's edges, in parts of its longer side, a picture is made ready before it comes into view.
constexpr float nearbyReach = 0.5f;
/// Beyond this many texels to a pixel, plain linear filtering skips some.
constexpr float mostTexelsPerPixel = 2.05f;

constexpr Colour black = Colour::grey(0);
constexpr Colour clear = Colour::grey(0, 0);

Bounds scissorOf(const DrawCommand& command, const Transform& toPixels, const Bounds& region) {
    return command.clip ? intersected(region, rounded(toPixels(*command.clip))) : region;
}

// Compares the texels shown with the pixels they land on, and both directions must exceed the
// limit. A whole texture of 400 by 400 in a box of 100 by 100 pixels counts, as 400 > 205; one of
// 400 by 100 does not.
bool isShrunk(const DrawCommand& command, const Transform& toPixels) {
    const Box* box = std::get_if<Box>(&command.figure);
    const Fill& fill = command.fill;
    if (!box || !fill.texture)
        return false;
    const Point scale = (toPixels * command.transform).scale();
    return float(fill.texture->size.width) * fill.region.width() > mostTexelsPerPixel * box->bounds.width() * scale.x &&
           float(fill.texture->size.height) * fill.region.height() >
               mostTexelsPerPixel * box->bounds.height() * scale.y;
}

// Tint and transform are not compared: they are already worked into the mesh's vertices, so
// commands that differ only there can share a call.
bool haveSameState(const DrawCommand& a, const DrawCommand& b) {
    return a.fill.texture == b.fill.texture && a.shading == b.shading && a.blendMode == b.blendMode &&
           a.stencils == b.stencils;
}

/// Such a command differs each time it is drawn, so a patch of it would not match the rest.
bool driftsWithTime(const DrawCommand& command) {
    return command.shading.kernel && command.shading.kernel->readsTime && !command.shading.time;
}

// The casts cut off fractions, so the bounds should be whole pixels. Targets hold their top row
// first, so y needs no flipping.
void setScissor(const Bounds& pixels) {
    glScissor(GLint(pixels.xMin), GLint(pixels.yMin), GLsizei(pixels.width()), GLsizei(pixels.height()));
}

// With premultiplied colours, Multiply gives s * d + d * (1 - alpha), and Screen gives s + d * (1
// - s): 0.5 opaque over 0.6 makes 0.3 and 0.8. Alpha is combined in the same way in all modes.
void setBlendMode(BlendMode mode) {
    const GLenum source = mode == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum destination = mode == BlendMode::Add      ? GL_ONE
                               : mode == BlendMode::Screen ? GL_ONE_MINUS_SRC_COLOR
                                                           : GL_ONE_MINUS_SRC_ALPHA;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// These are addresses in the mesh's own memory, not offsets into a buffer. They must be set after
// the last vertex is added, since a growing vector moves, and the mesh must outlive the draw
// calls.
void setVertices(const Mesh::Vertex& first) {
    glVertexAttribPointer(Programs::Position, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Programs::Uv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(Programs::Tint, 4, GL_FLOAT, GL_FALSE, sizeof first, &first.colour);
}

} // namespace

// Blue first is how windows hold their pixels, which makes showing a frame a plain copy.
Renderer::Renderer(Log& log)
    : _programs(log), _targetFormat(epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA) {
    for (const GLuint attribute : {Programs::Position, Programs::Uv, Programs::Tint})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

bool Renderer::update(Recording scene, PixelSize size, float time) {
    Bounds region = boundsOf(size);
    if (size != _frame.size || scene.area != _shown.area) {
        _frame = makeTarget(size);
    } else if (const std::optional<Bounds> changed = difference(_shown.commands, scene.commands); !changed) {
        return false;
    } else if (std::ranges::none_of(scene.commands, driftsWithTime)) {
        // The change is found in scene units and widened in pixels: 10 to 20 at two pixels a unit
        // becomes 20 to 40, then 17 to 43. A single command that drifts with time keeps the region
        // at the whole frame.
        region = intersected(region, rounded(inflated(Transform::mapping(scene.area, region)(*changed), fringeReach)));
    }

    // The time is set before any loading, because textures made from recordings are drawn with it.
    // The scene replaces _shown only now, as the comparison above needed the old one.
    _time = time;
    _shown = std::move(scene);
    loadNearbyTextures(_shown, size);
    if (isEmpty(region))
        return false;
    draw(_shown, _frame, region, black);
    _textures.trim(_shown.commands);
    return true;
}

void Renderer::copyFrameToWindow() const {
    const auto [width, height] = _frame.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.framebuffer.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The target's rows run from height down to 0, which turns the picture over: the frame has its
    // top row first, a window's framebuffer its bottom row.
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Pixels Renderer::readFrame() const {
    return read(_frame);
}

Pixels Renderer::rasterise(const Recording& recording, PixelSize size, float time) {
    _time = time;
    const Target target = makeTarget(size);
    draw(recording, target, boundsOf(size), clear);
    // Trimming goes by the commands of the kept frame, not by this recording, whose drawing leaves
    // _frame and _shown untouched.
    _textures.trim(_shown.commands);
    return read(target);
}

Renderer::Target Renderer::makeTarget(PixelSize size) const {
    GlObject texture = makeTexture(size, nullptr, _targetFormat);
    GlObject framebuffer = makeFramebuffer(texture);
    return {std::move(texture), std::move(framebuffer), size};
}

Pixels Renderer::read(const Target& target) {
    Pixels pixels(target.size);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.name());
    glReadPixels(0, 0, target.size.width, target.size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    return pixels;
}

bool Renderer::draw(const Recording& recording, const Target& target, const Bounds& region, Colour background) {
    const Transform toPixels = Transform::mapping(recording.area, boundsOf(target.size));
    const DrawList& commands = recording.commands;
    // The search runs from the last command backwards, so it finds the topmost cover. If command 5
    // of 8 covers the region, counting from 0, base() points at 6 and std::prev at 5; commands 0
    // to 4 are never drawn, and no clearing is needed.
    const auto backdrop = std::find_if(commands.rbegin(), commands.rend(),
                                       [&](const DrawCommand& command) { return covers(command, toPixels, region); });
    const bool isCovered = backdrop != commands.rend();

    // Batching loads textures, which may draw into targets of their own; so it comes before any state is set.
    Mesh mesh;
    const std::vector<Batch> batches =
        batch({isCovered ? std::prev(backdrop.base()) : commands.begin(), commands.end()}, toPixels, region, mesh);

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.name());
    glViewport(0, 0, target.size.width, target.size.height);
    glEnable(GL_SCISSOR_TEST);
    if (!isCovered) {
        setScissor(region);
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // With every command skipped there are no vertices, and front() on an empty vector is
    // undefined.
    if (!mesh.indices.empty()) {
        setVertices(mesh.vertices.front());
        for (const Batch& batch : batches)
            submit(batch, mesh, toPixels, target.size);
    }
    // The scissor also limits glBlitFramebuffer, so left on it would confine copyFrameToWindow to
    // the box of the last batch.
    glDisable(GL_SCISSOR_TEST);
    return isCovered;
}

std::vector<Renderer::Batch> Renderer::batch(std::span<const DrawCommand> commands, const Transform& toPixels,
                                             const Bounds& region, Mesh& mesh) {
    std::vector<Batch> batches;
    for (const DrawCommand& command : commands) {
        const Bounds scissor = scissorOf(command, toPixels, region);
        const bool isDrawnSmall = isShrunk(command, toPixels);
        // Reach is tested first, so a command out of sight loads nothing here. One whose pictures
        // cannot be loaded is left out altogether.
        if (isEmpty(intersected(scissor, inflated(toPixels(command.reach()), fringeReach))) ||
            !loadTextures(command, isDrawnSmall))
            continue;

        // An opaque picture on whole pixels replaces what is beneath it, so blending can be off. A
        // fringed edge has partly clear pixels and must still be blended.
        const bool isBlended = !(command.fill.texture && isOpaque(command) && crispBoxOf(command, toPixels));
        const Batch next{&command, scissor, isDrawnSmall, isBlended, mesh.indices.size(), 0};
        const Batch* last = batches.empty() ? nullptr : &batches.back();
        if (!last || !haveSameState(*last->command, command) || last->scissor != scissor ||
            last->isShrunk != next.isShrunk || last->isBlended != isBlended)
            batches.push_back(next);
        // Only the latest batch can grow, which keeps the painting order. Two boxes of six indices
        // with equal state give one batch, with firstIndex 0 and indexCount going from 6 to 12.
        mesh.add(command, toPixels);
        batches.back().indexCount = mesh.indices.size() - batches.back().firstIndex;
    }
    return batches;
}

void Renderer::submit(const Batch& batch, const Mesh& mesh, const Transform& toPixels, PixelSize target) {
    const DrawCommand& command = *batch.command;
    _programs.use(command, toPixels, target, _time);
    if (command.fill.texture)
        load(command.fill.texture).bind(0, batch.isShrunk);
    // The batch has already loaded these textures, so load merely looks them up. Drawing one here
    // would change the framebuffer in the middle of the frame.
    for (std::size_t i = 0; i < command.stencils.size(); ++i)
        load(command.stencils[i].texture).bind(i + 1, false);

    if (batch.isBlended)
        setBlendMode(command.blendMode);
    else
        glDisable(GL_BLEND);
    setScissor(batch.scissor);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT, mesh.indices.data() + batch.firstIndex);
}

bool Renderer::covers(const DrawCommand& command, const Transform& toPixels, const Bounds& region) {
    // The margin keeps an edge through the very centre of a pixel from counting for it.
    constexpr float margin = 0.05f;
    // A clip that cuts into the region rules the command out. isOpaque is asked last, since it may
    // have to load a picture.
    const std::optional<Bounds> box = crispBoxOf(command, toPixels);
    return box && intersected(scissorOf(command, toPixels, region), rounded(inflated(*box, -margin))) == region &&
           isOpaque(command);
}

bool Renderer::isOpaque(const DrawCommand& command) {
    const Fill& fill = command.fill;
    // Both tints must be opaque, as the fill may run from one to the other. A kernel is ruled out
    // because its alpha is unknown, and a picture that failed to load is stored as not opaque.
    return fill.tint[0].a >= 1 && fill.tint[1].a >= 1 && command.blendMode == BlendMode::Normal &&
           !command.shading.kernel && command.stencils.empty() && (!fill.texture || load(fill.texture).isOpaque);
}

void Renderer::loadNearbyTextures(const Recording& scene, PixelSize size) {
    const Transform toPixels = Transform::mapping(scene.area, boundsOf(size));
    // The margin is the same on all sides: a frame of 1000 by 600 reaches 500 pixels further each
    // way.
    const Bounds nearby = inflated(boundsOf(size), nearbyReach * float(std::max(size.width, size.height)));
    // A clip is left out, since what slides in often slides in from under one.
    for (const DrawCommand& command : scene.commands)
        if (!isEmpty(intersected(nearby, toPixels(command.unclippedReach()))))
            loadTextures(command, isShrunk(command, toPixels));
}

bool Renderer::loadTextures(const DrawCommand& command, bool isShrunk) {
    return (!command.fill.texture || load(command.fill.texture, isShrunk).object) &&
           std::ranges::all_of(command.stencils,
                               [&](const Stencil& stencil) { return bool(load(stencil.texture).object); });
}

TextureCache::Entry& Renderer::load(const TexturePtr& texture, bool needsMipmaps) {
    // An entry that is found is returned as it is, so needsMipmaps counts only on the first load.
    if (TextureCache::Entry* entry = _textures.find(texture))
        return *entry;
    if (const Recording* recording = texture->recording()) {
        // The nested recording is drawn to its end before its texture is inserted, so a recording
        // must not contain its own texture, directly or through others. Its framebuffer is dropped
        // afterwards and only the texture is kept.
        Target target = makeTarget(texture->size);
        loadNearbyTextures(*recording, target.size);
        const bool isOpaque = draw(*recording, target, boundsOf(target.size), clear);
        return _textures.insert(texture, std::move(target.texture), isOpaque);
    }
    const std::shared_ptr<const Pixels> pixels = std::get<PixelSource>(texture->source)();
    // A failure is stored as an empty entry, so the source is not asked again while that entry
    // lasts.
    if (!pixels)
        return _textures.insert(texture, {}, false);
    GlObject object = makeTexture(pixels->size, pixels->data.data());
    if (needsMipmaps)
        addMipmaps(object, *pixels);
    return _textures.insert(texture, std::move(object), pixels->isOpaque(), needsMipmaps);
}

} // namespace platform::render
