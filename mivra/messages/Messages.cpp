/*
 * Shows queued captions one after another, driven by one named timer. show() filters a sequence
 * into the queue; showNext() takes the first entry, builds its caption and arms the timer with the
 * reading time; onCaptionExpired() then removes the caption and goes on, at once or after the next
 * entry's delay. Both of these steps begin with removeCaption(), which cancels the timer, so a new
 * sequence does not run beside an old one.
 */
#include "mivra/messages/Messages.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/timer/Timer.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/managers/Language.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"

namespace mivra {

namespace {

constexpr std::string_view timer = "messagesShowMessage";
constexpr Colour backColour = Colour::grey(0, 0.75f);
/// The background's size, over that of the text.
constexpr Size backScale{1.1f, 1.2f};
constexpr float cornerRadius = 5;
constexpr float dyslexicFontScale = 0.75f;

Messages::Entry parseEntry(const Value& entry) {
    if (entry.isText())
        return {entry.text()};
    return {entry["text"].text(), entry["delay"].optionalReal()};
}

} // namespace

Messages::Messages(const Context& context) : Manager(context), _events(engine.events.on(this, &Messages::onEvent)) {
    const Value config = readConfig("messages");
    _font = config["font"].text();
    _offset = config["offset"].real();
}

Messages::~Messages() = default;

// A photo only hides the caption. Its timer runs on, so the caption may be gone before the photo
// is over.
void Messages::onEvent(const Event& event) {
    if (!_caption)
        return;
    if (event.is(Event::Type::Camera, Event::Phase::PrePhoto))
        _caption->isVisible = false;
    else if (event.is(Event::Type::Camera, Event::Phase::PostPhoto))
        _caption->isVisible = true;
}

Messages::Sequence Messages::parse(const Value& message) {
    if (!message.isList())
        return {parseEntry(message)};
    Sequence sequence;
    for (const Value& entry : message.list())
        sequence.push_back(parseEntry(entry));
    return sequence;
}

void Messages::show(std::string_view text, const Values& values) {
    show(Sequence{{std::string(text)}}, values);
}

void Messages::show(const Sequence& sequence, const Values& values) {
    // The filtering is done on a copy, so a call with nothing to show, or one made while messages
    // are switched off, leaves the present caption and its queue alone.
    std::deque<Entry> queue(sequence.begin(), sequence.end());
    std::erase_if(queue, [](const Entry& entry) { return entry.text.empty(); });
    if (queue.empty() || Brondel.Settings.get("messagesHide") || Brondel.Settings.get("debugTrailerModeEnabled"))
        return;
    _queue = std::move(queue);
    showNext(values);
}

void Messages::showNext(const Values& values) {
    removeCaption();
    // The queue can be empty here even after a timed pause, since stop() may have cleared it in
    // the meantime.
    if (_queue.empty())
        return;
    const Entry entry = std::move(_queue.front());
    _queue.pop_front();
    _text = mivra.language->translate(entry.text, {}, values);
    createCaption();
    Brondel.Timer.performWithDelay(
        readingTime(entry.text), [this] { onCaptionExpired(); }, 1, timer);
    // Sent last, so that a listener finds the text, the caption and the timer already in place.
    engine.events.dispatch(Event{.type = Event::Type::Message, .phase = Event::Phase::Shown, .message = _text});
}

void Messages::onCaptionExpired() {
    removeCaption();
    if (_queue.empty())
        return;
    // The pause belongs to the entry that follows: if the second of two has a delay of 500, the
    // screen stays empty for 500 ms between them. At 0 or less it follows directly.
    const double delay = _queue.front().delay.value_or(Brondel.Settings.get("messagesSentenceDelay").number());
    if (delay <= 0)
        return showNext();
    Brondel.Timer.performWithDelay(
        delay, [this] { showNext(); }, 1, timer);
}

double Messages::readingTime(std::string_view text) const {
    const int words = brondel::Utilities::countWords(text);
    // A single word gets the sentence delay twice, or it would be gone too soon. With a word delay
    // of 400 and a sentence delay of 1000, four words take 2600 and one word takes 2400; a speed
    // of 2 halves both.
    const double time = Brondel.Settings.get("messagesWordDelay").number() * words +
                        Brondel.Settings.get("messagesSentenceDelay").number() * (words == 1 ? 2 : 1);
    const double speed = Brondel.Settings.get("messagesSpeed").number(1);
    // A speed of 0 or less is ignored, which also avoids dividing by zero.
    return speed > 0 ? time / speed : time;
}

/// Captions keep clear of the buttons in the top corners, and take more room when those are gone.
float Messages::wrapWidth() const {
    const float buttonSize = Brondel.Settings.get("hudButtonSize").real();
    const float width = engine.display.contentWidth() - 2 * engine.display.safeAreaInsets().left;
    const bool isImmersive = Brondel.Settings.get("hudImmersiveModeEnabled").boolean();
    // With a width of 1000 and buttons of 100, this gives 0.9 * 1060 = 954 in immersive mode and
    // 0.9 * 0.95 * 800 = 684 otherwise.
    return 0.9f * (isImmersive ? width + 0.6f * buttonSize : 0.95f * (width - 2 * buttonSize));
}

void Messages::createCaption() {
    const brondel::Settings& settings = Brondel.Settings;
    const float fontScale = settings.get("accessibilityOpenDyslexicFontEnabled") ? dyslexicFontScale : 1;
    platform::TextOptions options{.text = _text,
                                  .font = mivra.fonts->get(_font),
                                  .fontSize = settings.get("messagesFontSize").real(12) * fontScale,
                                  .align = platform::TextAlign::Centre};
    _caption = engine.display.add<platform::Group>();
    auto* text = &_caption->add<platform::Text>(options);
    float width = backScale.width * text->width();
    // The text is first made without a width to learn its natural one. The test is on the
    // background, 1.1 times as wide: at a limit of 684 a text of 600 stays on one line (660),
    // while one of 640 (704) is made again with wrapping.
    if (width >= wrapWidth()) {
        text->destroy();
        width = options.width = wrapWidth();
        text = &_caption->add<platform::Text>(options);
    }
    if (settings.get("messagesBackgroundsFullLength"))
        width = engine.display.contentWidth();

    const float radius = settings.get("messagesBackgroundsHaveRoundedEdges") ? cornerRadius : 0;
    auto& back = _caption->add<platform::Rect>(Size{width, backScale.height * text->height()}, radius);
    back.fillColour = backColour;
    back.isVisible = settings.get("messagesBackgroundsEnabled").boolean();
    // The background is added after the text because its height depends on it, so it has to be
    // moved behind.
    back.toBack();
    mivra.applyModeFilter(back);
    mivra.applyModeFilter(*text);

    // The radius lifts the caption: with an offset of 0, a radius of 5, a height of 40 and no
    // overscan correction, the top lies at -5 and the centre at 15.
    const float top = _offset - radius + back.height() * settings.get("displayOverscanCorrection").real();
    _caption->setPosition({engine.display.contentCentre().x, top + back.height() / 2});
}

void Messages::removeCaption() {
    Brondel.Timer.cancel(timer);
    _caption.reset();
    _text.clear();
    // A press left set would make input() claim events anywhere on the screen once the next
    // caption is up.
    _isPressed = false;
}

void Messages::hide() {
    stop();
    removeCaption();
}

bool Messages::input(const PointerEvent& event) {
    // An item in hand passes over the caption, to be dropped on what lies beneath.
    if (!_caption || mivra.inventory->isPrimaryIconBeingDragged())
        return false;
    // A press that began on the caption keeps the pointer until its release, even when that
    // happens elsewhere.
    if (!_isPressed && !_caption->contentBounds().contains(event.position))
        return false;
    if (event.phase == ButtonState::JustPressed)
        _isPressed = true;
    else if (event.phase == ButtonState::JustReleased)
        hide();
    return true;
}

void Messages::toFront() {
    if (_caption)
        _caption->toFront();
}

} // namespace mivra
