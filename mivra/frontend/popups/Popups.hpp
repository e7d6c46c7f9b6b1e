#pragma once

#include "mivra/frontend/Popup.hpp"

namespace mivra::menu {

/// Makes every popup, hidden, for the caller to own.
std::vector<Popup*> createPopups(const Context& context);

} // namespace mivra::menu
