#include "game/stages/stage2/temple/Temple.hpp"
#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game::temple {
namespace {

/// The mallet's flower on the gong, struck once for each of its petals with no other stroke between.
class Gong final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr int petals = 5;

    void build() override {
        showIf(isSet(gongUnlocked), {"hatch"});
        hideIf(!isSet(gongUnlocked) || isSet(mainDoorUnlocked), {"key"});
        onUse("gongMallet", "gong", [this](Prop& gong) { strike(gong, 0); });
        onUse("gongMallet", "spot", [this](Prop& spot) { strike(spot, _strikesInARow + 1); });
    }

    void strike(Prop& struck, int strikesInARow) {
        _strikesInARow = strikesInARow;
        ring();
        spreadRipple(struck);
        if (_strikesInARow >= petals && !isSet(gongUnlocked)) {
            set(gongUnlocked);
            useUp("gongMallet");
            reveal({"hatch", "key"});
        }
        mivra.messages->hide();
        after(1, [this] { raiseMallet(); });
    }

    void ring() {
        constexpr std::string_view cue = "temple-gongShort";
        if (!Brondel.Audio.getFreeChannel(brondel::SoundType::SFX))
            mivra.audio->stop(cue);
        play(cue, float(random(80, 150)) / 100);
    }

    /// A stroke is seen as well as heard: a ring spreads from the flower that was struck, or from the boss across the
    /// whole gong, so that a stroke beside the flower can be told from one on it.
    void spreadRipple(const Prop& struck) {
        const bool isOnFlower = struck.getID() == "spot";
        Prop& ripple = prop("ripple");
        ripple.setPosition(struck.getPosition());
        ripple.visual().xScale = ripple.visual().yScale = isOnFlower ? 0.4f : 1;
        ripple.visual().alpha = 1;
        ripple.setVisible(true);
        const float spread = isOnFlower ? 1.3f : 3.4f;
        tween(ripple, {.time = 600, .xScale = spread, .yScale = spread, .alpha = 0, .onComplete = [&ripple] {
                           ripple.setVisible(false);
                       }});
    }

    /// Using an item puts it away; this takes it up again for the next stroke.
    void raiseMallet() {
        stage->setFocus(nullptr);
        mivra.theatre->clearPrimaryProp();
        mivra.inventory->open(true);
        mivra.inventory->selectItem("gongMallet");
    }

    int _strikesInARow = 0;
};

} // namespace

void addGong(ScriptRegistry& scripts) {
    scripts.add<Gong>(stages::gong, stages::main);
}

} // namespace game::temple
