#pragma once

#include "platform/render/Pixels.hpp"

#include <epoxy/gl.h>

#include <string>
#include <utility>

namespace platform::render {

/// Owns the name of one OpenGL object; 0 is none.
class GlObject {
public:
    using Deleter = void (*)(GLuint);

    GlObject() = default;
    GlObject(GLuint name, Deleter deleter) : _name(name), _deleter(deleter) {}
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)), _deleter(other._deleter) {}
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    GLuint name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    GLuint _name = 0;
    Deleter _deleter = nullptr;
};

/// A texture clamped at its edges, left bound. `data` may be null.
GlObject makeTexture(PixelSize size, const Rgba* data, GLenum format = GL_RGBA);

/// The same texture with every smaller level filled from `pixels`, its first, and filtered through them. Made here
/// rather than by the driver, which on a software renderer first compiles a program to do it.
void addMipmaps(const GlObject& texture, const Pixels& pixels);

/// A framebuffer that draws into `texture`, left bound.
GlObject makeFramebuffer(const GlObject& texture);

/// None, with the compiler's words in `error`, when a shader is at fault.
GlObject makeProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& error);

} // namespace platform::render
