#pragma once

#include "tests/playthrough/Walkthrough.hpp"

namespace test {

/// Arrives in a location, clicks, drags and presses keys at random, and then has its walkthrough finish it from
/// whatever state that left. VELMARINE_RANDOM_EVENTS and VELMARINE_RANDOM_SEED change how long and how.
void finishAfterRandomPlay(std::string_view location, void (*walkthrough)(Player&));

} // namespace test
