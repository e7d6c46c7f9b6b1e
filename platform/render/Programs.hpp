#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/Gl.hpp"

#include <map>

namespace platform {
class Log;
}

namespace platform::render {

/// The shader programs, each put together from just what it needs and compiled when it is first used.
///
/// The fill is read from texture unit 0, and the stencils from the units after it.
class Programs {
public:
    enum Attribute : GLuint { Position, Uv, Tint };

    explicit Programs(Log& log) : _log(log) {}

    /// Makes the command's program current and sets its uniforms.
    void use(const DrawCommand& command, const Transform& toPixels, PixelSize target, float time);

private:
    struct Features {
        const Kernel* kernel = nullptr;
        bool isTextured = false;
        std::size_t stencilCount = 0;

        auto operator<=>(const Features&) const = default; // NOLINT(modernize-use-nullptr): a defaulted comparison
    };

    struct Program {
        GlObject object;
        GLint targetSize;
        GLint time;
        GLint texelSize;
        GLint parameters;
        GLint toStencil;
    };

    const Program& programFor(const Features& features);
    GlObject compile(const Features& features) const;

    Log& _log;
    std::map<Features, Program> _programs;
};

} // namespace platform::render
