/*
 * Draws a build label and a block of debug figures at the top of the screen. The constructor makes
 * both hidden, and update() then places the group, decides from messages and settings what shows,
 * and composes the figures anew. The debug text is put together from parts that are switched on
 * one by one in the settings, with helpers for the audio and screen lines.
 */
#include "mivra/hud/HudLabels.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/chapters/Chapters.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/time/Time.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/managers/Build.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/managers/Game.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"
#include "platform/system/Memory.hpp"

#include <fmt/core.h>

namespace mivra {

namespace {

constexpr float labelAlpha = 0.5f;
constexpr float buildFontSize = 6;
constexpr float debugFontSize = 8;
constexpr float backingScale = 1.1f;
constexpr double megabyte = 1e6;

} // namespace

HudLabels::HudLabels(const Context& context, platform::Group& parent)
    : Context(context), _group(parent.add<platform::Group>()) {
    const std::string font = mivra.fonts->get("debug");
    _debugBacking = _group->add<platform::Rect>(Size{});
    _debugBacking->fillColour = Colour::grey(0);
    _debug = _group->add<platform::Text>(
        platform::TextOptions{.font = font, .fontSize = debugFontSize, .align = platform::TextAlign::Centre});
    // The build text is composed once, here; update() shows or hides the label but never rewrites
    // it.
    _build = _group->add<platform::Text>(
        platform::TextOptions{.text = buildText(), .font = font, .fontSize = buildFontSize});
    _build->y = _build->height();
    // Runs after all three children are added, so that they share one alpha and stay unseen until
    // update() decides.
    for (platform::DisplayObject* child : _group->children()) {
        child->alpha = labelAlpha;
        child->isVisible = false;
    }
}

void HudLabels::setBuildLabelVisible(bool isVisible) {
    _build->isVisible = isVisible;
}

void HudLabels::update() {
    // The group sits at the middle of the safe area's top edge, so the children need only a y of
    // their own.
    _group->setPosition({engine.display.contentCentre().x, engine.display.safeBounds().yMin});
    // A message on screen or trailer mode hides both labels, whatever the other settings say.
    const bool hasRoom = !mivra.messages->currentlyHasMessage() && !Brondel.Settings.get(_isTrailerMode);
    // Decided anew on each call, so a value from setBuildLabelVisible() holds only until the next
    // one.
    _build->isVisible = hasRoom && !mivra.build->isRelease();
    _debug->isVisible = _debugBacking->isVisible = hasRoom && Brondel.Settings.get(_isDebugMenuShown);
    // Nothing below is needed while the figures are hidden, so the text is not composed then.
    if (!_debug->isVisible)
        return;
    // The text must be set before its size is read, as the backing is fitted to it.
    _debug->setText(debugText());
    // It never narrows, so that it does not flicker with the figures.
    const Size size = _debug->size() * backingScale;
    // A text 100 wide makes a backing of 110; when the text shrinks to 80, the 88 it asks for
    // loses to the 110 already there. The height does follow the text both ways.
    _debugBacking->setSize({std::max(size.width, _debugBacking->width()), size.height});
    // Half the backing's height is added because y is its middle. With the build label at 8 and 8
    // high, a backing 40 high goes to 8 + 6 + 20 = 34, so its top edge is at 14.
    _debug->y = _debugBacking->y = _build->y + 0.75f * _build->height() + size.height / 2;
}

std::string HudLabels::buildText() const {
    const Build& build = *mivra.build;
    return mivra.language->translate(fmt::format("{} - {} v{} ( b{} )", mivra.game->getName(),
                                                 brondel::Utilities::capitaliseFirstLetter(build.buildStage()),
                                                 build.versionNumber(), build.buildNumber()));
}

// The parts after the memory figures bring their own leading line break, so each can be switched
// on without the others.
std::string HudLabels::debugText() const {
    const brondel::Settings& settings = Brondel.Settings;
    std::string text;
    if (settings.get("debugMenuMemory"))
        text += fmt::format("System Memory: {} MB \nTexture Memory: {:.3f} Mb",
                            int(double(platform::heapMemoryUsed()) / megabyte),
                            double(engine.display.textureMemoryUsed()) / megabyte);
    // The cast drops the fraction: 59.9 shows as 59.
    if (settings.get("debugMenuFPS"))
        text += fmt::format("\nFPS: {}", int(Brondel.Time.fps()));
    if (settings.get("debugMenuAudio"))
        text += audioLine();
    if (settings.get("debugMenuPhotos"))
        text += fmt::format("\nPhotos: {}", mivra.camera->count());
    if (settings.get("debugMenuInventory"))
        text += fmt::format("\n Inventory Items: {}", mivra.inventory->countItems());
    // The stage is tested before the setting, so the line is left out while there is no current
    // stage.
    if (const Stage* stage = mivra.theatre->getCurrentStage(); stage && settings.get("debugMenuStage"))
        text += fmt::format("\nStage: {} - Props: {} - Build Time: {:g} ms ( {:.1f} f )", stage->getID(),
                            stage->countProps(), stage->getBuildTime().ms, stage->getBuildTime().frames);
    if (settings.get("debugMenuGame"))
        text += fmt::format("\n Chapter: {}", mivra.chapters->getCurrent());
    if (settings.get("debugMenuScreen"))
        text += screenLine();
    return text;
}

std::string HudLabels::audioLine() const {
    int busy = 0;
    std::string sounds;
    // Channels are numbered from 1, so the last one is totalChannels itself.
    for (int channel = 1; channel <= platform::Mixer::totalChannels; ++channel) {
        const std::string_view sound = Brondel.Audio.getActiveSound(channel);
        if (sound.empty())
            continue;
        ++busy;
        // A channel that reports no volume is listed with 1.
        sounds +=
            fmt::format("{} ( {} ) ", sound, brondel::Maths::round(Brondel.Audio.getVolume(channel).value_or(1), 2));
    }
    return fmt::format("\nChannels: {} - {}", busy, sounds);
}

std::string HudLabels::screenLine() const {
    const std::string suffix = engine.display.imageSuffix();
    const Size content = engine.display.contentSize();
    const platform::PixelSize pixels = engine.display.pixelSize();
    // The scale is cut to a whole number: 720 pixels over a content height of 320 is 2.25 and
    // shows as 2.
    return fmt::format("\n Image Suffix: {} - Scale: {} - Width: {} ( {} ) - Height: {} ( {} )",
                       suffix.empty() ? "@?x" : suffix, int(float(pixels.height) / content.height), int(content.width),
                       pixels.width, int(content.height), pixels.height);
}

} // namespace mivra
