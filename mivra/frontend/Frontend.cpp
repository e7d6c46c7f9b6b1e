#include "mivra/frontend/Frontend.hpp"

#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"

namespace mivra {

Frontend::Frontend(const Context& context) : Manager(context) {}

Frontend::~Frontend() = default;

void Frontend::postInit() {
    close();
}

void Frontend::update(float) {
    if (_isOpen)
        mivra.hud->hide();
}

bool Frontend::input(const PointerEvent& event) {
    if (!_isOpen)
        return false;
    if (event.phase == ButtonState::JustReleased)
        toggle();
    return true;
}

bool Frontend::tap(const TapEvent&) {
    return _isOpen;
}

void Frontend::toggle(bool) {
    if (_isOpen) {
        mivra.startGame();
        if (Stage* stage = mivra.theatre->getCurrentStage())
            stage->unblur();
        else
            mivra.theatre->loadFirstStage();
        close();
        mivra.hud->show();
        mivra.hud->update(0);
    } else {
        mivra.notifications->hide();
        mivra.flyers->hide();
        mivra.cinematic->stop({}, true);
        _isOpen = true;
        mivra.theatre->destroyCurrentStage();
        mivra.save();
        showScreen("mainMenu");
    }
    engine.events.dispatch(Event{Event::Type::Frontend, _isOpen ? Event::Phase::Opened : Event::Phase::Closed});
}

void Frontend::close(bool keepStageHidden) {
    _isOpen = false;
    mivra.notifications->show();
    mivra.flyers->show();
    if (Stage* stage = mivra.theatre->getCurrentStage(); stage && !keepStageHidden)
        stage->show();
    mivra.cinematic->stop({}, true);
    mivra.input->enable();
    mivra.hud->markButtonAsEnabled("back");
}

void Frontend::toFront() {}

void Frontend::showScreen(std::string_view name) {
    _currentScreen = name;
    _isOpen = true;
}

void Frontend::showPopup(std::string_view, PopupCallback, const Value&) {}

void Frontend::hidePopup() {}

std::string Frontend::getCurrentPopupName() const {
    return {};
}

std::string Frontend::getCurrentScreenName() const {
    return _currentScreen;
}

} // namespace mivra
