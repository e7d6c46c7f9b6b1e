/*
 * Turns the slider's height into one of twenty-one pictures of the wax. While it is dragged, slide
 * updates the picture and the slider together; on release, letGo picks the nearest stop, saves it
 * and lets snapTo walk the pictures there. The stop, not the wax that was put in, decides which
 * item is taken out. _picture holds what is on show, and _isSnapping blocks dragging and taking
 * until it has arrived.
 */
#include "game/stages/stage1/castle/Castle.hpp"

#include <algorithm>
#include <cmath>

namespace game::castle {
namespace {

constexpr StageFlag currentFrame{stages::vice, "currentFrame"};

/// For each of the five shapes, the picture that shows it and the slider's height from the centre.
constexpr std::array<float, 5> stopPictures{1, 4, 9, 15, 21};
constexpr std::array<float, 5> stopHeights{-70, -45, -12, 32, 77};

/// A slider squeezes the wax through twenty-one pictures, and snaps to the five in which it has a shape.
class Vice final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr double snapStepTime = 50;

    void build() override {
        showPicture(get(currentFrame).integer(1));
        placeSlider(stopHeights[stop() - 1]);
        showIf(isSet(shapeInVice), {"shape"});
        showIf(isSet(doorOpen), {"leftDoorOpen"});

        onDrag("slider", {.when = [this](Prop&) { return !_isSnapping; },
                          .move = [this](const Drag& drag) { slide(drag.position().y - centre().y); },
                          .end =
                              [this](const Drag& drag) {
                                  letGo();
                                  if (isPoke(drag))
                                      say("|It won't budge for a poke. I'll have to slide it.|");
                              }});
        onClick("shape", [this] {
            // During a snap the saved stop is already the new one while the picture still lags, so
            // the item taken would not match what is seen.
            if (_isSnapping)
                return;
            set(shapeInVice, false);
            hide({"shape"});
            pickUp(customShapes[stop() - 1]);
        });
        onAnyUse([this](std::string_view item, const mivra::ItemTarget&) { return offer(item); });
    }

    // Any wax shape is taken as the same plain lump. An octagon put in with the slider at stop 2
    // comes out as a pentagon.
    bool offer(std::string_view item) {
        if (item != "moldableShape" && !item.starts_with("customShape")) {
            say("|That's not going to work, it's too solid to fit.|");
            return false;
        }
        set(shapeInVice, "moldableShape");
        useUp(item);
        show({"shape"});
        play("castle-shapePlace");
        return true;
    }

    void slide(float height) {
        height = std::clamp(height, stopHeights.front(), stopHeights.back());
        const float share = (height - stopHeights.front()) / (stopHeights.back() - stopHeights.front());
        // Rounds down. Height 0 is 70/147 of the way, about 0.476, which gives 10.5 and so picture
        // 10.
        const int picture = int(std::lerp(stopPictures.front(), stopPictures.back(), share));
        if (picture != _picture)
            play("castle-viceClick");
        showPicture(picture);
        placeSlider(height);
    }

    void letGo() {
        // Stops count from 1, hence the minus one for the tables. Released at picture 10, the
        // nearest is 9, stop 3. Both flags are saved before the snap begins, so leaving midway
        // loses nothing.
        const int nearest = nearestStop(stopPictures, float(_picture));
        const int picture = int(stopPictures[nearest - 1]);
        set(viceStop, nearest);
        set(currentFrame, picture);
        placeSlider(stopHeights[nearest - 1]);
        snapTo(picture);
    }

    // Moves one picture per call and calls itself again after each delay, until the target is
    // reached; from 11 to 9 takes two steps. The click sounds on arrival, or at once if there is
    // nowhere to go.
    void snapTo(int picture) {
        _isSnapping = _picture != picture;
        if (!_isSnapping)
            return play("castle-viceClick");
        after(snapStepTime, [this, picture] {
            showPicture(_picture + (picture > _picture ? 1 : -1));
            snapTo(picture);
        });
    }

    void showPicture(int picture) {
        _picture = picture;
        prop("sequence").as<States>().setState(picture);
        // Kept in step even while the shape is hidden, so wax put in later appears in the slider's
        // present form.
        prop("shape").as<States>().setState(picture);
    }

    void placeSlider(float height) { prop("slider").visual().y = centre().y + height; }
    int stop() const { return viceStopOf(get(viceStop)); }

    int _picture = 1;
    bool _isSnapping = false;
};

} // namespace

// Clamping lets callers use the result minus one as an index into the five-entry tables, whatever
// was saved.
int viceStopOf(const Value& stop) {
    return std::clamp(stop.integer(1), 1, int(stopHeights.size()));
}

void addVice(ScriptRegistry& scripts) {
    scripts.add<Vice>(stages::vice, stages::main);
}

} // namespace game::castle
