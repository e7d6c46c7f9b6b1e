/*
 * Runs the life of a menu page, from building its widgets at the first show to tearing them down.
 * Each update numbers the widgets for tabbing and lets them refresh themselves, while a pointer
 * event is offered to them in the order of their making until one takes it. Focus and highlight
 * are separate: the focus follows the widget that takes the pointer, and the highlight can be
 * pinned to a manually selected index. Both are kept as handles and may be empty.
 */
#include "mivra/frontend/Screen.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/frontend/elements/Label.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/managers/Build.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/managers/Language.hpp"
#include "platform/display/Display.hpp"
#include "platform/system/SystemInfo.hpp"
#include "platform/time/Scheduler.hpp"

#include <fmt/core.h>

namespace mivra::menu {

namespace {

constexpr double refocusDelay = 250;

} // namespace

Screen::Screen(platform::Display& display, const Context& context, std::string name)
    : Group(display), Context(context), _name(std::move(name)) {
    isVisible = false;
}

void Screen::onDestroy() {
    // The waiting task captures this screen, so it is dropped before the group is torn down.
    _refocus.reset();
    Group::onDestroy();
}

const Style& Screen::style() const {
    return mivra.frontend->style();
}

void Screen::show(const Value& params) {
    // Builds only once; rebuild clears the flag so that the next show builds again.
    if (!std::exchange(_isBuilt, true)) {
        if (!isPopup())
            addVersionLabel();
        build();
    }
    isVisible = _isShown = true;
    toFront();
    // A section of its own for a moment, so that keys and controllers start again from the first button.
    mivra.input->clearPointsOfInterest("fe-" + _name);
    mivra.input->setCurrentPOISection("fe-" + _name);
    // Comes after build, so an override may count on the widgets being there.
    onShow(params);
    restoreSound();
    setFocus(nullptr);
}

void Screen::hide() {
    endPresses();
    setFocus(nullptr);
    _refocus.reset();
    isVisible = false;
    // The flag is cleared before the call, so hiding twice, or hiding a screen that was not shown,
    // does not run onHide again.
    if (std::exchange(_isShown, false))
        onHide();
}

void Screen::rebuild() {
    // Read before hide clears it. A hidden screen stays unbuilt until its next show; a visible one
    // is shown again with default parameters, not with those of the earlier show.
    const bool wasVisible = isVisible;
    hide();
    destroyChildren();
    _isBuilt = false;
    if (wasVisible)
        show();
}

void Screen::addVersionLabel() {
    const Language& language = *mivra.language;
    auto& label = newElement<Label>(
        {.text = fmt::format("{}{} - {}{} [{}]", language.translate("|v|"), mivra.build->versionNumber(),
                             language.translate("|b|"), mivra.build->buildNumber(), engine.system.build),
         .font = {mivra.fonts->get("systemFont"), style().isDyslexic() ? 5.1f : 6}});
    // As wide as its text, so that a screen can see how much of the corner it takes; its right edge is where a box
    // of text aligned to the right would put it.
    label.x = engine.display.safeBounds().xMax - label.width() / 2 - 5;
    // The label's y is its middle, so half its height stays free below it.
    label.y = engine.display.contentHeight() - label.height();
    label.alpha = 0.5f;
    _versionLabel = label;
}

void Screen::update(float dt) {
    if (!isVisible)
        return;
    if (!keepHudVisible)
        mivra.hud->hide();

    std::erase_if(_elements, [](const Handle<Element>& element) { return !element; });
    int tabIndex = 0;
    for (Element* element : getElements()) {
        // Indices start at 1 and have no gaps: if the second of three widgets is hidden, the
        // others get 1 and 2.
        element->tabIndex = element->isVisible && element->isSelectable() ? std::optional(++tabIndex) : std::nullopt;
        element->update(dt);
    }
    onUpdate();
    toFront();
}

bool Screen::input(const PointerEvent& event) {
    // A popup may lie over the running game, so it takes input even while the menu is closed.
    if (!isVisible || !(isPopup() || mivra.frontend->isOpen()))
        return false;
    if (event.phase == ButtonState::JustPressed)
        restoreSound();
    // Reset before the widgets see the event, so that a cursor set by one of them remains.
    Brondel.Cursor.setState("default");
    Brondel.Cursor.unhighlight();

    Element* taker = nullptr;
    for (Element* element : getElements())
        if (element->input(event)) {
            taker = element;
            break;
        }

    const bool isRelease = event.phase == ButtonState::JustReleased;
    // Cleared only after the widgets have handled the release, because buttons and check boxes act
    // on a release only while they hold the focus.
    setFocus(isRelease ? nullptr : taker);
    if (isRelease)
        endPresses();
    return true;
}

bool Screen::tap(const TapEvent& event) {
    if (!isVisible)
        return false;
    for (Element* element : getElements())
        element->tap(event);
    return true;
}

void Screen::endPresses() {
    for (Element* element : getElements())
        element->endPress();
}

void Screen::onPopupClose() {
    const std::vector<Element*> elements = getSelectableElements();
    const int index = _selectedIndex.value_or(1);
    // The index counts from 1 among the selectable widgets. An invisible screen has none, so even
    // the default of 1 is out of range there.
    if (getFocus() || index < 1 || index > std::ssize(elements))
        return;
    // Held as a handle because the widget may be gone when the delay ends.
    const Handle<Element> element = elements[std::size_t(index - 1)];
    _refocus = engine.scheduler.performWithDelay(refocusDelay, [this, element] {
        setFocus(element.get());
        setHighlightedElement(element.get());
    });
}

bool Screen::followsCursor() const {
    return isPopup() || (mivra.frontend->isOpen() && !mivra.frontend->hasPopup());
}

std::vector<Element*> Screen::getElements() const {
    std::vector<Element*> elements;
    for (const Handle<Element>& element : _elements)
        if (element)
            elements.push_back(element.get());
    return elements;
}

std::vector<Element*> Screen::getSelectableElements() const {
    std::vector<Element*> elements = getElements();
    // Visibility of the screen counts too: while it is hidden the list is empty.
    std::erase_if(elements, [this](Element* each) { return !isVisible || !each->isVisible || !each->isSelectable(); });
    return elements;
}

void Screen::setFocus(Element* element) {
    // The new focus is stored before the old widget is unhighlighted. Setting the same widget
    // again leaves its highlight alone.
    if (Element* previous = std::exchange(_focus, element).get(); previous && previous != element)
        previous->unhighlight();
}

void Screen::setHighlightedElement(Element* element, bool manuallySelected) {
    // With an index selected, a null element is turned away as well, so the highlight cannot be
    // cleared until the selection is.
    if (_selectedIndex && !(element && element->isThisMyTabIndex(_selectedIndex)))
        return;
    if (Element* previous = std::exchange(_highlighted, element).get(); previous && previous != element)
        previous->unhighlight();
    if (element)
        element->highlight(manuallySelected);
}

/// Opening a link mutes the game until the player is back.
void Screen::restoreSound() {
    // A mute that the player chose in the settings is left in place.
    if (mivra.audio->isMuted() && !Brondel.Settings.get("audioMuted"))
        mivra.audio->unmute();
}

} // namespace mivra::menu
