#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"
#include "game/stages/stage2/cinema/Cinema.hpp"

namespace game::arcade {

namespace stages {
inline constexpr std::string_view main = "stage2-arcade";
inline constexpr std::string_view till = "stage2-arcade-till";
inline constexpr std::string_view openTill = "stage2-arcade-till-open-open";
inline constexpr std::string_view changeMachine = "stage2-arcade-changeMachine";
inline constexpr std::string_view demo = "stage2-arcade-machinesLeft";
inline constexpr std::string_view pendrow = "stage2-arcade-machinesRight";
inline constexpr std::string_view hatch = "stage2-arcade-machinesRight-hatch";
inline constexpr std::string_view greenSign = "stage2-arcade-greenSign";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag tillUnlocked{stages::till, "tillUnlocked"};
inline constexpr StageFlag coinsReleased{stages::changeMachine, "coinsReleased"};
inline constexpr StageFlag pendrowUnlocked{stages::pendrow, "pendrowUnlocked"};

/// Whether the change machine has given its coins and they have not gone to the cinema. Each prop that shows them
/// in the tray gives them out, and so is gone once they are picked up.
inline bool areCoinsInTray(const Script& script) {
    return script.isSet(coinsReleased) && !script.isSet(cinema::gumPlaced);
}

/// The board that wins at Pendrow, from the top row down. The machines on the left flash it a row at a time.
inline constexpr std::array<std::string_view, 5> winningRows{"X--X", "-X-X", "X-X-", "XXXX", "-XX-"};

/// A stage that sees the tired neon over the door, which stutters three times, a little brighter each time, holds for
/// a while and starts again. The stage draws it with one layer: lit over a picture of it dark, or dark over one of it
/// lit.
template <class Base>
class SeesTheNeon : public Base {
public:
    using Base::Base;

protected:
    enum class Layer { lightsIt, darkensIt };

    void flickerNeon(std::string_view id, Layer layer) {
        _neon = id;
        _layer = layer;
        flash(1);
    }

private:
    void flash(int flash) {
        constexpr int stutters = 3;
        constexpr float gainPerFlash = 0.2f;

        this->playOneOf("alley-lightFlicker", 5);
        light(flash > stutters ? 1 : unlit + gainPerFlash * float(flash));
        if (flash > stutters)
            return this->after(this->random(1000, 2000), [this] { this->flash(1); });
        this->after(this->random(200, 800), [this, flash] {
            light(0);
            this->after(this->random(200, 800), [this, flash] { this->flash(flash + 1); });
        });
    }

    void light(float brightness) {
        const float alpha = _layer == Layer::lightsIt ? brightness : 1 - brightness;
        this->showIf(alpha > 0, {_neon});
        this->prop(_neon).visual().alpha = alpha;
    }

    std::string_view _neon;
    Layer _layer = Layer::lightsIt;
};

void addTill(ScriptRegistry& scripts);
void addChangeMachine(ScriptRegistry& scripts);
void addDemo(ScriptRegistry& scripts);
void addPendrow(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::arcade
