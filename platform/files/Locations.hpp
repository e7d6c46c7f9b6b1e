#pragma once

#include <string>
#include <vector>

namespace platform {

/// The resources installed beside this executable, or else those of the checkout that it was built from.
std::vector<std::string> findResourceRoots();

/// The game's folder within the player's XDG data folder.
std::string findDocumentsRoot();

} // namespace platform
