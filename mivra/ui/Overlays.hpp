#pragma once

#include "mivra/Context.hpp"

namespace platform {
class Group;
class Rect;
} // namespace platform

/// What the panels that open over the scene have in common.
namespace mivra::ui {

/// A panel's share of the screen.
inline constexpr float panelShare = 0.9f;

/// As wide as a panel may be without covering the HUD's buttons.
float panelWidth(const Context& context);
/// Black at the given opacity, with round corners and a faint edge.
platform::Rect& addPanel(platform::Group& parent, Size size, float opacity);
void resizePanel(platform::Rect& panel, Size size);
/// 0 on every other platform, and on Android from API level 27 on.
float androidStatusBarHeight(const Context& context);

/// By the menu, a title card or a photo's canvas. No panel opens then, and no photo is taken.
bool isSceneCovered(const Context& context);

/// The place in a grid, counted from 1, to which an action such as "navigation-left" leads; 0 stands for none yet.
/// Left and right wrap round.
int navigate(std::string_view action, int index, int perRow, int count);
void returnNavigationToStage(const Context& context);

/// The colour as the grayscale mode, or else the sepia mode, has it.
Colour inColourMode(const Context& context, Colour colour);

} // namespace mivra::ui
