/*
 * Opens a diary page over the stage when the book is clicked, and shuts it again. A blocker prop
 * made after the stage is built covers the screen while the page is open, and a click on it closes
 * the page. The page is a group that holds the picture, the entry and two images of the back
 * button, which stand in for the HUD's own while that is hidden and disabled. Whether the page
 * exists is how the other methods know that the diary is open.
 */
#include "game/scripts/Diary.hpp"

#include "game/scripts/Cover.hpp"
#include "game/scripts/Locations.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Text.hpp"

#include <algorithm>

namespace game {
namespace {

/// Each says what came before it or comes next, because the order of the memories is the way out of their area.
constexpr std::pair<std::string_view, std::string_view> entries[] = {
    {"house", "|Dad and I built a volcano round a jam jar. He had to sit down twice. Tomorrow it goes to school!|"},
    {"school", "|The volcano we built at home won the science fair! The prize is a trip to a real castle.|"},
    {"castle",
     "|The school trip. I slipped away to find the dungeon, and found the dark stairs instead. Next stop, hospital.|"},
    {"hospital",
     "|Six weeks in a cast, thanks to those castle stairs. Maren, in the next bed, has drawn all over it.|"},
    {"arcade", "|The high score belongs to Maren. That Maren! I spent my last coins asking her to the cinema.|"},
    {"cinema",
     "|Four and a half years since the arcade. I proposed, and dropped the ring under the floor. She said yes, and to "
     "book the flights.|"},
    {"airport", "|Married, and delayed all night, living on cinema popcorn. Three more days, and the temple.|"},
    {"temple", "|Worth the night at the airport. The happiest day of my life.\n\nThere is a message to ring home.|"},
    {"office", "|Overtime is easier than thinking about Dad. I must not be late for the restaurant tonight.|"},
    {"restaurant", "|Two hours late from the office. Her ring was on the table. I need a drink.|"},
    {"bar", "|I could have gone home from the restaurant. They have asked me to leave by the alley.|"},
    {"alley", "|Thrown out of the bar, with the bottle. That shop sign had it coming.|"},
    {"court", "|A fine, a warning, and nobody in the gallery. I shall find a hotel.|"},
    {"hotel",
     "|Living out of a suitcase since the court. The money has run out, and the manager has rung the police.|"},
    {"cell", "|Better than the hotel: the sergeant brought doughnuts. He says not to sleep in the underpass.|"},
    {"underpass", "|Out of the cell, and nowhere to go. Somebody is shouting at the far end. I'll just go and see.|"},
};

// Has to exceed the z of the props that the blocker is to cover.
constexpr float blockerZ = 100'000;

} // namespace

void Diary::build() {
    onClick("book", [this] { open(); });
    // The handler is bound by id, so the comparison restricts it to the blocker that this script
    // made.
    onClick("blocker", [this](Prop& blocker) {
        if (&blocker == _blocker.get())
            close();
    });
}

void Diary::onPostBuild() {
    // Made once for the stage, then only shown and hidden. Until this has run, open does nothing.
    _blocker = stage->createProp(coverDefinition("blocker", 0, blockerZ));
    _blocker->hide();
}

void Diary::open() {
    // The location chooses both picture and entry, so a stage that belongs to none opens no page.
    const Location* location = Location::ofStage(stage->getName());
    if (!location || !_blocker)
        return;

    // Both marks are undone in close, so each way of shutting the page must go through it, or the
    // stage is left without its back button.
    mivra.hud->markButtonAsHidden("back");
    mivra.hud->markButtonAsDisabled("back");
    _blocker->show();
    mivra.theatre->clearPrimaryProp();

    _page = stage->getVisual().add<platform::Group>();
    auto& picture = _page->add<platform::Image>(
        platform::Path(fmt::format("game/images/diary/stage{}/{}.jpg", location->area, location->name)), fullPicture);
    picture.setPosition(centre());
    mivra.applyModeFilter(picture, true);
    // Relies on an entry for every location name, so a new location needs its line in the table
    // too.
    write(std::ranges::find(entries, location->name, [](const auto& entry) { return entry.first; })->second);

    // The two looks lie on the same spot, and the pressed one stays hidden until onPropPress shows
    // it.
    _backButton = addBackButtonImage("default");
    _pressedBackButton = addBackButtonImage("over");
    _pressedBackButton->isVisible = false;
    play("generic-paper");
}

void Diary::write(std::string_view entry) {
    constexpr float blockWidth = 180;
    constexpr Point blockOffset{20, -20};
    constexpr float dyslexicShrink = 0.6f;

    // With no size in the parameters this is 22, or 22 * 0.6 = 13.2 in the dyslexic font.
    const float size = params["fontSize"].real(22) * (hasDyslexicFont() ? dyslexicShrink : 1);
    auto& text = _page->add<platform::Text>(platform::TextOptions{
        .text = translate(entry), .font = mivra.fonts->get("diary"), .fontSize = size, .width = blockWidth});
    text.setPosition(fromCentre(params["offset"]) + blockOffset);
    text.rotation = params["offset"]["rotation"].real(-2);
    text.fillColour = platform::Colour::grey(0, 0.75f);
    mivra.applyModeFilter(text, true);
}

platform::DisplayObject& Diary::addBackButtonImage(std::string_view look) {
    // Place and size come from the HUD's button, so the copy appears where the player last saw it.
    const Bounds place = mivra.hud->getButton("back")->contentBounds();
    auto& image = _page->add<platform::Image>(
        platform::Path(fmt::format("mivra/assets/images/hud/tarrowby/button-back-{}.png", look)), place.size());
    image.setPosition(place.centre());
    return image;
}

// Also runs with no page open, when the player steps back from the stage, so the sound and the
// blocker are each guarded by a test.
void Diary::close() {
    mivra.hud->markButtonAsUnhidden("back");
    mivra.hud->markButtonAsEnabled("back");
    stage->unblur();
    if (_page)
        play("generic-putDownBook");
    if (_blocker)
        _blocker->hide();
    // Comes after the test for the sound, which reads it. The picture, the text and both button
    // images were added to this group.
    _page.reset();
}

// Changes only the look of the button; the closing comes from the blocker's click or from
// onUpdate. The images are made anew at each opening, so nothing has to be changed back.
void Diary::onPropPress(Prop& prop, Point point) {
    Script::onPropPress(prop, point);
    if (_backButton && _backButton->contentBounds().contains(point)) {
        _backButton->alpha = unlit;
        _pressedBackButton->isVisible = true;
    }
}

void Diary::onUpdate(float) {
    if (!_page)
        return;
    // Returns at once, because close has released the page that the lines below use.
    if (Brondel.Input.wasButtonJustReleased("goToPreviousStage"))
        return close();
    // Repeated every frame, so that a prop brought forward in the meantime does not stay above the
    // page.
    _page->toFront();
    // Follows the HUD's button vertically; x keeps the value it got at opening.
    _backButton->y = _pressedBackButton->y = mivra.hud->getButton("back")->contentBounds().centre().y;
}

// A step back from the page shuts it, and leaves the player where the diary was opened.
bool Diary::onGoToPreviousStage() {
    // Read before close empties it, or the result would always be false.
    const bool wasOpen = _page.get() != nullptr;
    close();
    return wasOpen;
}

} // namespace game
