#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Ending.hpp"
#include "game/scripts/Locations.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"

namespace game::ending {
namespace {

/// A stage with no way back.
class OneWay : public CloseUp {
public:
    explicit OneWay(const Context& context) : CloseUp(context, {}) {}
};

/// An open door on the black water. The last plates are left behind here.
class LastDoor final : public OneWay {
public:
    using OneWay::OneWay;

private:
    void build() override {
        prop("anim").as<Animation>().setFrameTime(1);
        for (const Location& location : locations)
            if (location.area == areaCount)
                mivra.inventory->dropItem(location.plate());
        onClick("door", [this] { goTo(stages::corridor1); });
    }
};

/// Stairs rise out of the water to a door that was out of reach.
class Stairwell final : public OneWay {
public:
    using OneWay::OneWay;

private:
    Animation& rising() const { return prop("anim").as<Animation>(); }

    void build() override {
        rising().setListener([this](const mivra::AnimationEvent& event) {
            if (event.phase == mivra::AnimationEvent::Phase::Ended)
                showStairs();
        });
        rising().stop();
        hide({"stairs"});

        if (isSet(stairsUnlocked))
            return showStairs();
        after(revealDelay, [this] {
            set(stairsUnlocked);
            rising().resume();
            play("hub-stairs");
        });
    }

    void showStairs() {
        rising().stop();
        show({"stairs"});
        rising().setFrame(rising().countFrames());
    }
};

/// He drifts towards the doors of his ward until their light is all that there is.
class Landing final : public OneWay {
public:
    using OneWay::OneWay;

private:
    void build() override {
        constexpr double stay = 4000;
        constexpr double dazzle = 1400;
        constexpr float approach = 1.3f;

        Prop& view = prop("background");
        tween(view,
              {.time = stay, .xScale = view.visual().xScale * approach, .yScale = view.visual().yScale * approach});
        tween(prop("light"), {.time = dazzle, .delay = stay - dazzle, .alpha = 1});
        after(stay, [this] { goTo(stages::end); });
    }

    void onUpdate(float) override {
        mivra.hud->hide();
        mivra.messages->hide();
        mivra.inventory->close();
        mivra.hints->close();
        mivra.photoAlbum->close();
    }
};

} // namespace

void addWayUp(ScriptRegistry& scripts) {
    scripts.add<LastDoor>(stages::hub);
    scripts.add<OneWay>(stages::corridor1);
    scripts.add<Stairwell>(stages::corridor2);
    scripts.add<Landing>(stages::corridor3);
}

} // namespace game::ending
