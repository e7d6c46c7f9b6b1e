/*
 * Builds a named effect from a GLSL file and defines it with the display. loadShader tries the
 * game's folder before the framework's, and readInto copies the code lines into the kernel while
 * it acts on the marked comment lines. Includes go through readInto again and add to the same
 * effect.
 */
#include "mivra/assets/shaders/Shaders.hpp"

#include "platform/Engine.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"

#include <sstream>

namespace mivra {

namespace {

constexpr std::size_t maxParameters = 4;
constexpr int maxIncludeDepth = 4;

bool readInto(platform::EffectDefinition& effect, const platform::Files& files, std::string_view folder,
              std::string_view name, int depth = 0) {
    const auto source = files.read(fmt::format("{}/{}.glsl", folder, name));
    // The first file has depth 0, so includes may nest four deep; a file that includes itself
    // fails at depth 5 instead of recursing for ever.
    if (!source || depth > maxIncludeDepth)
        return false;

    std::istringstream lines(*source);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string marker, directive, argument;
        words >> marker >> directive >> argument;
        if (marker != "//!") {
            effect.kernel += line + "\n";
        } else if (directive == "timeDependent") {
            effect.isTimeDependent = true;
        } else if (directive == "include") {
            if (!readInto(effect, files, folder, argument, depth + 1))
                return false;
        } else if (directive == "parameter" && effect.parameters.size() < maxParameters) {
            // The index is taken before the parameter is added, so the first name stands for
            // parameters[0].
            effect.kernel += fmt::format("#define {} parameters[{}]\n", argument, effect.parameters.size());
            auto& parameter = effect.parameters.emplace_back(argument);
            words >> parameter.defaultValue >> parameter.min >> parameter.max;
        }
    }
    // Left to the outermost file, because its code may still use names that an included file
    // declared.
    for (const auto& parameter : effect.parameters)
        if (depth == 0)
            effect.kernel += fmt::format("#undef {}\n", parameter.name);
    return true;
}

} // namespace

bool loadShader(platform::Engine& engine, std::string_view name) {
    if (engine.display.hasEffect(name))
        return true;
    for (const char* folder : {"game/shaders", "mivra/assets/shaders"}) {
        // A fresh effect for each folder, so a failed read leaves no half-built kernel behind.
        platform::EffectDefinition effect{std::string(name)};
        if (readInto(effect, engine.files, folder, name)) {
            engine.display.defineEffect(effect);
            return true;
        }
    }
    return false;
}

} // namespace mivra
