/*
 * Builds a stage from its definition, runs it frame by frame and takes it down again. build runs a
 * fixed row of steps, postBuild then tells scripts and props that all is in place, and update
 * drives them from there on. reload is a teardown followed by both build calls. Since hooks may
 * reload or end the stage at nearly any point, tearDown raises _buildNumber, and loops that call
 * out compare it with the number they started with.
 */
#include "mivra/stage/Stage.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/time/Time.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Magnifier.hpp"
#include "mivra/stage/StageID.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Snapshot.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/time/Clock.hpp"

#include <ranges>

namespace mivra {

Stage::Stage(const Context& context, std::string folder, std::string baseDir)
    : Context(context), _path(std::move(folder)), _baseDir(std::move(baseDir)) {}

Stage::~Stage() = default;

void Stage::build(std::optional<WindowParams> windowParams) {
    // The flag is set before any work is done, so a build called from within a script returns at
    // once. It stays set when the definition cannot be read.
    if (isDestroyed() || std::exchange(_isBuilt, true))
        return;
    // On mobile devices the magnifying lens is handed out before the stage is built, provided that
    // the game has such an item and it was never picked up.
    if (Brondel.Device.isMobile() && !mivra.inventory->hasItemBeenPickedUp("magnifyingLens") &&
        mivra.inventory->getItem("magnifyingLens"))
        mivra.inventory->pickupItem("magnifyingLens", true);

    Brondel.Time.start();
    _windowParams = windowParams;
    if (!readDefinition())
        return;
    _events = engine.events.on(this, &Stage::onEvent);

    // Any script may end or reload the stage, and this build then has nothing more to do.
    const int build = _buildNumber;
    // The visual comes first because the props need a group to live in, and scripts start after
    // the props exist.
    for (const auto step : {&Stage::createVisual, &Stage::startPhysics, &Stage::buildProps, &Stage::placeVisual,
                            &Stage::startScripts, &Stage::applyStageShader, &Stage::zSort}) {
        (this->*step)();
        // If a step reloads the stage, the number goes from 0 to 1, say, and the inner build has
        // already run all steps. Going on here would run the remaining ones a second time on the
        // new stage.
        if (build != _buildNumber)
            return;
    }
    const double ms = Brondel.Time.stop("Stage built: " + _id);
    _buildTime = {ms, ms / platform::frameMilliseconds};
    takeOverNavigation();
}

bool Stage::readDefinition() {
    const std::string file = _path + "/stage.cfg";
    _config = Brondel.Utilities.decodeJsonFile(file);
    // On a first build, failing here leaves the ID, name and section empty and the stage without a
    // visual, which is why other methods test for these.
    if (!_config.isMap()) {
        engine.log.warning("{} holds no stage definition", file);
        return false;
    }
    const std::string stagesFolder = _baseDir + "/stages/";
    _id = withDashes(_path);
    // With the base "game", the path "game/stages/stage1/house" loses its first 12 characters, and
    // "stage1/house" is looked up. A path outside that folder is passed whole.
    _name = mivra.theatre->getStageName(_path.substr(_path.starts_with(stagesFolder) ? stagesFolder.size() : 0));
    _poiSection = "stage-" + _id;

    const Value& visual = _config["properties"]["visual"];
    const WindowParams window = _windowParams.value_or(WindowParams{});
    // The axes are settled separately: a window's xScale of 2 and a definition's yScale of 0.5
    // give {2, 0.5}. Where neither source has a value, the factor is 1.
    _scale = {window.xScale.value_or(visual["xScale"].real(1)), window.yScale.value_or(visual["yScale"].real(1))};
    return true;
}

void Stage::createVisual() {
    if (Brondel.Settings.get("graphicsUseSnapshots")) {
        _visual = engine.display.add<platform::Snapshot>(engine.display.contentSize() * 2);
        mivra.applyModeFilter(*_visual, true);
    } else {
        _visual = engine.display.add<platform::Group>();
    }
    // A plain group is its own content, while a snapshot has a group inside it. refresh relies on
    // this difference to tell the two apart.
    _content = _visual->asGroup();
}

void Stage::startPhysics() {
    const Value& physics = _config["physics"];
    // A stage without a "physics" entry does not start the engine at all.
    if (!physics)
        return;
    engine.physics.start();
    // The world draws nothing of its own, so "normal" is the only way it can be drawn.
    if (const std::string mode = physics["drawMode"].text("normal"); mode != "normal")
        engine.log.warning("{}/stage.cfg: the physics world has no draw mode '{}', and is drawn as \"normal\"", _path,
                           mode);
    if (const Value& gravity = physics["gravity"])
        engine.physics.setGravity({gravity["x"].real(), gravity["y"].real()});
}

void Stage::buildProps() {
    const int build = _buildNumber;
    // The loop walks a copy of the list, because a prop that reloads the stage makes
    // readDefinition replace _config in the middle of it.
    for (const Value& entry : Value::List(_config["props"].list())) {
        Value definition = resolveTemplate(entry);
        Prop* prop = definition ? addProp(std::move(definition)) : nullptr;
        // This test must come before the prop is touched, as a teardown has destroyed the props of
        // the earlier build.
        if (build != _buildNumber)
            return;
        if (prop && !prop->isScenery())
            prop->registerPointOfInterest();
    }
}

// Lays the entry over the template it names. A template {x: 10, y: 5} and an entry {config:
// "door", x: 40} give {x: 40, y: 5}. The stage's own folder is searched before the framework's,
// and an entry without "config" is used as it is. A missing template gives an empty value, which
// buildProps skips.
Value Stage::resolveTemplate(const Value& entry) const {
    const auto name = entry["config"].optionalText();
    if (!name)
        return entry;
    for (const std::string& folder : {_path, std::string("mivra/assets/props")}) {
        Value definition = Brondel.Utilities.decodeJsonFile(fmt::format("{}/{}.prop", folder, *name));
        if (!definition.isMap())
            continue;
        for (const auto& [key, value] : entry.map())
            if (key != "config")
                definition.set(key, value);
        return definition;
    }
    engine.log.warning("{}/stage.cfg: \"config\" names the missing template '{}'", _path, *name);
    return {};
}

void Stage::placeVisual() {
    const Value& visual = _config["properties"]["visual"];
    if (!_config["properties"] && !_windowParams)
        return;
    const WindowParams window = _windowParams.value_or(WindowParams{});
    // Each coordinate is taken from the window if it has one, else from the definition.
    _visual->x = window.x.value_or(visual["x"].real());
    _visual->y = window.y.value_or(visual["y"].real());
    _visual->z = window.z.value_or(visual["z"].real());
    refresh();
}

void Stage::postBuild() {
    const int build = _buildNumber;
    // All scripts hear of the stage change before the first of them gets onPostBuild.
    callScripts(&StageScript::onStageChange, _id);
    if (build == _buildNumber)
        callScripts(&StageScript::onPostBuild);
    // The list is a copy, so hooks may add or remove props meanwhile. Props destroyed on the way,
    // or left over from an earlier build, are passed over.
    for (Prop* prop : getProps())
        if (build == _buildNumber && !prop->isDestroyed())
            prop->postBuild();
}

void Stage::reload() {
    // Without this, an onDestroy hook that calls reload would start a teardown inside the
    // teardown.
    if (isEnding())
        return;
    tearDown();
    leaveScriptsToShell();
    // build would return at once if the flag were still set.
    _isBuilt = false;
    build();
    postBuild();
}

void Stage::update(float dt) {
    ++_frames;
    const Props props = getProps();
    // Runs from the last prop to the first over a copy. A prop destroyed by another one's update
    // earlier in the frame is skipped.
    for (Prop* prop : std::views::reverse(props))
        if (!prop->isDestroyed())
            prop->update(dt);

    if (_filterCapture)
        _filterCapture->toFront();
    for (Prop* prop : props)
        if (prop->isSentToFront())
            prop->toFront();
    // The order of these calls sets what lies on top: the flash over the fade, and the magnifier,
    // called last, over both.
    for (platform::DisplayObject* cover : {_fader.get(), _flasher.get()})
        if (cover)
            cover->toFront();
    if (_magnifier)
        _magnifier->toFront();

    refresh();
    callScripts(&StageScript::onUpdate, dt);
}

void Stage::refresh() {
    if (!_visual)
        return;
    // The cast holds because createVisual makes either a group that is its own content or a
    // snapshot.
    if (_visual.get() != _content.get())
        static_cast<platform::Snapshot&>(*_visual).invalidate();
    callScripts(&StageScript::onRefresh);
}

void Stage::show() {
    if (!_visual)
        return;
    _visual->isVisible = true;
    takeOverNavigation();
}

void Stage::hide() {
    if (_visual)
        _visual->isVisible = false;
}

// The stage that calls this last has the navigation. build and show call it, and hide does not
// give it back.
void Stage::takeOverNavigation() {
    mivra.input->setCurrentPOISection(_poiSection);
    mivra.hud->registerButtons(_poiSection);
}

std::optional<float> Stage::getZ() const {
    return _visual ? std::optional(_visual->z) : std::nullopt;
}

float Stage::getWidth() const {
    // A defined width of 800 in a window with an xScale of 1.5 gives 1200. Without a defined width
    // the visual is measured, and without a visual the result is 0.
    if (const auto width = _config["properties"]["width"].optionalReal())
        return *width * _windowParams.value_or(WindowParams{}).xScale.value_or(1);
    return _visual ? _visual->contentWidth() : 0;
}

float Stage::getHeight() const {
    if (const auto height = _config["properties"]["height"].optionalReal())
        return *height * _windowParams.value_or(WindowParams{}).yScale.value_or(1);
    return _visual ? _visual->contentHeight() : 0;
}

bool Stage::pointInBounds(Point point) const {
    // The first of the three that exists decides alone. If "bounds" exists but misses the point,
    // "border" is not asked.
    for (const char* id : {"bounds", "border", "back"})
        if (const Prop* prop = getProp(id))
            return prop->getVisual() && prop->visual().contentBounds().contains(point);
    return false;
}

void Stage::setFlag(std::string_view name, const Value& value, std::string_view scope) {
    // The flag's key is the full scope, a dash and the name, so "doorOpen" in the scope
    // "game-stages-stage1-house" is kept as "game-stages-stage1-house-doorOpen".
    const std::string fullScope = flagScope(scope);
    mivra.flags->set(fmt::format("{}-{}", fullScope, name), value, {}, false, fullScope);
}

Value Stage::getFlag(std::string_view name, std::string_view scope, const Slot& slot) const {
    return mivra.flags->get(fmt::format("{}-{}", flagScope(scope), name), slot);
}

bool Stage::isFlag(std::string_view name, const Value& value, std::string_view scope, const Slot& slot) const {
    return getFlag(name, scope, slot) == value;
}

std::string Stage::flagScope(std::string_view scope) const {
    // The default comes from the path and not from _id, which is empty when the definition could
    // not be read. Flags thus work on such a stage too. The prefix is added where the name lacks
    // it, so a stage's name and its ID lead to the same scope.
    const std::string name = scope.empty() ? withDashes(_path) : std::string(scope);
    return name.find(gameStagePrefix) == std::string::npos ? std::string(gameStagePrefix) + name : name;
}

void Stage::onEvent(const Event& event) {
    if (event.is(Event::Type::Inventory, Event::Phase::Selected)) {
        callScripts(&StageScript::onItemSelect, event.id);
    } else if (event.is(Event::Type::Inventory, Event::Phase::Deselected)) {
        callScripts(&StageScript::onItemDeselect, event.id);
    } else if (event.type == Event::Type::RefreshModeFilter) {
        mivra.applyModeFilter(*_visual, true);
        // A snapshot carries the filter for everything in it, so scripts are told only when there
        // is none.
        if (!Brondel.Settings.get("graphicsUseSnapshots"))
            callScripts(&StageScript::onModeFilterRefreshed);
    }
}

void Stage::onDestroy() {
    // A stage that was never built has nothing to take down, and one destroyed by a hook during
    // its teardown must not start another.
    if (_isBuilt && !_isTearingDown)
        tearDown();
}

void Stage::tearDown() {
    _isTearingDown = true;
    _focus = {};
    _magnifier.reset();
    _events.reset();
    if (!_poiSection.empty())
        mivra.input->clearPointsOfInterest(_poiSection);
    // The hooks run while props and scripts are still in place. Timers and tweens are cancelled
    // afterwards, which also catches those a hook may have started.
    callScripts(&StageScript::onDestroy);
    cancelTimers();
    cancelTransitions();

    // From here on, loops of the old build that are still on the call stack stop at their next
    // comparison.
    ++_buildNumber;
    // The scripts are set aside and not freed, because the teardown may have been called from a
    // hook of one of them, which still has to return.
    _retiredScripts = std::exchange(_scripts, {});
    // Each prop leaves the list before it is destroyed, so code that runs during its destruction
    // no longer finds it there. Working from the back until the list is empty also copes with
    // changes made meanwhile. Empty handles are just dropped.
    while (!_props.empty()) {
        const Handle<Prop> prop = _props.back();
        _props.pop_back();
        if (prop)
            engine.events.guard([&prop] { prop->destroy(); });
    }
    // Forgetting the shared prop scripts makes the next build load fresh ones.
    _propScripts.clear();
    _isBlurred = false;
    if (_visual)
        _visual->destroy();
    _isTearingDown = false;
}

} // namespace mivra
