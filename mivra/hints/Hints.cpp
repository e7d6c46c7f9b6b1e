/*
 * Reads the hint steps from the config, works out which of them are complete or worth listing, and
 * fills the panel with a row for each listed one. Opening clears the screen of other panels, then
 * refresh() builds the list and hands it to the panel; a resize while open does the same. The set
 * of completed steps carries results from one pass of buildList() to the next, and later answers
 * for steps that are not listed.
 */
#include "mivra/hints/Hints.hpp"

#include "mivra/chapters/Chapters.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/HintExport.hpp"
#include "mivra/hints/HintPanel.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/base/EventBus.hpp"

#include <algorithm>

namespace mivra {

Hints::Hints(const Context& context) : Manager(context), _events(engine.events.on(this, &Hints::onEvent)) {
    const Value config = readConfig("hints");
    // Both _listed and the rows refer to the steps in this vector, so it must not grow or be
    // reordered once the list has been built.
    for (const Value& entry : config["hints"].list())
        _steps.push_back(HintStep::parse(int(_steps.size()) + 1, entry));
    _panel = std::make_unique<HintPanel>(context, config);
    _resizes = engine.events.on<platform::ResizeEvent>([this](const auto&) {
        if (isOpen())
            refresh();
    });
}

// Defined here because the header only declares HintPanel, and unique_ptr needs the whole type to
// delete it.
Hints::~Hints() = default;

// open() runs this itself if it has not run yet, before anything is shown, as the close() in here
// hides the panel.
void Hints::postInit() {
    if (Brondel.Device.isSimulator())
        exportHints(*this, _steps);
    close();
    _isInitiated = true;
}

void Hints::onEvent(const Event& event) {
    if (event.is(Event::Type::Camera, Event::Phase::PrePhoto)) {
        // Uses show() and hide() rather than open() and close(), so that a photo neither rebuilds
        // the list nor sends Opened or Closed.
        _wasVisibleBeforePhoto = isVisible();
        hide();
    } else if (event.is(Event::Type::Camera, Event::Phase::PostPhoto) && std::exchange(_wasVisibleBeforePhoto, false)) {
        show();
    }
}

void Hints::update(float dt) {
    _panel->update(dt);
}

bool Hints::input(const PointerEvent& event) {
    return _panel->input(event);
}

void Hints::button(const ButtonEvent& event) {
    if (event.button != "toggleHints" || event.state != ButtonState::JustPressed || mivra.input->isKeyboardDisabled() ||
        mivra.frontend->hasPopup())
        return;
    if (isOpen())
        close();
    else if (getHintCount() > 0)
        open();
}

void Hints::reset() {
    _completed.clear();
    close();
}

void Hints::open() {
    if (ui::isSceneCovered(*this))
        return;
    if (!_isInitiated)
        postInit();
    mivra.save();
    mivra.inventory->deselectCurrentlySelectedItem();
    mivra.inventory->close();
    mivra.locations->close();
    mivra.photoAlbum->close();
    mivra.flyers->removeAllFlyers();
    mivra.input->setCurrentPOISection(HintRow::section);
    mivra.hud->registerButtons(HintRow::section);
    // The rows are rebuilt before the panel shows, and the event goes out last, so its listeners
    // find the hints open.
    refresh();
    show();
    engine.events.dispatch(Event{Event::Type::Hints, Event::Phase::Opened});
}

// Sends Closed even when the panel was hidden already, as after postInit() or reset().
void Hints::close() {
    ui::returnNavigationToStage(*this);
    hide();
    engine.events.dispatch(Event{Event::Type::Hints, Event::Phase::Closed});
}

void Hints::show() {
    _panel->setVisible(true);
}

void Hints::hide() {
    _panel->setVisible(false);
}

bool Hints::isVisible() const {
    return _panel->isVisible();
}

void Hints::refresh() {
    _completed.clear();
    // The second pass leaves out what the first found complete, and knows of parents that follow their children.
    buildList();
    // Example: step 1 has step 2 as its parent, and only step 2's conditions hold. The first pass
    // lists 1 as open, then finds 2 complete; the second finds 1 complete through 2.
    buildList();
    _panel->clear();
    for (const auto& [step, isComplete] : _listed) {
        HintRow& row = _panel->addRow(*step);
        if (isComplete || isParentComplete(*step))
            row.markAsComplete();
    }
    _panel->finishList();
}

void Hints::buildList() {
    _listed.clear();
    for (const HintStep& step : _steps) {
        if (_completed.contains(step.index) || !qualifies(step))
            continue;
        const bool isComplete = conditionsHold(step) || isParentComplete(step);
        if (isComplete)
            _completed.insert(step.index);
        if (!isComplete || !Brondel.Settings.get("hintsHideCompletedSteps"))
            _listed.push_back({&step, isComplete});
    }
}

// The item rule applies in either mode. Chapter, area and location narrow the list only while
// completed steps are hidden, and without a current area the last two do not count.
bool Hints::qualifies(const HintStep& step) const {
    if (step.showItem && !mivra.inventory->hasItemBeenPickedUp(*step.showItem))
        return false;
    if (!Brondel.Settings.get("hintsHideCompletedSteps"))
        return true;
    if (step.chapter && step.chapter != mivra.chapters->getCurrent())
        return false;
    const Area* area = mivra.locations->getArea();
    return !area || ((!step.area || step.area == area->id) &&
                     (!step.location || step.location == mivra.locations->getLocation()));
}

bool Hints::conditionsHold(const HintStep& step, const Slot& slot) const {
    return step.complete && step.complete->hold(*this, slot);
}

// Goes by the step's own conditions or the stored result and does not follow its parent, so steps
// that name each other as parents cannot loop. An unknown index is not complete.
bool Hints::isStepComplete(int index) const {
    const auto listed = std::ranges::find(_listed, index, [](const ListedStep& entry) { return entry.step->index; });
    return listed != _listed.end() ? conditionsHold(*listed->step) : _completed.contains(index);
}

int Hints::getHintCount() const {
    return int(std::ranges::count_if(_steps, [](const HintStep& step) { return step.complete.has_value(); }));
}

int Hints::getCompletedHintCount(const Slot& slot) const {
    return int(std::ranges::count_if(_steps, [&](const HintStep& step) { return conditionsHold(step, slot); }));
}

int Hints::getCompletePercentage(const Slot& slot) const {
    // Multiplies before the whole-number division, which rounds down: 2 of 3 gives 66. Only steps
    // with conditions enter either count, so the result stays within 0 to 100.
    const int count = getHintCount();
    return count == 0 ? 0 : 100 * getCompletedHintCount(slot) / count;
}

} // namespace mivra
