#include "game/stages/stage3/office/Office.hpp"

#include <cmath>

namespace game::office {
namespace {

constexpr StageFlag clocksSolved{stages::clocks, "clocksSolved"};
constexpr StageFlag openHatch{stages::clocks, "openHatch"};

struct Clock {
    std::string_view month;
    std::string_view stageName;
    float requiredRotation;

    StageFlag handRotation() const { return {stageName, "handRotation"}; }
    StageFlag handCorrect() const { return {stageName, "handCorrect"}; }
};

constexpr std::array<Clock, 4> clocks{{
    {"january", "stage3-office-clocks-close-january", 0},
    {"march", "stage3-office-clocks-close-march", 180},
    {"april", "stage3-office-clocks-close-april", 90},
    {"july", "stage3-office-clocks-close-july", 270},
}};

constexpr std::array<float, 12> hours{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};

const Clock& clockOf(const Prop& hand) {
    return clocks.at(std::ranges::find(clocks, hand["month"].text(), &Clock::month) - clocks.begin());
}

/// A view of one clock or of all four. The coin lies under whichever was set last.
class ClockView : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    void build() override {
        for (Prop* hand : props("smallHand")) {
            restoreHand(*this, *hand);
            store(*hand);
        }
        showOnly("hatch", "month", get(openHatch));
        showOnly("coin", "month", get(openHatch));
        hideIf(wasPickedUp("50pCoin1") || isSet(keyReleased), {"coin"});
    }

    void store(const Prop& hand) {
        const Clock& clock = clockOf(hand);
        set(clock.handRotation(), hand.getRotation());
        set(clock.handCorrect(), hand.getRotation() == clock.requiredRotation);
    }
};

/// Each month's hour hand is turned to that month's share of the pie chart.
class MonthClock final : public ClockView {
public:
    using ClockView::ClockView;

    void onPropTouch(Prop& touched, const mivra::PointerEvent& event) override {
        ClockView::onPropTouch(touched, event);
        if (event.phase == mivra::ButtonState::Pressed && touched.isFocus && touched.getID() == "smallHand")
            tickAt(touched.getRotation());
    }

private:
    static constexpr float degreesPerTick = 36;

    void build() override {
        ClockView::build();
        for (Prop* hand : props("neighbour"))
            restoreHand(*this, *hand);
        onTurn(
            "smallHand", [this](Prop& hand) { lock(hand); }, [this](Prop&) { return !isSet(clocksSolved); });
    }

    void tickAt(float rotation) {
        const long tick = std::lround(rotation / degreesPerTick);
        if (std::exchange(_lastTick, tick) != tick)
            play("office-clockTick");
    }

    void lock(Prop& hand) {
        hand.visual().rotation = nearestAngle(hours, hand.getRotation());
        store(hand);
        play("office-clockTick");
        if (std::ranges::all_of(clocks, [this](const Clock& clock) { return isSet(clock.handCorrect()); })) {
            set(clocksSolved);
            set(openHatch, hand["month"]);
            reveal({"hatch", "coin"});
        }
    }

    std::optional<long> _lastTick;
};

} // namespace

void restoreHand(const Script& script, Prop& hand) {
    hand.visual().rotation = script.get(clockOf(hand).handRotation()).real();
}

void addClocks(ScriptRegistry& scripts) {
    scripts.add<ClockView>(stages::clocks, stages::main);
    for (const Clock& clock : clocks)
        scripts.add<MonthClock>(clock.stageName, stages::clocks);
}

} // namespace game::office
