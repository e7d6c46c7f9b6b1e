/*
 * Works out a short phrase, frame by frame, from the selected or hovered inventory icon and the
 * primary prop, and shows it as a label attached to the inventory bar. update() drives it:
 * choosePhrase() picks the words, request() shows them at once or after a delay, and createLabel()
 * builds the text. The state lies in two optionals, _shown for the phrase on the screen and
 * _waiting for the one that the timer holds back. Both can be set at once, since the old label
 * stays until the new one replaces it.
 */
#include "mivra/inventory/ActionPhrase.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/InventoryBar.hpp"
#include "mivra/inventory/VerbPhrase.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/timer/Timer.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/managers/Verbs.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/CursorLook.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"

namespace mivra {

namespace {

constexpr std::string_view timer = "showActionPhrase";
constexpr Colour backColour = Colour::grey(0, 0.75f);
constexpr float backScale = 1.2f;
constexpr float backCornerRadius = 3;
/// From the label's centre to whatever it stands on, in heights of its text.
constexpr float clearance = 0.8f;

} // namespace

ActionPhrase::ActionPhrase(const Context& context, InventoryBar& bar, std::string font)
    : Context(context), _bar(bar), _font(std::move(font)) {}

// On mobile devices the next update() with input enabled replaces this by the theatre's primary
// prop.
void ActionPhrase::setPrimaryProp(Prop* prop) {
    _primaryProp = prop;
}

// The handle empties when remove() destroys the label that owns the text, so it needs no reset of
// its own.
std::string ActionPhrase::text() const {
    return _text ? _text->text() : std::string();
}

void ActionPhrase::update() {
    if (mivra.input->isDisabled())
        return remove();
    if (Brondel.Device.isMobile())
        _primaryProp = mivra.theatre->getPrimaryProp();

    const std::optional<Phrase> phrase = isSuppressed() ? std::nullopt : choosePhrase();
    // A phrase equal to _shown needs no new label, only an end to the wait for another one. A
    // phrase equal to _waiting passes through all the branches untouched, so that its delay runs
    // on instead of starting anew in each frame.
    if (!phrase)
        remove();
    else if (phrase == _shown)
        dropWaitingPhrase();
    else if (phrase != _waiting)
        request(*phrase);
    // Needed even when the phrase is unchanged, because the bar and the back button can move or
    // vanish under a standing label.
    placeLabel();
    updateCursor();
}

bool ActionPhrase::isSuppressed() const {
    const bool hasPointer = Brondel.Device.isMobile() || (Brondel.Cursor.isEnabled() && Brondel.Cursor.isVisible());
    // A prop with an empty name silences the whole line, even while an item is selected.
    const bool isOverNamelessProp = _primaryProp && _primaryProp->getName().empty();
    return !hasPointer || isOverNamelessProp || mivra.theatre->isChangingStage() || mivra.frontend->isOpen() ||
           mivra.frontend->hasPopup() || mivra.hints->isOpen() || mivra.locations->isOpen() ||
           mivra.photoAlbum->isOpen() || mivra.photoAlbum->hasCanvas() || mivra.flyers->countFlyers() > 0 ||
           mivra.hud->inputOverButton() || Brondel.Settings.get(_keys.isTrailerMode);
}

std::optional<ActionPhrase::Phrase> ActionPhrase::choosePhrase() const {
    const InventoryIcon* icon = _bar.selected() ? _bar.selected() : _bar.hovered();
    const bool isHidden = Brondel.Settings.get(_keys.isHidden).boolean();
    const bool isMobile = Brondel.Device.isMobile();
    if (isMobile && isHidden && (_bar.dragged() || !_bar.isOpen()))
        return {};
    const bool isPropHidden = _primaryProp && (*_primaryProp)["hiddenFromActionPhrase"];
    // Here the phrase shrinks to the icon's bare name, or to nothing without an icon. On mobile
    // devices an item therefore gets a verb only while it is dragged.
    if (isHidden || isPropHidden || (isMobile && icon && !_bar.dragged()))
        return icon ? std::optional(Phrase{{}, icon->item.name}) : std::nullopt;

    // itemPhrase() may decline although there is an icon; the prop then gets its own phrase, as if
    // no item were selected.
    if (std::optional<Phrase> phrase = icon ? itemPhrase() : std::nullopt)
        return phrase;
    if (std::optional<std::string> name = propName())
        return Phrase{std::string(propVerb()), *name};
    return {};
}

// The caller must make sure that an icon is selected or hovered: once the hovered cases have
// returned, the selected icon is the one left to describe.
std::optional<ActionPhrase::Phrase> ActionPhrase::itemPhrase() const {
    const InventoryIcon* selected = _bar.selected();
    const InventoryIcon* hovered = _bar.hovered();
    if (hovered && _bar.dragged())
        return Phrase{"combine", selected->item.name, hovered->item.name};
    if (hovered)
        return Phrase{{}, hovered->item.name};

    const ItemDefinition& item = selected->item;
    if (_bar.isOpen()) {
        std::optional<Point> pointer;
        // A dragged icon is judged by its own centre, not by the pointer that holds it. On a
        // device that fits no branch there is no position, and the bare name is the answer.
        if (selected->isDragged())
            pointer = selected->contentBounds().centre();
        else if (Brondel.Device.isDesktop() || Brondel.Device.isWeb())
            pointer = Brondel.Input.getMousePosition();
        else if (Brondel.Device.isTV())
            pointer = Brondel.Cursor.getPosition();
        if (!pointer || _bar.contains(*pointer))
            return Phrase{{}, item.name};
        if (item.cantBeUsedOnProps)
            return {};
    }
    const std::optional<std::string> target = item.cantBeUsedOnProps ? std::nullopt : propName();
    // With a lamp selected over a named prop this gives "useOn" with both names. Over scenery or
    // over no prop it gives "use" with the lamp alone.
    return target ? Phrase{"useOn", item.name, *target} : Phrase{"use", item.name};
}

std::optional<std::string> ActionPhrase::propName() const {
    return _primaryProp && !_primaryProp->isScenery() ? std::optional(_primaryProp->getName()) : std::nullopt;
}

std::string_view ActionPhrase::propVerb() const {
    return _primaryProp && !_primaryProp->getVerb().empty() ? _primaryProp->getVerb() : Verbs::defaultVerb;
}

void ActionPhrase::request(const Phrase& phrase) {
    // A selected item gets its phrase at once on every device. Without a stage to run the timer
    // _waiting stays as it was, so update() asks again in the next frame.
    if ((Brondel.Device.isDesktop() && !Brondel.Device.isWeb()) || _bar.selected())
        return createLabel(phrase);
    if (Stage* stage = mivra.theatre->getCurrentStage()) {
        _waiting = phrase;
        stage->performWithDelay(
            Brondel.Settings.get("inventoryActionPhraseDelay").number(500), [this, phrase] { createLabel(phrase); }, 1,
            std::string(timer));
    }
}

void ActionPhrase::dropWaitingPhrase() {
    if (std::exchange(_waiting, {}))
        Brondel.Timer.cancel(timer);
}

void ActionPhrase::remove() {
    dropWaitingPhrase();
    _shown.reset();
    _label.reset();
}

void ActionPhrase::createLabel(Phrase phrase) {
    // This also ends the wait when the timer itself is the caller. The phrase is taken by value,
    // so it does not depend on the members and the callback that are cleared here.
    remove();
    const Language& language = *mivra.language;
    std::string text = language.translate(phrase.subject);
    if (!phrase.verb.empty())
        text = verbPhrase(*this, phrase.verb, {text, language.translate(phrase.object)});
    _shown = std::move(phrase);

    _label = _bar.group().add<platform::Group>();
    _text = _label->add<platform::Text>(
        platform::TextOptions{.text = std::move(text),
                              .font = mivra.fonts->get(_font),
                              .fontSize = Brondel.Settings.get("inventoryFontSize").real(16)});
    mivra.applyModeFilter(*_text);
    auto& back = _label->add<platform::Rect>(_text->size() * backScale, backCornerRadius);
    back.fillColour = backColour;
    back.toBack();
    placeLabel();
}

/// The label stands on the bar, on the bottom edge of the screen or on the back button, whichever is highest.
void ActionPhrase::placeLabel() {
    if (!_label)
        return;
    // Y grows downwards, so the smallest value is the highest edge, and subtracting barY turns it
    // into the bar's own coordinates. With a content height of 320, a bar at 340, a text height of
    // 20, no overscan and no back button, y is 320 - 340 - 16 = -36, which puts the label at 304
    // on the screen.
    const float barY = _bar.group().y;
    float ground = std::min(barY, engine.display.contentHeight());
    if (const HudButton* back = mivra.hud->getBackButton(); back && back->isVisible && mivra.hud->isVisible())
        ground = std::min(ground, back->contentBounds().yMin);
    const float overscan = 2 * Brondel.Settings.get(_keys.overscan).real();
    _label->y = ground - barY - (clearance + overscan) * _text->height();
}

void ActionPhrase::updateCursor() {
    // The waiting phrase is tested first, so the cursor reacts at once while the label is still
    // delayed.
    if (_waiting) {
        showInterest(*this, "interact");
    } else if (_shown) {
        const bool isContextAware = Brondel.Settings.get(_keys.isCursorContextAware).boolean();
        showInterest(*this, isContextAware ? mivra.verbs->getCursor(propVerb()) : "default");
    } else if (!mivra.shouldCursorBeHidden()) {
        Brondel.Cursor.unhighlight();
        Brondel.Cursor.setState("default");
    }
}

} // namespace mivra
