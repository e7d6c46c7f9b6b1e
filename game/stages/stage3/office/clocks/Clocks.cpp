#include "game/stages/stage3/office/Office.hpp"

#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"

#include <cmath>
#include <numbers>
#include <ranges>

namespace game::office {
namespace {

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

/// The chart's emblem, which every dial bears above its hub, under the hour hand. In the pictures it shows one slice
/// whatever the hand says, so it is covered and drawn here: dark from twelve round to the hand, as on the chart's own
/// dials, and whole at twelve.
class Share {
public:
    Share(Script& script, Prop& hand) : _hand(hand) {
        const float scale = hand.visual().size().width / fullDialWidth;
        const Point place = hand.getPosition() + Point{0, offset * scale};
        _radius = radius * scale;
        const Value visual = Value::Map{{"type", "group"}, {"z", hand.getZ() - 0.5f}};
        Prop& share = script.stage->createProp(Value::Map{{"id", "share"}, {"isScenery", true}, {"visual", visual}});
        share.setPosition(place);
        _group = share.visual().asGroup();
        show();
    }

    void show() const {
        _group->destroyChildren();
        auto& cover = _group->add<platform::Circle>(_radius + fringe);
        cover.fillColour = pale;
        const float turn = std::fmod(std::fmod(_hand->getRotation(), 360.f) + 360.f, 360.f);
        if (turn == 0) {
            _group->add<platform::Circle>(_radius).fillColour = dark;
            return;
        }
        std::vector<Point> corners{{0, 0}};
        const int steps = int(std::ceil(turn / maxStep));
        for (int step = 0; step <= steps; ++step) {
            const float angle = turn * float(step) / float(steps) * std::numbers::pi_v<float> / 180;
            corners.push_back({_radius * std::sin(angle), -_radius * std::cos(angle)});
        }
        // A polygon stands centred on the box around its corners.
        const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Point::x));
        const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(&Point::y));
        auto& slice = _group->add<platform::Polygon>(corners);
        slice.setPosition({(left + right) / 2, (top + bottom) / 2});
        slice.fillColour = dark;
    }

private:
    /// Measured on the pictures of the close-ups, whose dials are this wide; the wall's are half the size.
    static constexpr float fullDialWidth = 172;
    static constexpr float offset = -28;
    static constexpr float radius = 9;
    /// Enough to hide the painted emblem's soft edge.
    static constexpr float fringe = 1;
    static constexpr float maxStep = 6;
    static constexpr platform::Colour pale{0.77f, 0.81f, 0.85f};
    static constexpr platform::Colour dark{0.08f, 0.2f, 0.46f};

    Handle<Prop> _hand;
    Handle<platform::Group> _group;
    float _radius = 0;
};

/// A view of one clock or of all four. The coin lies under whichever was set last.
class ClockView : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    void build() override {
        showInSight(*this);
        _shares.clear();
        for (Prop* hand : props("smallHand")) {
            restoreHand(*this, *hand);
            store(*hand);
        }
        showOnly("hatch", "month", get(openHatch));
        showOnly("coin", "month", get(openHatch));
        hideIf(wasPickedUp("50pCoin1") || isSet(keyReleased), {"coin"});
    }

    void addShares(std::string_view handID) {
        for (Prop* hand : props(handID))
            _shares.emplace_back(*this, *hand);
    }

    void showShares() const {
        for (const Share& share : _shares)
            share.show();
    }

    void store(const Prop& hand) {
        const Clock& clock = clockOf(hand);
        set(clock.handRotation(), hand.getRotation());
        set(clock.handCorrect(), hand.getRotation() == clock.requiredRotation);
    }

private:
    std::vector<Share> _shares;
};

class ClockWall final : public ClockView {
public:
    using ClockView::ClockView;

private:
    void build() override {
        ClockView::build();
        addShares("smallHand");
    }
};

/// Each month's hour hand is turned to that month's share of the pie chart.
class MonthClock final : public ClockView {
public:
    using ClockView::ClockView;

    void onPropTouch(Prop& touched, const mivra::PointerEvent& event) override {
        ClockView::onPropTouch(touched, event);
        if (touched.getID() == "smallHand")
            showShares();
        if (event.phase == mivra::ButtonState::Pressed && touched.isFocus && touched.getID() == "smallHand")
            tickAt(touched.getRotation());
    }

private:
    static constexpr float degreesPerTick = 36;

    void build() override {
        ClockView::build();
        for (Prop* hand : props("neighbour"))
            restoreHand(*this, *hand);
        addShares("smallHand");
        addShares("neighbour");
        remarkWhenDone([this] { return isSet(clocksSolved); }, {"smallHand"});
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
        // A click only ticks, so the first one that leaves the hand on its hour says what the hand wants.
        if (get(clockOf(hand).handRotation()).real() == hand.getRotation() && !std::exchange(_hasSaidHowToTurn, true))
            say("|It won't budge for a poke. I'll have to drag it round.|");
        showShares();
        store(hand);
        play("office-clockTick");
        if (std::ranges::all_of(clocks, [this](const Clock& clock) { return isSet(clock.handCorrect()); })) {
            set(clocksSolved);
            set(openHatch, hand["month"]);
            reveal({"hatch", "coin"});
        }
    }

    std::optional<long> _lastTick;
    bool _hasSaidHowToTurn = false;
};

} // namespace

void restoreHand(const Script& script, Prop& hand) {
    hand.visual().rotation = script.get(clockOf(hand).handRotation()).real();
}

void addClocks(ScriptRegistry& scripts) {
    scripts.add<ClockWall>(stages::clocks, stages::main);
    for (const Clock& clock : clocks)
        scripts.add<MonthClock>(clock.stageName, stages::clocks);
}

} // namespace game::office
