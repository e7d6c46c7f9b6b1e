#pragma once

#include <string_view>

namespace platform {
class Engine;
}

namespace mivra {

/// Defines the custom effect of that name, once, from "game/shaders/<name>.glsl" or else from the framework's own
/// folder. False when there is no such effect.
///
/// The comments of the file declare what the engine must know:
///
///     //! timeDependent
///     //! parameter <name> <default> <min> <max>
///     //! include <a file, from the same folder and without its extension>
///
/// The kernel reads each parameter by its name.
bool loadShader(platform::Engine& engine, std::string_view name);

} // namespace mivra
