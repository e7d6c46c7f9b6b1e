#include "game/stages/stage1/house/House.hpp"

namespace game::house {
namespace {

constexpr StageFlag currentTemp{stages::thermostat, "currentTemp"};

constexpr int lowestDegrees = 11;
constexpr int degreesPerSetting = 2;
constexpr int firstSetting = 6;
constexpr std::array symbolOfSetting{1, 1, 1, 2, 2, 3, 3, 4, 4, 5};

/// Moves the thermostat by some steps, as far as it will go, and answers its setting, which counts from 1.
int setting(Script& script, int steps = 0) {
    const int moved = std::clamp(script.get(currentTemp).integer(firstSetting) + steps, 1, int(symbolOfSetting.size()));
    script.set(currentTemp, moved);
    return moved;
}

class Thermostat final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        display(setting(*this));
        onButtonClick("button", [this](Prop& button) {
            const std::string direction = button["direction"].text();
            display(setting(*this, (direction == "up") - (direction == "down")));
            play("generic-buttonOut");
        });
    }

    void display(int position) {
        const int degrees = lowestDegrees + degreesPerSetting * (position - 1);
        prop("screen").as<Label>().setText(fmt::format("{}{}", degrees, translate("|°C|")));
    }
};

/// Shows the symbol that goes with the thermostat's temperature: the clue to the drawer.
class Thermometer final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override { showOnly("symbol", "index", thermometerSymbol(*this)); }
};

} // namespace

int thermometerSymbol(Script& script) {
    return symbolOfSetting[setting(script) - 1];
}

void addHeating(ScriptRegistry& scripts) {
    scripts.add<Thermostat>(stages::thermostat, stages::main);
    scripts.add<Thermometer>(stages::thermometer, stages::main);
}

} // namespace game::house
