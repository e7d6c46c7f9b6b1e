#pragma once

#include "mivra/Context.hpp"

#include <span>

namespace platform {
class DisplayObject;
enum class BodyType;
struct Fixture;
struct TextOptions;
} // namespace platform

/// Reads and writes the pieces that prop definitions are made of.
namespace mivra::definition {

/// From the keys "x" and "y", each 0 when missing.
Point point(const Value& definition);
/// Only when both "width" and "height" are given.
std::optional<Size> size(const Value& definition);
void setSize(Value& definition, Size size);

/// Between points and the flat list x1, y1, x2, y2...
std::vector<Point> vertices(const Value& list);
Value flatten(std::span<const Point> points);

Value rectangleHotspot(Size size);
/// With the text and the font's name as they stand.
platform::TextOptions textOptions(const Value& definition);

/// Display properties may stand at the top of a prop's definition, where they win over those of its visual.
void moveDisplayKeysIntoVisual(Value& prop);
void applyDisplayProperties(const Value& visual, platform::DisplayObject& object);

platform::BodyType bodyType(const Value& physical);
platform::Fixture fixture(const Value& physical);

} // namespace mivra::definition
