#include "game/stages/stage1/hospital/Hospital.hpp"

namespace game::hospital {
namespace {

/// Six blocks, set to the heights of the six beats on the heart monitor, give up the door key.
class HeightBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr std::array<float, blockLines> heights{-66.5f, -26.6f, 16.5f, 56.5f, 96.5f};
    static constexpr double slideTime = 100;

    void build() override {
        for (Prop* block : props("block"))
            block->visual().y = heightOf(_blocks.start(block->index()));
        hideIf(!isSet(heightBoxUnlocked) || isSet(mainDoorUnlocked), {"key"});
        // The player may have left while the last block was still sliding.
        judge();

        remarkWhenDone([this] { return isSet(heightBoxUnlocked); }, {"block"});
        onClick("block", [this](Prop& block) {
            if (isSet(heightBoxUnlocked) || isMoving(block))
                return;
            tween(block, {.time = slideTime, .y = heightOf(_blocks.turn(block.index())), .onComplete = [this] {
                              play("hospital-metalAbacus");
                              judge();
                          }});
        });
    }

    void judge() {
        if (isSet(heightBoxUnlocked) || !_blocks.isSolved())
            return;
        set(heightBoxUnlocked);
        play(hatchCue);
        show({"key"});
    }

    float heightOf(int slot) const { return centre().y + heights.at(slot - 1); }

    Dials _blocks{*this, blockLine, blockLines, {2, 5, 1, 3, 2, 4}};
};

} // namespace

void addHeightBox(ScriptRegistry& scripts) {
    scripts.add<HeightBox>(stages::heightBox, stages::main);
}

} // namespace game::hospital
