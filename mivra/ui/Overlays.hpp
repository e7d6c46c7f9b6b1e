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
/// 0 on every other platform.
float androidStatusBarHeight(const Context& context);

/// How far this frame's turn of the mouse wheel moves a list down.
float wheelScroll(const Context& context);
/// How far a list must move down to show the point of interest that was just jumped to, with a margin to spare.
/// Above the screen, this also moves the cursor by that margin.
float scrollToJump(const Context& context, float marginAbove, float marginBelow);
void returnNavigationToStage(const Context& context);

/// The colour as the grayscale mode, or else the sepia mode, has it.
Colour inColourMode(const Context& context, Colour colour);

} // namespace mivra::ui
