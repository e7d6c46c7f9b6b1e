// The prop's visual, body and hotspot.

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/props/Definition.hpp"
#include "mivra/props/Hotspot.hpp"
#include "mivra/props/HotspotOverlay.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/props/visuals/PropVisuals.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/physics/Physics.hpp"

namespace mivra {

namespace {

/// The colour under either spelling of a key, which is left in the definition as a list under the British one.
std::optional<Colour> takeColour(Value& definition, std::string_view american, std::string_view british) {
    // The American key wins and stays in the definition as well. Without a readable colour under
    // the one chosen, the definition is untouched and the caller keeps the shape's own colour.
    const auto colour = brondel::Colour::from(definition[american] ? definition[american] : definition[british]);
    if (colour)
        definition.set(british, Value::List{colour->r, colour->g, colour->b, colour->a});
    return colour;
}

} // namespace

platform::DisplayObject& Prop::visual() const {
    if (!_visual && !isDestroyed())
        fail("has no visual");
    return *_visual;
}

void Prop::createVisual(Value definition) {
    _params.set("visual", std::move(definition));
    createVisual();
}

// Without a visual definition nothing is destroyed or made, yet the scripts still get
// onCreateVisual.
void Prop::createVisual() {
    if (_params["visual"].isMap())
        destroyVisual();
    // The onVisualDestroy hook that destroyVisual calls may have destroyed the prop.
    if (isDestroyed())
        return;

    if (_params["visual"].isMap()) {
        definition::moveDisplayKeysIntoVisual(_params);
        Value& definition = _params.edit("visual");
        _visualType = definition["type"].text();
        _visual = initVisual(definition);
        if (_visual) {
            // Measured before placeVisual applies the stage's scale; createHotspot passes the
            // scales on separately.
            if (!definition["hotspot"])
                definition.set("hotspot", definition::rectangleHotspot(_visual->size()));
            dressVisual(definition);
            placeVisual(definition);
            createHotspot();
            applyModeFilter();
            _stage->refresh();
        }
    }
    callScripts(&PropScript::onCreateVisual);
}

// The overlay and the hotspot are dropped before the visual they were made from. Scripts get the
// hook even if there was no visual.
void Prop::destroyVisual() {
    _overlay.reset();
    _hotspot.reset();
    if (_visual)
        _visual->destroy();
    callScripts(&PropScript::onVisualDestroy);
}

platform::DisplayObject* Prop::initVisual(Value& definition) {
    return PropVisuals::create(definition, *this);
}

void Prop::dressVisual(Value& definition) {
    _visual->alpha = definition["alpha"].real(1);
    _visual->isVisible = definition["isVisible"].boolean(true);

    const auto fill = takeColour(definition, "fillColor", "fillColour");
    const auto stroke = takeColour(definition, "strokeColor", "strokeColour");
    if (platform::Shape* shape = _visual->asShape()) {
        shape->fillColour = fill.value_or(shape->fillColour);
        shape->strokeColour = stroke.value_or(shape->strokeColour);
    }
    if (definition["shader"])
        mivra.applyShader(*_visual, definition["shader"]);
    if (definition["mask"])
        mivra.applyMask(*_visual, definition["mask"], _stage.get());
}

void Prop::placeVisual(const Value& definition) {
    const bool isPolygon = dynamic_cast<platform::Polygon*>(_visual.get()) != nullptr;
    if (!(isPolygon && rules.sparesPolygonsOnWindows && Brondel.Device.isWindows()))
        definition::applyDisplayProperties(definition, *_visual);

    const Point stageScale = _stage->getScale();
    // Multiplied onto the scale that is there: 2 on a stage scaled by 1.5 gives 3. A second call
    // on the same visual would scale it twice.
    _visual->xScale *= stageScale.x;
    _visual->yScale *= stageScale.y;

    const Point offset = definition::point(definition);
    // Measured from the centre of the content. With the centre at (512, 384), an offset of (100,
    // -50) puts the visual at (612, 334); under scalesOffset and a stage scale of 1.5 the offset
    // is (150, -75), hence (662, 309).
    setPosition(rules.scalesOffset ? Point{offset.x * stageScale.x, offset.y * stageScale.y} : offset, true);
    _visual->z = definition["z"].real();
    _isPinned = definition["screenEdges"].isMap();
}

void Prop::applyModeFilter() {
    if (!_visual || Brondel.Settings.get("graphicsUseSnapshots"))
        return;
    mivra.applyModeFilter(*_visual, true);

    // Without a colour mode that has cleared the fill's effect, and the prop's own belongs there.
    const platform::Shape* shape = _visual->asShape();
    if (const Value& shader = _params["visual"]["shader"]; shader && shape && !shape->effect)
        mivra.applyShader(*_visual, shader);
}

void Prop::onModeFilterRefreshed() {
    applyModeFilter();
}

// Runs every frame, so on a pinned axis it undoes what setPosition did. An axis without an edge is
// left alone, left wins over right, and bottom over top.
void Prop::pinToScreenEdges() {
    const Value& edges = _params["visual"]["screenEdges"];
    const Bounds screen = engine.display.screenBounds();
    const platform::Insets insets = engine.display.safeAreaInsets();
    const Size half = _visual->contentBounds().size() * 0.5f;

    if (edges["left"])
        _visual->x = screen.xMin + insets.left + edges["left"].real() + half.width;
    else if (edges["right"])
        _visual->x = screen.xMax - insets.right - edges["right"].real() - half.width;

    // With the edge at 768, an inset of 20, a margin of 10 and a height of 100, a share of 0.5
    // gives 768 + 10 - 10 - 50 = 718.
    if (edges["bottom"])
        _visual->y = screen.yMax + insets.bottom * rules.bottomInsetShare - edges["bottom"].real() - half.height;
    else if (edges["top"])
        _visual->y = screen.yMin + insets.top + edges["top"].real() + half.height;
}

void Prop::createPhysical(const Value& definition) {
    // Going without a body is no error, and the hook is called all the same. rules.hasPhysics is
    // not asked here, but in initialize.
    if (definition && _visual && engine.physics.isRunning()) {
        platform::Body& body =
            engine.physics.addBody(*_visual, definition::bodyType(definition), {definition::fixture(definition)});
        body.setLinearDamping(definition["linearDamping"].real());
        body.setAngularDamping(definition["angulardamping"].real());
    }
    callScripts(&PropScript::onCreatePhysical);
}

void Prop::createHotspot() {
    _overlay.reset();
    if (!_visual)
        return;
    const Value& visual = _params["visual"];
    // Taken from the definition, because the visual's own scale already contains the stage's,
    // which is passed beside it.
    const Point scale =
        rules.scalesRectangleHotspot ? Point{visual["xScale"].real(1), visual["yScale"].real(1)} : Point{1, 1};
    _hotspot = Hotspot::create(visual["hotspot"], *_visual, _stage->getVisual(), _stage->getScale(), scale);
}

bool Prop::positionInBounds(Point point) const {
    if (!_hotspot || !_visual)
        return false;
    // The hotspot is compared in the coordinates of the stage's visual, so the point of the screen
    // is converted first. Whether the prop is visible or disabled is not looked at here.
    const Point local = _stage->getVisual().contentToLocal(point);
    return _hotspot->type() == Hotspot::Type::Rectangle ? _hotspot->contentBounds().contains(local)
                                                        : _hotspot->contains(local);
}

float Prop::getZ() const {
    return _visual ? _visual->z : 0;
}

float Prop::getRotation() const {
    return _visual ? _visual->rotation : 0;
}

Point Prop::getPosition() const {
    return _visual ? _visual->position() : Point{};
}

void Prop::setPosition(Point position, bool fromCentre) {
    // Changes the visual alone, not the definition, so createVisual goes back to the defined
    // place.
    if (_visual)
        _visual->setPosition(fromCentre ? engine.display.contentCentre() + position : position);
}

void Prop::toFront() {
    if (_visual)
        _visual->toFront();
}

void Prop::toBack() {
    if (_visual)
        _visual->toBack();
}

} // namespace mivra
