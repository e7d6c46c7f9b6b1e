/*
 * Builds several types of visual in one class. The base's createVisual calls initVisual, which has
 * makeVisual make the object by its type and then gives it its look; makeStates calls initVisual
 * again for each state and gathers the results in a group. A hotspot that this adds to the
 * definition is then read by the base class.
 */
#include "mivra/props/PropEX.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/props/Definition.hpp"
#include "mivra/props/visuals/PropVisuals.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra {

PropEX::PropEX(Stage& stage, Value definition, std::string baseDir)
    : Prop(stage, std::move(definition), std::move(baseDir)) {
    // Set before initialize, which reads them. The share of -1 keeps a visual pinned to the bottom
    // clear of the whole inset: with the edge at 768, an inset of 20, a margin of 10 and a height
    // of 100, y is 768 - 20 - 10 - 50 = 688.
    rules = {.hasPhysics = false,
             .tracksPointOfInterest = false,
             .scalesOffset = true,
             .scalesRectangleHotspot = false,
             .sparesPolygonsOnWindows = false,
             .labelsHotspotEverywhere = true,
             .labelsIndex = false,
             .bottomInsetShare = -1};
}

PropEX& PropEX::create(Stage& stage, Value definition, std::string baseDir) {
    auto& prop = stage.engine.lifetimes.make<PropEX>(stage, std::move(definition), std::move(baseDir));
    prop.initialize();
    return prop;
}

/// The look is given here rather than afterwards, so that each state gets its own.
platform::DisplayObject* PropEX::initVisual(Value& definition) {
    platform::DisplayObject* visual = makeVisual(definition);
    if (!visual)
        return nullptr;

    visual->alpha = definition["alpha"].real(1);
    visual->isVisible = definition["isVisible"].boolean(true);
    if (platform::Shape* shape = visual->asShape()) {
        // The American spelling wins. A fill that is no list, or that gives no colour, leaves the
        // shape's own.
        const Value& fill = definition["fillColor"] ? definition["fillColor"] : definition["fillColour"];
        if (fill.isList())
            shape->fillColour = brondel::Colour::from(fill).value_or(shape->fillColour);
        if (definition["shader"])
            mivra.applyShader(*shape, definition["shader"]);
    }
    return visual;
}

platform::DisplayObject* PropEX::makeVisual(Value& definition) {
    const std::string type = definition["type"].text();
    if (type == "texture")
        return makeTexture(definition);
    if (type == "states")
        return makeStates(definition);

    if (type == "emitter") {
        if (!_emitter)
            _emitter.emplace();
        platform::DisplayObject* particles = PropVisuals::emitterInOwnColours(definition, *this);
        _emitter->connect(particles);
        return particles;
    }
    if (type != "group" && type != "label" && type != "shape" && type != "animation")
        return nullptr;

    for (const char* unknown : {"cornerRadius", "staticFont"})
        definition.set(unknown, {});
    platform::DisplayObject* visual = PropVisuals::create(definition, *this);
    if (type == "animation") {
        if (!_animation)
            _animation.emplace(*this);
        _animation->loadFrames(definition, visual);
    }
    return visual;
}

platform::DisplayObject* PropEX::makeTexture(Value& definition) {
    if (!definition["path"])
        return nullptr;
    // Measured here, which keeps the size cache out of it.
    if (!definition::size(definition))
        if (const auto size = engine.display.imageSize(PropVisuals::imagePath(definition, *this)))
            definition::setSize(definition, *size);

    // Read before texture is called, since that call may add a hotspot. An added one is moved by
    // the outline's offset: (3, 4) with an outline at (10, -2) ends at (13, 2). One from the
    // definition stays as given.
    const bool hadHotspot = definition["hotspot"].isMap();
    platform::DisplayObject* image = PropVisuals::texture(definition, *this);
    if (!hadHotspot && definition["hotspot"]) {
        const Point offset = definition::point(definition["hotspot"]) + definition::point(definition["outline"]);
        definition.edit("hotspot").set("x", offset.x);
        definition.edit("hotspot").set("y", offset.y);
    }
    return image;
}

platform::DisplayObject* PropEX::makeStates(Value& definition) {
    auto& group = getStage().getVisual().add<platform::Group>();
    props::States::Objects states;
    for (auto [name, state] : definition["states"].map())
        if (platform::DisplayObject* child = initVisual(state)) {
            group.insert(*child);
            states[name] = child;
        }
    _states = std::move(states);
    return &group;
}

// A name that is no state hides them all. Making the visual does not call this, so call it after
// create and again after createVisual; until then each state follows its own isVisible.
void PropEX::setState(std::string_view name) {
    _state = name;
    for (const auto& [stateName, child] : _states)
        if (child)
            child->isVisible = stateName == name;
}

void PropEX::animate(std::int64_t frames) {
    // _animation is filled here: update calls this only while there is a visual, and one of this
    // type went through loadFrames.
    if (getVisualType() == "animation")
        _animation->advance(frames);
}

// Unlike the base method, this does not itself call onItemPickup on the stage's scripts.
void PropEX::pickUp(const std::string& itemID, bool) {
    mivra.inventory->pickupItem(itemID);
}

} // namespace mivra
