/*
 * Carries a stage object through its life: the constructor reads the definition, initialize builds
 * the visual, the body and the scripts, update runs once a frame, and onDestroy takes it all down.
 * initialize is separate because it relies on virtual methods and on the rules that a derived
 * constructor sets. _params holds the definition, while _properties holds its free keys, which can
 * change without touching the definition. Camera and menu events hide the prop for a while and
 * bring it back through _wasVisible.
 */
#include "mivra/props/Prop.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/props/Hotspot.hpp"
#include "mivra/props/HotspotOverlay.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Group.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace mivra {

namespace {

/// The keys of a definition that the prop takes for itself, and that are thus no free properties.
constexpr std::array ownKeys{"id", "name", "stage", "description", "verb", "isScenery", "blocksInput", "visual"};
constexpr std::string_view sentToFrontKey = "sendToFront";

Value roundedToTenths(const Value& value) {
    return value.isNumber() ? Value(brondel::Maths::round(value.number(), 1)) : value;
}

} // namespace

// Members are initialised in the order of their declaration: _params must precede the fields read
// from it, and _id must precede _name, which falls back to it.
Prop::Prop(Stage& stage, Value definition, std::string baseDir)
    : Context(stage),
      _stage(stage),
      _params(std::move(definition)),
      _id(_params["id"].text()),
      _uuid(Brondel.Random.uuid()),
      _baseDir(std::move(baseDir)),
      _name(_params["name"].text(_id)),
      _verb(_params["verb"].text()),
      _description(_params["description"]),
      _isScenery(_params["isScenery"]) {}

Prop::~Prop() = default;

// The visual and the body come before the scripts are loaded, so their creation hooks find an
// empty _scripts.
void Prop::initialize() {
    createVisual();
    if (_params["physical"] && rules.hasPhysics)
        createPhysical(_params["physical"]);

    for (const auto& [key, value] : _params.map())
        if (std::ranges::find(ownKeys, key) == ownKeys.end())
            _properties.set(key, value);
    _isSentToFront = bool(_properties[sentToFrontKey]);

    _events = engine.events.on(this, &Prop::onEvent);
    loadScripts(_params["scripts"]);
    callScripts(&PropScript::onBuild);

    const auto hasBeenPickedUp = [this](const std::string& item) { return mivra.inventory->hasItemBeenPickedUp(item); };
    // One item already taken is enough: with "key" and "map" listed, having the map alone hides
    // the prop. This follows onBuild, so a script that shows the prop there is overruled.
    if (std::ranges::any_of(_params["inventoryID"].texts(), hasBeenPickedUp)) {
        hide();
        disable();
    }
}

// Looks up another prop's visual, so the stage's props must be initialised by now. A holder that
// is missing, is this prop itself or is no group changes nothing.
void Prop::postBuild() {
    if (const auto groupID = _params["visual"]["group"].optionalText(); groupID && _visual) {
        const Prop* holder = _stage->getProp(*groupID);
        if (holder && holder != this && holder->_visual)
            if (platform::Group* group = holder->_visual->asGroup())
                group->insert(*_visual);
    }
    callScripts(&PropScript::onPostBuild);
}

void Prop::update(float dt) {
    ++_frames;
    if (_visual) {
        if (_isPinned)
            pinToScreenEdges();
        if (_overlay)
            _overlay->redraw();
        animate(_frames);
    }
    // Repeated every frame, so that a prop shown while the menu is open is hidden as well.
    if (mivra.frontend && mivra.frontend->isOpen())
        hideFromFrontend();
    callScripts(&PropScript::onUpdate, dt);
}

void Prop::setProperty(std::string_view key, Value value) {
    _properties.set(key, std::move(value));
    if (key == sentToFrontKey)
        _isSentToFront = bool(_properties[key]);
}

void Prop::onDestroy() {
    _events.reset();
    destroyVisual();
    callScripts(&PropScript::onDestroy);
    // Last, because callScripts still needs the list. If a hook destroys the prop, the list
    // empties during a callScripts loop, which rereads the size on every turn and so ends.
    _scripts.clear();
}

void Prop::onEvent(const Event& event) {
    using enum Event::Type;
    using enum Event::Phase;

    if (event.is(Camera, PrePhoto) || event.is(Camera, PostPhoto))
        onPhoto(event.phase == PrePhoto);
    else if (event.is(Frontend, Opened))
        hideFromFrontend();
    else if (event.is(Frontend, Closed))
        showAgain();
    else if (event.type == RefreshModeFilter)
        onModeFilterRefreshed();
}

void Prop::onPhoto(bool isAboutToBeTaken) {
    if (!_params["isCameraShy"])
        return;
    if (isAboutToBeTaken) {
        _wasVisible = isVisible();
        hide();
    } else {
        showAgain();
    }
    _stage->refresh();
}

// Sets _wasVisible just when it hides the prop itself, so a prop hidden before the menu opened
// stays hidden when it closes.
void Prop::hideFromFrontend() {
    if (isVisible() && _properties["isFrontendShy"]) {
        _wasVisible = true;
        hide();
    }
}

void Prop::showAgain() {
    if (std::exchange(_wasVisible, false))
        show();
}

std::string Prop::getQualifiedID() const {
    return _stage->getID() + "-" + _id;
}

// Rounds inside _params, so the change stays: an x of 12.34 is 12.3 from then on. The visual on
// screen does not move, and positions given through setPosition are not in the result.
std::string Prop::exportDefinition() {
    if (_params["visual"]) {
        Value& visual = _params.edit("visual");
        for (const char* key : {"x", "y"})
            visual.set(key, roundedToTenths(visual[key]));
        if (visual["vertices"]) {
            Value::List vertices = visual["vertices"].list();
            std::ranges::transform(vertices, vertices.begin(), roundedToTenths);
            visual.set("vertices", std::move(vertices));
        }
    }
    return _params.toJson();
}

void Prop::setFlag(std::string_view name, const Value& value) {
    mivra.flags->set(fmt::format("{}-{}", _id, name), value);
}

Value Prop::getFlag(std::string_view name) const {
    return mivra.flags->get(fmt::format("{}-{}", _id, name));
}

bool Prop::isFlag(std::string_view name, const Value& value) const {
    return mivra.flags->is(fmt::format("{}-{}", _id, name), value);
}

void Prop::loadScripts(const Value& entries) {
    for (const Value& entry : entries.list()) {
        std::string name = entry["name"].text();
        // A script that does not load is left out, so callScripts can call every entry without a
        // null check.
        if (std::shared_ptr<PropScript> script = _stage->loadPropScript(name)) {
            script->prop = *this;
            script->stage = _stage;
            _scripts.push_back({std::move(name), std::move(script)});
        }
    }
}

PropScript* Prop::getScript(std::string_view name) const {
    const auto found = std::ranges::find(_scripts, name, &AttachedScript::name);
    return found == _scripts.end() ? nullptr : found->script.get();
}

void Prop::fail(std::string_view problem) const {
    throw std::logic_error(
        fmt::format("The prop '{}' of {} {}.", _id, _stage ? _stage->getPath() : "no stage", problem));
}

} // namespace mivra
