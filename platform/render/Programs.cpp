/*
 * Builds GLSL programs out of pieces of text, keeps them by the features they need and feeds them
 * their uniforms. Programs::use finds a program through programFor, which calls compile on a miss,
 * then makes it current and sets this command's values. Samplers are tied to their texture units
 * once, when a program is made; sizes and matrices are set at each use.
 */
#include "platform/render/Programs.hpp"

#include "platform/base/Log.hpp"
#include "platform/render/Texture.hpp"

namespace platform::render {
namespace {

// Every target has its top row first, so a fragment's coordinates are those of its pixel.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
uniform vec2 targetSize;
out vec2 fragmentUv;
out vec4 fragmentTint;
void main() {
    fragmentUv = vertexUv;
    fragmentTint = vertexTint;
    gl_Position = vec4(2.0 * vertexPosition / targetSize - 1.0, 0.0, 1.0);
}
)";

// stencilAt takes the centre of a fragment's pixel back into the stencil's own unit square and
// reads the red channel there. Outside 0 to 1 it gives 0, so a stencil hides all beyond its edges
// instead of stretching its border.
constexpr const char* fragmentPreamble = R"(#version 300 es
precision highp float;
in vec2 fragmentUv;
in vec4 fragmentTint;
out vec4 fragmentColour;
uniform highp sampler2D fillTexture;
uniform float time;
uniform vec2 texelSize;
uniform vec4 parameters;
float stencilAt(highp sampler2D stencil, mat3x2 toStencil) {
    vec2 uv = toStencil * vec3(gl_FragCoord.xy, 1.0);
    return uv == clamp(uv, 0.0, 1.0) ? textureLod(stencil, uv, 0.0).r : 0.0;
}
)";

// Both forms of source share a signature, so a kernel's shade can call it with or without a
// texture.
constexpr const char* texturedSource = "vec4 source(vec2 uv) { return texture(fillTexture, uv); }\n";
constexpr const char* whiteSource = "vec4 source(vec2 uv) { return vec4(1.0); }\n";
constexpr const char* plainKernel = "vec4 shade(vec2 uv, vec4 tint) { return source(uv) * tint; }\n";

} // namespace

void Programs::use(const DrawCommand& command, const Transform& toPixels, PixelSize target, float time) {
    const TexturePtr& texture = command.fill.texture;
    const Program& program = programFor({command.shading.kernel, texture != nullptr, command.stencils.size()});
    glUseProgram(program.object.name());
    glUniform2f(program.targetSize, float(target.width), float(target.height));

    if (command.shading.kernel) {
        const PixelSize texels = texture ? texture->size : PixelSize{1, 1};
        glUniform2f(program.texelSize, 1 / float(texels.width), 1 / float(texels.height));
        glUniform1f(program.time, command.shading.time.value_or(time));
        glUniform4fv(program.parameters, 1, command.shading.parameters.data());
    }

    std::vector<float> matrices;
    for (const Stencil& stencil : command.stencils) {
        // The inverse leads from pixels to the stencil. Six floats a stencil, column after column,
        // are the layout of a mat3x2, hence no transposing.
        const auto [xAxis, yAxis, origin] = (toPixels * stencil.placement).inverse();
        matrices.insert(matrices.end(), {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y});
    }
    if (!matrices.empty())
        glUniformMatrix3x2fv(program.toStencil, GLsizei(command.stencils.size()), GL_FALSE, matrices.data());
}

const Programs::Program& Programs::programFor(const Features& features) {
    if (const auto found = _programs.find(features); found != _programs.end())
        return found->second;

    GlObject object = compile(features);
    // A kernel that fails gives way to the plain one, with the same texture and stencils. The
    // result is kept under the failed kernel's key, so the failure is met and logged only once.
    if (!object && features.kernel)
        object = compile({nullptr, features.isTextured, features.stencilCount});

    // The name is copied here because the braces below are evaluated in order: object has already
    // been moved from when the locations are asked for.
    const auto uniform = [id = object.name()](const std::string& name) {
        return glGetUniformLocation(id, name.c_str());
    };
    // glUniform1i acts on the current program. Unit 0 is the fill's, so stencil 0 reads unit 1,
    // which is where Renderer::submit binds it.
    glUseProgram(object.name());
    for (std::size_t i = 0; i < features.stencilCount; ++i)
        glUniform1i(uniform(fmt::format("stencil{}", i)), GLint(i + 1));
    Program program{std::move(object),    uniform("targetSize"), uniform("time"),
                    uniform("texelSize"), uniform("parameters"), uniform("toStencil")};
    return _programs.emplace(features, std::move(program)).first->second;
}

// The pieces are ordered so that functions are defined before they are called. A textured fill
// with one stencil ends in max(shade(fragmentUv, fragmentTint) * stencilAt(stencil0,
// toStencil[0]), 0.0).
GlObject Programs::compile(const Features& features) const {
    std::string source = fragmentPreamble;
    source += features.isTextured ? texturedSource : whiteSource;
    source += features.kernel ? features.kernel->source : plainKernel;

    std::string colour = "shade(fragmentUv, fragmentTint)";
    if (features.stencilCount > 0)
        source += fmt::format("\nuniform mat3x2 toStencil[{}];", features.stencilCount);
    for (std::size_t i = 0; i < features.stencilCount; ++i) {
        source += fmt::format("\nuniform highp sampler2D stencil{};", i);
        colour += fmt::format(" * stencilAt(stencil{0}, toStencil[{0}])", i);
    }
    // Mesa 22 runs shaders that only sample and multiply on a short cut, which mixes up their inputs. This keeps them
    // off it.
    if (features.isTextured || features.kernel)
        colour = fmt::format("max({}, 0.0)", colour);
    source += fmt::format("\nvoid main() {{ fragmentColour = {}; }}\n", colour);

    std::string error;
    GlObject program = makeProgram(vertexShader, source, error);
    if (!program)
        _log.warning("The shader for {} does not compile: {}", features.kernel ? features.kernel->name : "fills",
                     error);
    return program;
}

} // namespace platform::render
