#include "mivra/libs/feedback/Feedback.hpp"

#include "mivra/libs/feedback/FeedbackPanel.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/input/InputEvents.hpp"
#include "platform/time/Clock.hpp"

namespace brondel {

Feedback::Feedback(Foundation& foundation, platform::Engine& engine)
    : Member(foundation, engine), _outbox(foundation, engine, ".feedback") {}

void Feedback::init(FeedbackOptions options) {
    close();
    _panel = engine.display.add<FeedbackPanel>(engine, options, [this](int rating) { submit(rating); });
    setAPIUrl(std::move(options.apiUrl));
    setCallback(std::move(options.onFeedback));
    _activationKeys = std::move(options.activationKeys);
    _keys = engine.events.on(this, &Feedback::key);
    _outbox.postStored();
}

void Feedback::update() {
    if (_panel)
        _panel->toFront();
}

void Feedback::open() {
    if (_isDisabled || _isOpen || !_panel)
        return;
    _screenshot = "brondelFeedback-" + std::to_string(engine.clock.epochSeconds()) + ".jpg";
    engine.display.save(engine.display.root(), platform::Path::document(_screenshot));
    _isOpen = true;
    _panel->open(platform::Path::document(_screenshot));
}

void Feedback::submit(int buttonIndex) {
    Value record = _outbox.newRecord();
    record.set("buttonIndex", buttonIndex);
    record.set("text", _panel ? _panel->text() : "");
    const Value further = _callback ? _callback() : Value();
    for (const auto& [key, value] : further.map())
        record.set(key, value);
    _outbox.submit(record);
    close();
}

void Feedback::close() {
    if (!std::exchange(_isOpen, false))
        return;
    _panel->close();
    engine.display.forgetImage(platform::Path::document(_screenshot));
    Brondel.Utilities.deleteFile(_screenshot);
}

void Feedback::key(const platform::KeyEvent& event) {
    if (event.phase != platform::KeyPhase::Down || !Utilities::tableContains(_activationKeys, event.keyName))
        return;
    event.isHandled |= _isOpen;
    _isOpen ? close() : open();
}

} // namespace brondel
