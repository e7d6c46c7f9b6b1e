/*
 * Builds stages, keeps a list of the live ones with one of them current, and drives them each
 * frame. loadStage() turns a name into a path, checks that the stage exists, has buildStage()
 * build and list it, and then records it in the flags. A stage marked for removal stays in the
 * list until update() or destroyCurrentStage() destroys it. A stage's scripts may load another
 * stage while the first is still being built, so the loading code looks again at who is current
 * afterwards.
 */
#include "mivra/theatre/Theatre.hpp"

#include "mivra/chapters/Chapters.hpp"
#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/stage/StageID.hpp"
#include "mivra/theatre/PolygonTool.hpp"
#include "mivra/theatre/PropPointer.hpp"
#include "mivra/theatre/StageTransition.hpp"
#include "mivra/theatre/TextureSizeCache.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"

#include <algorithm>
#include <ranges>

namespace mivra {

namespace {

constexpr std::string_view builtInFolder = "mivra/assets/stages/";
// Holds a map from stage path to true, whereas the flag below holds a single path.
constexpr std::string_view visitedFlag = "theatre-visitedStages";
constexpr std::string_view currentStageFlag = "theatre-currentStage";

} // namespace

Theatre::Theatre(const Context& context)
    : Manager(context),
      _config(readConfig("theatre")),
      _cursorDisabledStages(_config["cursorDisabledStages"].texts()),
      _transition(std::make_unique<StageTransition>(context)),
      _pointer(std::make_unique<PropPointer>(context)),
      _polygonTool(std::make_unique<PolygonTool>(context)),
      _textureSizes(std::make_unique<TextureSizeCache>(context)) {
    Brondel.Terminal.registerCommand(
        "loadStage",
        [this](const Value& arguments) {
            const std::string name = arguments.at(0).text();
            if (!stageFileExists(getStagePath(name))) {
                Brondel.Terminal.print("Stage not found: " + name);
                return;
            }
            // Typed at the menu, it goes straight to the stage: the menu closes over the stage built here, and
            // builds no other, as it would to resume the game.
            const bool isFromMenu = mivra.frontend->isOpen();
            // changeStage() gives nothing when it refuses, and then the menu stays open.
            if (changeStage(name) && isFromMenu) {
                _isFirstStageLoaded = true;
                // Asked again because toggle() would reopen a menu that the change has already
                // closed.
                if (mivra.frontend->isOpen())
                    mivra.frontend->toggle();
            }
        },
        "Load a stage.");
}

// Defined here because the header only declares the classes behind the unique_ptr members, and
// deleting them needs the full types.
Theatre::~Theatre() = default;

void Theatre::postInit() {}

void Theatre::onLoad(const std::string&) {
    _visitedStages = mivra.flags->get(visitedFlag);
}

void Theatre::reset() {
    _lastVisitedStageID.clear();
    _visitedStages = {};
    // Only marked here, so that update() destroys it in its own pass.
    if (Stage* stage = getCurrentStage()) {
        stage->callScripts(&StageScript::onReset);
        stage->markForRemoval();
    }
    // The hook may have moved on to another stage, which belongs to the old game no less.
    if (Stage* stage = std::exchange(_currentStage, {}).get())
        stage->markForRemoval();
    abandonChange();
    _pointer->forgetPrimaryProp();
}

// Goes through the stages from the top down. One that an earlier update in the same pass has
// destroyed is skipped, and empty handles are swept out only after the loop.
void Theatre::update(float dt) {
    if (mivra.inventory->isOpen())
        _pointer->unhighlightPrimaryProp();
    followContentSize();

    const auto stages = getLiveStages();
    for (Stage* stage : std::views::reverse(stages)) {
        if (stage->markedForRemoval())
            stage->destroy();
        else if (!stage->isDestroyed())
            engine.events.guard([stage, dt] { stage->update(dt); });
    }
    std::erase_if(_stages, [](const Handle<Stage>& stage) { return !stage; });

    // What is raised last lies on top, so the HUD comes after the transition's pictures and
    // whatever the stage's scripts raise.
    _transition->toFront();
    if (Stage* stage = getCurrentStage())
        stage->callScripts(&StageScript::toFront);
    mivra.hud->toFront();
}

// A stage is laid out around the centre of the content area, so it is rebuilt when the window changes shape; but not in
// the middle of a scripted passage, which would then never end.
void Theatre::followContentSize() {
    const Stage* stage = getCurrentStage();
    if (!stage || _contentSize == engine.display.contentSize())
        return;
    // The new size is not recorded on this way out, so the check repeats each frame and the
    // rebuild follows once nothing stands against it.
    if (_isChangingStage || stage->getFocus() || mivra.input->isDisabled() || mivra.cinematic->isStarted() ||
        mivra.frontend->hasPopup())
        return;
    _contentSize = engine.display.contentSize();
    reloadCurrentStage();
}

std::optional<std::string> Theatre::getStageDefinition(std::string_view name) const {
    return _config["stages"][name].optionalText();
}

// A path from the configuration wins; otherwise "stage1-house" becomes "stage1/house". A path with
// no dashes and no entry of its own comes back unchanged, which lets callers pass either form.
std::string Theatre::getStagePath(std::string_view name) const {
    std::string path(name);
    std::ranges::replace(path, '-', '/');
    return getStageDefinition(name).value_or(path);
}

// Searches the configured stages by value, so if two names share a path the first one found is
// given. An unlisted path gets its dashes back.
std::string Theatre::getStageName(std::string_view path) const {
    for (const auto& [name, mapped] : _config["stages"].map())
        if (mapped == Value(path))
            return name;
    return withDashes(path);
}

bool Theatre::stageFileExists(std::string_view path) const {
    // An empty path would otherwise ask for a stage.cfg directly in the stages folder.
    if (path.empty() || path.find("..") != std::string_view::npos)
        return false;
    return engine.files.exists(fmt::format("{}{}/stage.cfg", gameStagesFolder, path)) || isBuiltIn(path);
}

bool Theatre::isBuiltIn(std::string_view path) const {
    return engine.files.exists(fmt::format("{}{}/stage.cfg", builtInFolder, path));
}

std::optional<std::string> Theatre::getSavedStage(const Slot& slot) const {
    const std::string path = getStagePath(mivra.flags->get(currentStageFlag, slot).text());
    return stageFileExists(path) ? std::optional(path) : std::nullopt;
}

// Visits are kept by path, so a name and its path give the same answer. The current slot is
// answered from memory, other slots from their flags.
bool Theatre::hasStageBeenVisited(std::string_view name, const Slot& slot) const {
    const std::string path = getStagePath(name);
    return slot.isCurrent() ? _visitedStages[path].boolean() : mivra.flags->get(visitedFlag, slot)[path].boolean();
}

std::vector<Stage*> Theatre::getLiveStages() const {
    std::vector<Stage*> stages;
    for (const Handle<Stage>& stage : _stages)
        if (stage)
            stages.push_back(stage.get());
    return stages;
}

Stage* Theatre::loadFirstStage() {
    _isFirstStageLoaded = true;
    // Comes before getSavedStage(), which must see the flags as the reset leaves them.
    if (mivra.flags->is(currentStageFlag, "credits"))
        mivra.reset();
    const std::optional<std::string> saved = getSavedStage();
    const std::string name = saved ? *saved : chooseOpeningStage();
    // Set before the stage is loaded, so that its scripts and an autosave in loadStage() already
    // find them.
    for (const char* flag : {"frontendClosed", "playGamePressed", "gameStarted"})
        mivra.flags->set(flag, true);
    return loadStage(name, &Stage::postBuild);
}

// Without a prologue this is the configured first stage. With one the game is started here, and
// the choice falls on the stage set before the first chapter or, where none is set, on the chapter
// card.
std::string Theatre::chooseOpeningStage() {
    if (!mivra.chapters->hasPrologue())
        return getFirstStage();
    mivra.startGame();
    if (firstStageBeforeFirstChapter().empty())
        return std::string(Chapters::cardStageName);
    mivra.leaveMenuSoon();
    return firstStageBeforeFirstChapter();
}

Stage* Theatre::loadStage(std::string_view name, const std::function<void(Stage&)>& callback) {
    const std::string path = getStagePath(name);
    if (!stageFileExists(path)) {
        engine.log.warning("There is no stage named '{}'", name);
        return nullptr;
    }
    Stage& stage = buildStage(path);
    // The stage's scripts have already replaced it while it was being built. The one they loaded
    // has written its own path to the flag, which must not be overwritten with this one.
    if (stage.isDestroyed() || stage.markedForRemoval())
        return getCurrentStage();

    // Written before the autosave, so that the save leads back to this stage.
    mivra.flags->set(currentStageFlag, path);
    if (Brondel.Settings.get("autosaveEnabled") && Brondel.Settings.get("autosaveOnSceneChange"))
        mivra.save();
    const std::string stageName = getStageName(path);
    Brondel.Terminal.print(fmt::format("Loading stage '{}' ( {} )", stageName, path));
    engine.events.dispatch(Event{.type = Event::Type::Stage, .phase = Event::Phase::Loaded, .stage = stageName});

    if (callback) {
        engine.events.guard([&] { callback(stage); });
        // A stage other than the card clears the card's flag, which is kept under the card stage's
        // name and not under this stage's.
        if (path != Chapters::cardStageName) {
            mivra.notifications->setUpCameraTutorial();
            stage.setFlag(Chapters::cardFlag, false, Chapters::cardStageName);
        }
    }
    _textureSizes->save();
    return &stage;
}

// Where both folders have the path, the built-in stage is used. An earlier copy of the same stage
// is destroyed first, unless it was loaded as a window.
Stage& Theatre::buildStage(const std::string& path) {
    const bool builtIn = isBuiltIn(path);
    const std::string folder = std::string(builtIn ? builtInFolder : gameStagesFolder) + path;
    for (Stage* stage : getLiveStages())
        if (stage->getPath() == folder && !stage->loadedAsWindow())
            stage->destroy();

    Stage& stage = engine.lifetimes.make<Stage>(context(), folder, builtIn ? "mivra" : "game");
    // Recorded before build(), so the stage's own scripts already count it as visited.
    _visitedStages.set(path, true);
    mivra.flags->set(visitedFlag, _visitedStages);
    // Taken before build(), because a script may load another stage during it. That stage then
    // finds no current one and takes the place, and the test below notices.
    const bool isToBeCurrent = !_currentStage;
    engine.events.guard([&stage] { stage.build(); });

    if (isToBeCurrent && _currentStage) {
        // Its scripts have sent the player on before it was ever in place.
        stage.hide();
        stage.markForRemoval();
    } else if (isToBeCurrent) {
        _currentStage = stage;
        _contentSize = engine.display.contentSize();
    }
    // Listed only now, so getLiveStages() does not give a stage that is still being built. One
    // marked just above is listed too, since update() finds what it must destroy through this
    // list.
    _stages.emplace_back(stage);
    return stage;
}

void Theatre::reloadCurrentStage() {
    if (Stage* stage = getCurrentStage()) {
        stage->reload();
        sinkStages();
    }
}

void Theatre::destroyCurrentStage() {
    // Stages already marked do not wait for the next update().
    for (Stage* stage : getLiveStages())
        if (stage->markedForRemoval())
            stage->destroy();
    // As during a change, a script that is ending cannot start another.
    _isChangingStage = true;
    if (Stage* stage = getCurrentStage())
        stage->destroy();
    _currentStage = {};
    abandonChange();
}

// Leaves _isChangingStage set, so no script can start a change as its stage ends. The shared
// scripts go last, so that stages can still look them up while they are destroyed.
void Theatre::destroyAllStages() {
    _isChangingStage = true;
    for (Stage* stage : getLiveStages())
        stage->destroy();
    _sharedScripts.clear();
}

// A second script for the same module replaces the first.
void Theatre::addSharedScript(std::shared_ptr<StageScript> script, std::string_view module) {
    _sharedScripts[std::string(module)] = std::move(script);
}

std::shared_ptr<StageScript> Theatre::getSharedScript(std::string_view module) const {
    const auto found = _sharedScripts.find(module);
    return found == _sharedScripts.end() ? nullptr : found->second;
}

std::optional<Size> Theatre::getTextureHash(std::string_view key) const {
    return _textureSizes->find(key);
}

void Theatre::saveOutTextureHash(std::string_view key, Size size) {
    _textureSizes->remember(key, size);
}

void Theatre::clearTextureCache() {
    _textureSizes->removeFile();
}

// An open menu keeps the cursor even over a listed stage.
bool Theatre::cursorShouldBeDisabedInStage(std::string_view stageID) const {
    return listsStage(_cursorDisabledStages, stageID) && !mivra.frontend->isOpen();
}

bool Theatre::cursorShouldBeDisabledInCurrentStage() const {
    return _currentStage && cursorShouldBeDisabedInStage(_currentStage->getID());
}

} // namespace mivra
