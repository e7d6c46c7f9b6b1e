/*
 * Turns the loosely typed values of prop definitions into the platform's structures, and some of
 * them back. Most reads carry a fallback, be it zero, a platform default or what the object has
 * already. Display keys are first moved into the prop's visual and then applied from there to the
 * display object. One table of number fields serves both steps, so a field added to it is both
 * moved and applied.
 */
#include "mivra/props/Definition.hpp"

#include "platform/display/Text.hpp"
#include "platform/physics/Physics.hpp"

#include <algorithm>

namespace mivra::definition {

namespace {

using platform::DisplayObject;

constexpr std::pair<const char*, float DisplayObject::*> numberFields[] = {
    {"alpha", &DisplayObject::alpha},   {"rotation", &DisplayObject::rotation}, {"xScale", &DisplayObject::xScale},
    {"yScale", &DisplayObject::yScale}, {"anchorX", &DisplayObject::anchorX},   {"anchorY", &DisplayObject::anchorY},
};

// These are moved as well, but x, y, z and text are not read by applyDisplayProperties.
constexpr std::array otherDisplayKeys{"x",     "y",          "z",           "text",        "isVisible",
                                      "width", "height",     "strokeWidth", "blendMode",   "maskX",
                                      "maskY", "maskScaleX", "maskScaleY",  "maskRotation"};

platform::BlendMode blendModeNamed(std::string_view name) {
    using enum platform::BlendMode;
    // Any other name, the empty one included, gives Normal.
    return name == "add" ? Add : name == "multiply" ? Multiply : name == "screen" ? Screen : Normal;
}

} // namespace

Point point(const Value& definition) {
    return {definition["x"].real(), definition["y"].real()};
}

std::optional<Size> size(const Value& definition) {
    // One dimension alone counts as no size at all, which lets Hotspot::create go on to a radius
    // or vertices.
    if (!definition["width"].isNumber() || !definition["height"].isNumber())
        return {};
    return Size{definition["width"].real(), definition["height"].real()};
}

void setSize(Value& definition, Size size) {
    definition.set("width", size.width);
    definition.set("height", size.height);
}

std::vector<Point> vertices(const Value& list) {
    std::vector<Point> points;
    // An odd number at the end is dropped: five numbers give two points, and a single one gives
    // none.
    for (std::size_t i = 0; i + 1 < list.list().size(); i += 2)
        points.push_back({list.at(i).real(), list.at(i + 1).real()});
    return points;
}

Value flatten(std::span<const Point> points) {
    Value::List list;
    for (const Point point : points)
        list.insert(list.end(), {point.x, point.y});
    return list;
}

Value rectangleHotspot(Size size) {
    return Value::Map{{"width", size.width}, {"height", size.height}, {"x", 0}, {"y", 0}};
}

platform::TextOptions textOptions(const Value& definition) {
    const Value& text = definition["text"];
    return {.text = text ? text.toString() : "",
            .font = definition["font"].text(),
            .fontSize = definition["fontSize"].real(12),
            .width = definition["width"].real(),
            .height = definition["height"].real(),
            .align = platform::textAlignNamed(definition["align"].text())};
}

void moveDisplayKeysIntoVisual(Value& prop) {
    const auto move = [&](std::string_view key) {
        // Asks for absence, not truth, so that an explicit false or 0 is moved too.
        if (!prop[key].isAbsent()) {
            prop.edit("visual").set(key, prop[key]);
            prop.set(key, {});
        }
    };
    for (const auto& [key, field] : numberFields)
        move(key);
    std::ranges::for_each(otherDisplayKeys, move);
}

void applyDisplayProperties(const Value& visual, DisplayObject& object) {
    // The field's present value is its own fallback, so a missing key changes nothing.
    for (const auto& [key, field] : numberFields)
        object.*field = visual[key].real(object.*field);
    object.isVisible = visual["isVisible"].boolean(object.isVisible);
    // A dimension given alone keeps the other: a width of 50 on an object of 20 by 30 makes it 50
    // by 30.
    if (visual["width"] || visual["height"])
        object.setSize({visual["width"].real(object.width()), visual["height"].real(object.height())});

    if (platform::Shape* shape = object.asShape()) {
        shape->strokeWidth = visual["strokeWidth"].real(shape->strokeWidth);
        // The blend mode does not fall back on the shape's present one: without the key it becomes
        // Normal.
        shape->blendMode = blendModeNamed(visual["blendMode"].text());
    }
    // Mask keys have no effect on an object without a mask.
    if (auto& mask = object.mask) {
        mask->position = {visual["maskX"].real(mask->position.x), visual["maskY"].real(mask->position.y)};
        mask->scale = {visual["maskScaleX"].real(mask->scale.x), visual["maskScaleY"].real(mask->scale.y)};
        mask->rotation = visual["maskRotation"].real(mask->rotation);
    }
}

platform::BodyType bodyType(const Value& physical) {
    using enum platform::BodyType;
    const std::string name = physical["type"].text();
    // A missing or unknown type makes a dynamic body.
    return name == "static" ? Static : name == "kinematic" ? Kinematic : Dynamic;
}

platform::Fixture fixture(const Value& physical) {
    // A default fixture lends its density, friction and bounce, so those numbers are kept in the
    // platform alone.
    const platform::Fixture usual;
    return {.radius = physical["radius"].optionalReal(),
            .polygon = vertices(physical["shape"]),
            .density = physical["density"].real(usual.density),
            .friction = physical["friction"].real(usual.friction),
            .bounce = physical["bounce"].real(usual.bounce),
            .isSensor = physical["isSensor"].boolean()};
}

} // namespace mivra::definition
