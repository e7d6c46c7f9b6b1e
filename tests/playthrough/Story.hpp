#pragma once

#include "tests/playthrough/Walkthrough.hpp"

namespace test {

using Order = std::vector<std::string>;

/// An area's memories as they happened.
Order trueOrder(int area);
/// Has the location that the player is in finished by its own walkthrough.
void playLocation(Player& player);
/// From the hub round to the hub.
void playLoop(Player& player, const Order& order);
/// From the first start to the menu after the credits.
void playWholeGame(Player& player);

} // namespace test
