/*
 * Gives display objects their effects and masks, and takes screenshots. Filters and custom effects
 * are described alike in data and go through one helper, which puts the prefix of their kind
 * before the name. The mode filter is chosen from the settings instead, and an event asks the
 * visuals to apply it again. Both kinds land in the single effect of a shape, so a later call
 * replaces an earlier one.
 */
#include "mivra/core/Core.hpp"

#include "mivra/assets/shaders/Shaders.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/time/Clock.hpp"

namespace mivra {

namespace {

using platform::Effect;

/// From a name, or from {name, parameters...}, in which a map stands for the parameters "<key>.<member>".
std::optional<Effect> effectFrom(std::string_view prefix, const Value& params) {
    const std::string name = params.isText() ? params.text() : params["name"].text();
    if (name.empty())
        return {};
    Effect effect{std::string(prefix) + name};
    // The name is text, so it is neither a number nor a map and adds no parameter. {name, size: 4,
    // centre: {x: 0.5}} gives "size" = 4 and "centre.x" = 0.5.
    for (const auto& [key, value] : params.map()) {
        if (value.isNumber())
            effect.parameters[key] = value.real();
        for (const auto& [member, number] : value.map())
            effect.parameters[fmt::format("{}.{}", key, member)] = number.real();
    }
    return effect;
}

} // namespace

void Core::refreshModeFilter() {
    engine.events.dispatch(Event{Event::Type::RefreshModeFilter});
}

void Core::applyModeFilter(platform::DisplayObject& object, bool isStage) {
    const brondel::Settings& settings = Brondel.Settings;
    platform::Shape* shape = object.asShape();
    // Leaving here changes neither the shape's effect nor the cursor's highlight.
    if (!shape || !areFiltersAvailable() || (settings.get("graphicsExtraModeOnlyAppliedToStage") && !isStage))
        return;
    // The modes exclude each other: retro wins over sepia, and sepia over grayscale. Retro returns
    // before the highlight is toned.
    if (settings.get("graphicsRetroModeEnabled")) {
        shape->effect = Effect{"filter.pixelate", {{"numPixels", settings.get("graphicsRetroModeLevel").real(2)}}};
        return;
    }

    // The highlight is toned to match the picture. It starts from the colour in the settings each
    // time, so repeated calls do not tone it twice.
    Colour highlight = brondel::Colour::hexToRGB(settings.get("cursorHighlightColour").text()).value_or(Colour{});
    if (settings.get("graphicsSepiaModeEnabled")) {
        highlight = brondel::Colour::rgbToSepia(highlight);
        shape->effect = Effect{"filter.sepia", {{"intensity", settings.get("graphicsSepiaModeLevel").real(0.5f)}}};
    } else if (settings.get("graphicsGrayscaleModeEnabled")) {
        highlight = brondel::Colour::rgbToGrayscale(highlight);
        shape->effect = Effect{"filter.grayscale"};
    } else {
        // With no mode on, any effect goes, including one that applyFilter() or applyShader() had
        // set.
        shape->effect.reset();
    }
    Brondel.Cursor.setHighlightColour(highlight);
}

void Core::removeFilter(platform::DisplayObject& object) {
    if (platform::Shape* shape = object.asShape(); shape && areFiltersAvailable())
        shape->effect.reset();
}

void Core::applyFilter(platform::DisplayObject& object, const Value& params) {
    platform::Shape* shape = object.asShape();
    if (auto effect = effectFrom("filter.", params); effect && shape && areFiltersAvailable())
        shape->effect = std::move(effect);
}

void Core::applyShader(platform::DisplayObject& object, const Value& shader) {
    constexpr std::string_view prefix = "filter.custom.";
    auto effect = effectFrom(prefix, shader);
    // The conditions differ from those of the built-in filters: trouble with captures does not
    // matter here, but the architecture does.
    if (!effect || !Brondel.Settings.get("graphicsShadersEnabled") || Brondel.Device.architectureIsOSX())
        return;
    // The loader wants the bare name, the shape the full one: "filter.custom.ripple" is loaded as
    // "ripple".
    const std::string name = effect->name.substr(prefix.size());
    if (!loadShader(engine, name))
        engine.log.warning("There is no effect named '{}'", name);
    else if (platform::Shape* shape = object.asShape())
        shape->effect = std::move(effect);
}

// A mask that was asked for as a map is reported when its picture is missing. A mask looked up by
// a picture's name is not, since that picture need not have a companion.
void Core::applyMask(platform::DisplayObject& object, const Value& mask, const Stage* owner) {
    std::string path = mask["path"].text();
    if (mask.isText()) {
        path = mask.text();
        // "lamp.png" becomes "lamp-mask.png". Without a dot rfind() gives npos, which min() turns
        // into the end of the text, so "lamp" becomes "lamp-mask".
        path.insert(std::min(path.rfind('.'), path.size()), "-mask");
    } else if (path.empty()) {
        return;
    } else if (owner && !mask["isAbsolutePath"]) {
        path = owner->getPath() + "/" + path;
    }
    // The display picks the resolution variant, as it does for any picture.
    if (engine.display.findImage(path))
        object.mask = platform::Mask{path};
    else if (!mask.isText())
        engine.log.warning("The mask {} is missing", path);
}

void Core::takeScreenshot() {
    Brondel.Terminal.print("Screenshot taken.");
    // Hidden around the capture, so that the label is not in the picture.
    hud->hideBuildLabel();
    const std::string name = fmt::format("screenshot-{}.jpg", engine.clock.epochSeconds());
    if (Brondel.Device.willGPUHaveIssuesWithCaptures())
        engine.display.save(engine.display.root(), platform::Path::temporary(name), true);
    else
        engine.display.save(engine.display.root(), platform::Path::document("screenshots/" + name));
    hud->showBuildLabel();
}

// The common condition for setting and removing built-in filters; custom effects have their own.
bool Core::areFiltersAvailable() const {
    return Brondel.Settings.get("graphicsShadersEnabled") && !Brondel.Device.willGPUHaveIssuesWithCaptures();
}

} // namespace mivra
