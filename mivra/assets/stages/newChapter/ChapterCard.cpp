/*
 * Shows a chapter's title, quote and author, then moves on to the chapter's first stage.
 * onStageLoad lays out the texts and starts a timed chain: fadeIn, then fadeOut once the author's
 * line is in, then finish once it is out. The transitions have fixed names, by which onUpdate
 * pauses them while the frontend is open. While _isShowing is true, HUD and notifications are kept
 * hidden and the camera is disabled.
 */
#include "mivra/assets/stages/newChapter/ChapterCard.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/chapters/Chapters.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/props/Label.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/time/Scheduler.hpp"

#include <fmt/core.h>

namespace mivra {

namespace {

constexpr std::array fadeInNames{"fadeIn1", "fadeIn2", "fadeIn3"};
constexpr std::array fadeOutNames{"fadeOut1", "fadeOut2", "fadeOut3"};
constexpr float dyslexicFontScale = 0.7f;
constexpr double holdShareWithoutAuthor = 0.75;
constexpr double cursorDelay = 500;
constexpr double hudDelay = 50;

} // namespace

void ChapterCard::onStageLoad() {
    putToolsAway();
    const int chapter = mivra.chapters->getCurrent();
    _nextStage = mivra.chapters->getNextStage();
    _holdTime = stage->getData("fadeOutDelay").number(4000);
    _lines = {stage->getProp("title"), stage->getProp("quote"), stage->getProp("author")};
    layOutTexts(chapter);

    stage->performWithDelay(timing("initialDelay"), [this] { fadeIn(); });
    // The prologue, chapter 0, keeps its cursor.
    if (chapter != 0)
        stage->performWithDelay(cursorDelay, [this] { Brondel.Cursor.disable(); });
    // Both flags are set before the save, so that a game saved here records that it was in the
    // middle of a chapter change.
    mivra.flags->set("isChangingChapter", true);
    setShowing(true);
    mivra.save();
}

void ChapterCard::putToolsAway() {
    mivra.inventory->close(true);
    mivra.inventory->deselectCurrentlySelectedItem();
    mivra.inventory->destroyIconNameLabel();
    mivra.photoAlbum->close();
    mivra.locations->close();
    mivra.messages->stop();
    mivra.messages->hide();
    mivra.flyers->removeAllFlyers();
}

void ChapterCard::layOutTexts(int chapter) {
    auto& title = _lines[0]->as<props::Label>();
    auto& quote = _lines[1]->as<props::Label>();
    auto& author = _lines[2]->as<props::Label>();
    const Language& language = *mivra.language;
    // A chapter without a quote gets an empty card, which then takes the path without an author
    // below.
    const Chapters::Quote card = mivra.chapters->getQuote(chapter).value_or(Chapters::Quote{});

    if (Brondel.Settings.get("accessibilityOpenDyslexicFontEnabled"))
        quote.setSize(quote.getSize() * dyslexicFontScale);
    // Less to read means a shorter hold, so 4000 becomes 3000. The quote moves down before the
    // author is placed, as that position is derived from it.
    if (card.author.empty()) {
        _holdTime *= holdShareWithoutAuthor;
        quote.visual().y += title.visual().height() / 2;
    }

    // A title of the card's own wins over the numbering. Otherwise, with five chapters, 0 is the
    // prologue, 3 reads "Chapter 3" and 6 is the epilogue.
    if (card.title)
        title.setText(language.translate(*card.title));
    else if (chapter == 0 || chapter > mivra.chapters->getCount())
        title.setText(language.translate(chapter == 0 ? "|Prologue|" : "|Epilogue|"));
    else
        title.setText(fmt::format("{} {}", language.translate("|Chapter|"), chapter));
    quote.setText(language.translate(card.quote));
    author.setText(language.translate(card.author));

    // Needs the quote's final text and font size, since both affect its height. A quote at 200
    // that is 100 high puts an author 30 high at 315.
    author.visual().y = quote.visual().y + quote.visual().height() + author.visual().height() / 2;
    for (const auto& line : _lines)
        line->visual().alpha = 0;
}

void ChapterCard::fadeIn() {
    const std::array delays{0.0, timing("quoteFadeInDelay"), timing("authorFadeInDelay")};
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        platform::TweenParams tween{.time = timing("fadeInTime"), .delay = delays[i], .alpha = 1};
        // The author's line is last and alone carries the chain, even when it is empty. Its delay
        // has to be the longest, or fadeOut would start while another line is still coming in.
        if (i == _lines.size() - 1)
            tween.onComplete = [this] { fadeOut(); };
        stage->newTransition(_lines[i]->visual(), tween, TweenKind::To, fadeInNames[i]);
    }
}

void ChapterCard::fadeOut() {
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        // The hold is the delay of the fade-out, the same for all three lines, so they leave
        // together.
        platform::TweenParams tween{.time = timing("fadeOutTime"), .delay = _holdTime, .alpha = 0};
        if (i == _lines.size() - 1)
            tween.onComplete = [this] { finish(); };
        stage->newTransition(_lines[i]->visual(), tween, TweenKind::To, fadeOutNames[i]);
    }
}

void ChapterCard::finish() {
    // Without a next stage the card stays in its showing state until onDestroy.
    if (_nextStage.empty())
        return;
    // Not a timer of the stage, which is gone by then.
    engine.scheduler.performWithDelay(hudDelay, [&hud = *mivra.hud] { hud.show(); });
    mivra.flags->set("isChangingChapter", false);
    mivra.notifications->setUpCameraTutorial();
    mivra.theatre->changeStage(_nextStage);
    mivra.notifications->show();
    // Undoes the delayed disabling from onStageLoad, unless the player's settings keep the cursor
    // off.
    if (!Brondel.Settings.get("cursorDisabled")) {
        Brondel.Cursor.enable();
        Brondel.Cursor.show();
    }
    setShowing(false);
}

void ChapterCard::onUpdate(float) {
    if (!_isShowing)
        return;
    // Repeated at every update, so that anything that shows the HUD or a notification during the
    // card is overruled.
    mivra.hud->hide();
    mivra.notifications->hide();
    mivra.inventory->clearPrimaryProp();
    const bool isPaused = mivra.frontend->isOpen();
    for (const auto& names : {fadeInNames, fadeOutNames})
        for (const char* name : names)
            isPaused ? Brondel.Transition.pause(name) : Brondel.Transition.resume(name);
}

void ChapterCard::onDestroy() {
    // Covers a card that is left before finish, which would otherwise keep the camera disabled and
    // the card flag set.
    setShowing(false);
}

void ChapterCard::setShowing(bool isShowing) {
    _isShowing = isShowing;
    stage->setFlag(Chapters::cardFlag, isShowing, Chapters::cardStageName);
    isShowing ? mivra.camera->disable() : mivra.camera->enable();
}

double ChapterCard::timing(std::string_view key) const {
    return stage->getData(key).number();
}

} // namespace mivra
