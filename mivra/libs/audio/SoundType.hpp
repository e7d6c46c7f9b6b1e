#pragma once

#include <array>
#include <string_view>

namespace brondel {

/// Each type has its own volume and its own range of channels, dealt in this order.
enum class SoundType { Music, Voice, Background, SFX };

inline constexpr std::array soundTypes{SoundType::Music, SoundType::Voice, SoundType::Background, SoundType::SFX};

/// As in folder names and configuration.
constexpr std::string_view nameOf(SoundType type) {
    return std::array{"music", "voice", "background", "sfx"}[static_cast<std::size_t>(type)];
}

} // namespace brondel
