/*
 * Stacks headings and names from a JSON file in one group below a title, then moves both up the
 * screen frame by frame. Scrolling waits for the title's fade-in and stops when the end of the
 * group passes the centre. The group then fades, the game is reset and the main menu opens; the
 * menu button takes a shorter way to the same reset. Two flags steer this: one lets the frame
 * update scroll, the other ends its work once the reset has begun.
 */
#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Ending.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Text.hpp"

#include <utility>

namespace game::ending {
namespace {

struct LineStyle {
    float fontSize;
    /// Part of the line's height: the typeface is set solid.
    float spaceAbove;
    platform::Colour colour;
};

constexpr LineStyle headingStyle{20, 18, {0.89f, 0.56f, 0.15f}};
constexpr LineStyle nameStyle{16, 4, {1, 1, 1}};
/// In units a frame.
constexpr float scrollSpeed = 1;
constexpr double pause = 1500;

/// The names roll by, and then the slot starts afresh behind the main menu.
class Credits final : public CloseUp {
public:
    explicit Credits(const Context& context) : CloseUp(context, {}) {}

private:
    void build() override {
        after(1, [this] { mivra.frontend->close(); });

        platform::DisplayObject& title = prop("title").visual();
        _roll = stage->getVisual().add<platform::Group>();
        // The first line starts below the centre by 0.6 of the title's height: 60 units for a
        // title 100 high.
        _roll->setPosition(centre() + Point{0, 0.6f * title.contentHeight()});
        layOut(Brondel.Utilities.decodeJsonFile("game/config/credits.cfg"));

        title.alpha = unlit;
        stage->newTransition(title,
                             {.time = pause, .delay = pause, .alpha = 1, .onComplete = [this] { _isScrolling = true; }},
                             mivra::TweenKind::To, "fadeIn");
        // Clears the interface at once instead of on the first frame. Nothing moves yet, since
        // _isScrolling is still false.
        onUpdate(1);
    }

    /// The stage sorts its props to the front after the build.
    void onPostBuild() override { _roll->toFront(); }

    void layOut(const Value& credits) {
        std::optional<std::string> category;
        for (const Value& item : credits["items"].list()) {
            // The empty optional differs from any text, so the first item always gets a heading.
            // After that one appears only where the category changes: A, A, B gives headings
            // before the first and third items. Items of one category must therefore stand
            // together in the file.
            if (std::exchange(category, item["category"].text()) != item["category"].text())
                addLine(item["title"].text(), headingStyle);
            addLine(item["name"].text(), nameStyle);
        }
        // A screen's height of empty space keeps the closing line apart from the last name.
        _height += engine.display.contentHeight();
        addLine("|Thanks for playing!|", {(category ? nameStyle : headingStyle).fontSize, 0, nameStyle.colour});
    }

    void addLine(std::string_view text, const LineStyle& style) {
        auto& line = _roll->add<platform::Text>(platform::TextOptions{.text = translate(text),
                                                                      .font = mivra.fonts->get("chapter-caption"),
                                                                      .fontSize = style.fontSize,
                                                                      .width = engine.display.contentWidth(),
                                                                      .align = platform::TextAlign::Centre});
        // A snapshot of the stage takes the colour mode as a whole.
        line.fillColour = isOn("graphicsUseSnapshots") ? style.colour : mivra::ui::inColourMode(*this, style.colour);
        // _height is the lower edge of the lines so far, and y the middle of the new one. A first
        // heading 24 high gets y = 18 + 12 = 30 and leaves _height at 42; a name 20 high then gets
        // y = 46 + 10 = 56 and leaves 66.
        _height += style.spaceAbove;
        line.y = _height + line.size().height / 2;
        _height += line.size().height;
    }

    void onUpdate(float dt) override {
        // Without this, a frame after startAfresh would take the cursor away again.
        if (_isResetting)
            return;
        mivra.inventory->close(true);
        mivra.photoAlbum->close();
        mivra.locations->close();
        mivra.hud->hide();
        Brondel.Cursor.disable();
        Brondel.Cursor.hide();
        if (_isScrolling)
            scroll(scrollSpeed * dt);
    }

    void scroll(float distance) {
        prop("title").visual().y -= distance;
        _roll->y -= distance;
        // _height is measured from the group's own origin, so the sum is the lower edge of the
        // closing line on the stage.
        if (_roll->y + _height >= centre().y)
            return;

        // Cleared first, so that the ending is set going only once.
        _isScrolling = false;
        // Half the pause as delay and half as fade, 750 + 750, finish just as the timer of 1500
        // below runs out.
        stage->newTransition(*_roll, {.time = pause / 2, .delay = pause / 2, .alpha = unlit});
        after(pause, [this] {
            startAfresh();
            mivra.frontend->toggle();
        });
    }

    /// The menu action ends this stage as soon as it is heard, so it cannot wait for the next frame.
    void onButton(const mivra::ButtonEvent& event) override {
        if (event.button == "toggleMainMenu" && event.state == mivra::ButtonState::JustPressed)
            startAfresh();
    }

    void startAfresh() {
        // Both the timer and the menu button lead here; whichever comes second finds the flag set
        // and does nothing.
        if (std::exchange(_isResetting, true))
            return;
        Brondel.Cursor.enable();
        Brondel.Cursor.show();
        mivra.reset();
    }

    Handle<platform::Group> _roll;
    float _height = 0;
    bool _isScrolling = false;
    bool _isResetting = false;
};

} // namespace

void addCredits(ScriptRegistry& scripts) {
    scripts.add<Credits>(stages::credits);
}

} // namespace game::ending
