/*
 * Lays colour covers, filters and a magnifier over the stage. Fades and flashes share one path: a
 * cover goes to tweenCover, which runs it as a named transition and then calls back. The cover of
 * fadeOut stays up until fadeIn takes it away, so the two are called as a pair. A blur goes
 * through setFilter, which works on the visual itself if that is a shape, and otherwise on a
 * picture of it from capture.
 */
#include "mivra/stage/Stage.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Magnifier.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

namespace mivra {

namespace {

using platform::DisplayObject;

// The clear end of a cover's tween: fadeOut starts from this alpha, while fadeIn and flash end on
// it and then drop the cover.
constexpr float nearlyClear = 0.01f;
constexpr float blurSize = 20;
constexpr float blurSigma = 140;

} // namespace

void Stage::fadeOut(double ms, Callback callback, Colour colour) {
    // A cover that is already up makes a second fadeOut do nothing, and its callback is not called
    // either.
    if (_fader || !_visual)
        return;
    _fader = createCover(colour);
    tweenCover(*_fader, TweenKind::From, "fade", ms, std::move(callback));
}

void Stage::fadeIn(double ms, Callback callback) {
    if (!_fader)
        return;
    tweenCover(*_fader, TweenKind::To, "fade", ms, [this, callback = std::move(callback)] {
        _fader.reset();
        if (callback)
            callback();
    });
}

void Stage::flash(Callback callback, double ms, Colour colour) {
    if (!_visual)
        return;
    // A snapshot is filtered as a whole, its cover included.
    if (!Brondel.Settings.get("graphicsUseSnapshots"))
        colour = ui::inColourMode(*this, colour);
    _flasher = createCover(colour);
    tweenCover(*_flasher, TweenKind::To, "flash", ms, [this, callback = std::move(callback)] {
        _flasher.reset();
        if (callback)
            callback();
    });
}

// Twice the content size around its centre leaves a margin of half the content on each side, so a
// stage that is moved or scaled down somewhat is still covered.
DisplayObject& Stage::createCover(Colour colour) {
    auto& cover = _content->add<platform::Rect>(engine.display.contentSize() * 2);
    cover.setPosition(engine.display.contentCentre());
    cover.fillColour = colour;
    return cover;
}

// On an ending stage newTransition starts nothing, so `done` is not called and the cover stays as
// it was created.
void Stage::tweenCover(DisplayObject& cover, TweenKind kind, const std::string& name, double ms, Callback done) {
    const auto finish = [this, name, done = std::move(done)] {
        // First, because the callback may start the next tween of this name.
        cancelTransition(name);
        if (done)
            done();
    };
    newTransition(cover, {.time = ms, .alpha = nearlyClear, .onComplete = finish}, kind, name);
}

void Stage::blur() {
    if (Brondel.Device.willGPUHaveIssuesWithCaptures())
        return;
    _isBlurred = true;
    // The setting scales size and sigma together: a strength of 0.5 gives a size of 10 and a sigma
    // of 70.
    const float strength = Brondel.Settings.get("stageOutOfFocusBlurStrength").real(1);
    setFilter({"filter.blurGaussian",
               {{"horizontal.blurSize", blurSize * strength},
                {"horizontal.sigma", blurSigma * strength},
                {"vertical.blurSize", blurSize * strength},
                {"vertical.sigma", blurSigma * strength}}});
}

void Stage::unblur() {
    // The exchange clears the flag as it reads it, so a repeated call leaves the current filter
    // alone.
    if (!std::exchange(_isBlurred, false))
        return;
    setFilter(nullptr);
    // The blur took the place of the stage's own shader, which has to be applied again once the
    // filter is gone.
    applyStageShader();
}

void Stage::setFilter(const platform::Effect* effect) {
    if (!_visual || !Brondel.Settings.get("graphicsShadersEnabled") || Brondel.Device.willGPUHaveIssuesWithCaptures())
        return;
    // Where the visual is no shape, dropping the old picture is all it takes to remove a filter.
    _filterCapture.reset();
    platform::Shape* target = _visual->asShape();
    if (!target && effect) {
        target = capture();
        if (!target)
            return;
        _filterCapture = target;
        // The picture is positioned in content coordinates, but becomes a child of `_content`, so
        // its position is converted before the insertion.
        target->setPosition(_content->contentToLocal(target->position()));
        _content->insert(*target);
    }
    if (effect) {
        target->effect = *effect;
    } else if (target) {
        target->effect.reset();
        mivra.applyModeFilter(*target, true);
    }
    refresh();
}

void Stage::applyStageShader() {
    const Value& shader = _config["shader"];
    if (!shader || !_visual)
        return;
    // Only a shape can take the shader directly. For other visuals it goes to the props that ask
    // for it with `hasStageShader`.
    if (_visual->asShape()) {
        mivra.applyShader(*_visual, shader);
        return;
    }
    for (const Prop* prop : getPropsWithProperty("hasStageShader"))
        if (prop->getVisual())
            mivra.applyShader(prop->visual(), shader);
}

// The direct capture ignores all four arguments; they matter only on the way through a file. Null
// means that there is no visual or that saving failed.
platform::Image* Stage::capture(std::string_view prefix, std::string_view fileName, platform::Directory directory,
                                std::optional<float> scale) {
    if (!_visual)
        return nullptr;
    if (!Brondel.Device.willGPUHaveIssuesWithCaptures() && !Brondel.Device.isNintendoSwitch())
        return &engine.display.capture(*_visual);

    platform::Path file{std::string(fileName), directory};
    if (fileName.empty()) {
        const std::string draw = std::to_string(Brondel.Random.inRange(int(engine.clock.epochSeconds())));
        // A prefix of `menu` gives `menu-stage.jpg` on every call; without one, a random number
        // takes its place.
        file.name = fmt::format("{}-stage.jpg", prefix.empty() ? draw : prefix);
    }
    const Point formerScale{_visual->xScale, _visual->yScale};
    if (scale)
        _visual->setScale(*scale);
    const bool isSaved = engine.display.save(*_visual, file);
    // The scale is put back before the result is checked, so a failed save does not leave the
    // stage resized.
    _visual->xScale = formerScale.x;
    _visual->yScale = formerScale.y;
    if (!isSaved)
        return nullptr;

    // A file name can recur, and an image remembered from an earlier save would otherwise be shown
    // instead of the new one.
    engine.display.forgetImage(file);
    auto& image = engine.display.add<platform::Image>(file, engine.display.contentSize());
    image.setPosition(engine.display.contentCentre());
    return &image;
}

void Stage::zoomArea(Point position, float scale, float radius) {
    if (isEnding())
        return;
    if (!_magnifier)
        _magnifier = std::make_unique<Magnifier>(*this);
    _magnifier->showAt(position, scale, radius);
}

void Stage::clearZoom() {
    _magnifier.reset();
}

} // namespace mivra
