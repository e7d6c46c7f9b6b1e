/*
 * Makes textures, framebuffers and programs, each handed back as a GlObject that deletes its name
 * when it dies. The calls work through OpenGL's bindings, so they need a current context, and
 * making a texture or framebuffer replaces what was bound before. A program is compiled from two
 * shaders and linked; on failure the logs of all three objects are gathered.
 */
#include "platform/render/Gl.hpp"

#include <array>

namespace platform::render {
namespace {

constexpr GLsizei logCapacity = 1024;

void attachShader(GLuint program, GLenum stage, const std::string& source) {
    // OpenGL only marks an attached shader for deletion, so it outlives this handle until the
    // program goes, and errorsOf can still read its log.
    const GlObject shader(glCreateShader(stage), [](GLuint name) { glDeleteShader(name); });
    const char* text = source.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());
    glAttachShader(program, shader.name());
}

std::string errorsOf(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    std::array<char, logCapacity> log{};
    std::string errors;
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, logCapacity, nullptr, log.data());
        errors += log.data();
    }
    glGetProgramInfoLog(program, logCapacity, nullptr, log.data());
    return errors + log.data();
}

} // namespace

// Swapping hands the old name to `other`, whose destructor deletes it; assigning an object to
// itself changes nothing.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_name, other._name);
    std::swap(_deleter, other._deleter);
    return *this;
}

GlObject::~GlObject() {
    if (_name != 0)
        _deleter(_name);
}

GlObject makeTexture(PixelSize size, const Rgba* data, GLenum format) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), size.width, size.height, 0, format, GL_UNSIGNED_BYTE, data);
    // OpenGL's default here needs mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return {texture, [](GLuint name) { glDeleteTextures(1, &name); }};
}

void addMipmaps(const GlObject& texture, const Pixels& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    const Pixels* level = &pixels;
    Pixels smaller;
    for (GLint number = 1; level->size.width > 1 || level->size.height > 1; ++number) {
        // From the second round on, `level` points at `smaller` itself; halved has read it before
        // the assignment replaces it.
        smaller = halved(*level);
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA, smaller.size.width, smaller.size.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, smaller.data.data());
        level = &smaller;
    }
}

GlObject makeFramebuffer(const GlObject& texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    return {framebuffer, [](GLuint name) { glDeleteFramebuffers(1, &name); }};
}

GlObject makeProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& error) {
    GlObject program(glCreateProgram(), [](GLuint name) { glDeleteProgram(name); });
    attachShader(program.name(), GL_VERTEX_SHADER, vertexSource);
    attachShader(program.name(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.name());

    // A shader that failed to compile makes the link fail too, so this one check covers every
    // step.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE)
        return program;
    error = errorsOf(program.name());
    return {};
}

} // namespace platform::render
