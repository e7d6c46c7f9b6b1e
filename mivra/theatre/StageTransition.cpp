/*
 * Lays two pictures over each other and tweens one or both of them to show the change of stage.
 * play() takes over both pictures, and completion goes through cancel(), which drops the pictures
 * and the tweens before the caller's callback runs.
 */
#include "mivra/theatre/StageTransition.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>
#include <array>

namespace mivra {

namespace {

constexpr std::string_view firstTween = "stageTransitionA";
constexpr std::string_view secondTween = "stageTransitionB";

struct Slide {
    std::string_view effect;
    /// The side from which the new picture comes, in its own sizes.
    Point entry;
    bool pushesOldPicture;
};

constexpr std::array slides{
    Slide{"fromRight", {1, 0}, false},  Slide{"fromLeft", {-1, 0}, false}, Slide{"fromTop", {0, -1}, false},
    Slide{"fromBottom", {0, 1}, false}, Slide{"slideLeft", {1, 0}, true},  Slide{"slideRight", {-1, 0}, true},
    Slide{"slideDown", {0, -1}, true},  Slide{"slideUp", {0, 1}, true},
};

// Reads the picture's position at the call, so play() has to centre the pictures first. At x 640,
// a picture 1280 wide with the side {1, 0} gets x 1920.
platform::TweenParams besides(const platform::DisplayObject& picture, Point side, platform::TweenParams tween) {
    tween.x = picture.x + side.x * picture.contentWidth();
    tween.y = picture.y + side.y * picture.contentHeight();
    return tween;
}

} // namespace

void StageTransition::play(Picture from, Picture to, const TransitionParams& params, std::function<void()> onEnd) {
    platform::DisplayObject& oldPicture = *from;
    platform::DisplayObject& newPicture = *to;
    oldPicture.setPosition(engine.display.contentCentre());
    newPicture.setPosition(engine.display.contentCentre());
    _upper = std::move(from);
    _lower = std::move(to);

    platform::TweenParams tween{.transition = platform::Easing::named(params.easing)};
    tween.time = params.time.value_or(tween.time);
    // Both tweens of a push carry this callback; the first to complete cancels the other, so that
    // onEnd runs once.
    tween.onComplete = [this, onEnd = std::move(onEnd)] {
        cancel();
        onEnd();
    };

    const auto slide = std::ranges::find(slides, params.effect, &Slide::effect);
    // The old picture is the upper one and fades to uncover the new. This effect is not in the
    // table, so it must be tested before the branch for unknown ones.
    if (params.effect == "crossFade") {
        tween.alpha = 0;
        Brondel.Transition.to(oldPicture, tween, firstTween);
    } else if (slide == slides.end()) {
        tween.onComplete();
    } else if (slide->pushesOldPicture) {
        Brondel.Transition.to(oldPicture, besides(oldPicture, -slide->entry, tween), firstTween);
        Brondel.Transition.from(newPicture, besides(newPicture, slide->entry, tween), secondTween);
    } else {
        // The new picture slides over the old, which stays put, so it has to be the upper one.
        // Only the owners are swapped; the references still name the same pictures.
        std::swap(_upper, _lower);
        Brondel.Transition.from(newPicture, besides(newPicture, slide->entry, tween), firstTween);
    }
}

void StageTransition::cancel() {
    _upper.reset();
    _lower.reset();
    Brondel.Transition.cancel(firstTween);
    Brondel.Transition.cancel(secondTween);
}

void StageTransition::toFront() {
    if (!isPlaying())
        return;
    // The picture raised last ends on top, so the upper one comes second; toBack() goes the other
    // way round for the same result.
    _lower->toFront();
    _upper->toFront();
}

void StageTransition::toBack() {
    if (!isPlaying())
        return;
    _upper->toBack();
    _lower->toBack();
}

} // namespace mivra
