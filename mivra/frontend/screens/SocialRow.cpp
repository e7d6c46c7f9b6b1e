/*
 * Makes a row of link buttons for a screen and places it at the bottom left or the top right, as
 * the style says. addSocialButtons() picks the links that have an address and suit the device,
 * then hands the finished buttons to the layout, which needs their widths. A press mutes the sound
 * and opens the page from a timer.
 */
#include "mivra/frontend/screens/SocialRow.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Screen.hpp"
#include "mivra/frontend/elements/Button.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/timer/Timer.hpp"
#include "platform/display/Display.hpp"
#include "platform/system/Window.hpp"

namespace mivra::menu {

namespace {

struct Link {
    const char* id;
    const char* caption;
};

// The order here is the order on the screen. The id serves both to look up the address and to name
// the button.
constexpr Link links[] = {{"facebook", "|Facebook|"}, {"twitter", "|Twitter|"}, {"bluesky", "|Bluesky|"},
                          {"discord", "|Discord|"},   {"web", "|Website|"},     {"newsletter", "|Newsletter|"},
                          {"patreon", "|Patreon|"}};

constexpr float edgeMargin = 10;

/// The game falls silent first. The timer's name makes two quick presses open one page.
void openLink(const Context& context, const std::string& url) {
    context.mivra.audio->mute();
    // The callback runs after openLink() has returned, so it holds its own copy of the address.
    context.Brondel.Timer.performWithDelay(
        1, [&window = context.engine.window, url] { window.openUrl(url); }, 1, "frontend-openLink");
}

void layOut(const Screen& screen, const std::vector<Button*>& buttons) {
    const Style& style = screen.style();
    const Bounds safe = screen.display().safeBounds();
    const Point offset = style.getFont("social").offset;
    const float margin = edgeMargin + (style.isDyslexic() ? 20 : 0);
    // Taken from the first button, so the list must not be empty; the caller sees to that.
    const float height = buttons.front()->height();
    float rowWidth = 0;
    for (const Button* button : buttons)
        rowWidth += button->width();

    // The bottom row starts at the left margin, the top one so that it ends at the right margin.
    // With a safe edge at 480, a margin of 10 and buttons 200 wide in all, it starts at 270. The
    // whole offset is added only at the top; at the bottom its y is subtracted.
    Point next = style.placeSocialButtonsAtBottom() ? Point{safe.xMin + margin, safe.yMax - height - offset.y - 5}
                                                    : Point{safe.xMax - margin - rowWidth, height} + offset;
    for (Button* button : buttons) {
        button->placeLeft(next.x, next.y);
        next.x = button->right();
    }
}

} // namespace

void addSocialButtons(Screen& screen) {
    const Context& context = screen.context();
    const brondel::Device& device = context.Brondel.Device;
    if (device.isNintendoSwitch())
        return;

    std::vector<Button*> buttons;
    for (const auto& [id, caption] : links) {
        const std::string url = screen.style().getLink(id);
        // An empty address leaves the button out, and the row closes up.
        if (url.empty() || (std::string_view(id) == "patreon" && (device.isSteam() || device.isOSX())))
            continue;
        // The listener refers to the context, which must outlive the button, but copies the
        // address, since url ends with this pass of the loop.
        buttons.push_back(&screen.newElement<Button>(
            {.id = id,
             .label = {.text = caption, .font = screen.style().font("social"), .align = TextAlign::Centre},
             .buffer = {10, 0},
             .listener = onRelease([&context, url] { openLink(context, url); })}));
    }
    if (!buttons.empty())
        layOut(screen, buttons);
}

} // namespace mivra::menu
