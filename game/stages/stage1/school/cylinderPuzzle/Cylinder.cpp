/*
 * Lets three discs be clicked round, lights as many stars on each as its reading says, and opens
 * the hatch when the readings match the answer. The readings live in an array that is loaded from
 * a flag on entry and saved on every turn, so the discs stand as they were left.
 */
#include "game/stages/stage1/school/School.hpp"

namespace game::school {
namespace {

constexpr StageFlag currentValues{stages::cylinder, "currentValues"};
constexpr int starsPerDisc = 8;
constexpr std::array answer{7, 8, 5};

/// Three discs, each to have as many stars lit as its constellation on the screen, open the hatch with the door's key.
class Cylinder final : public ClassroomView<CloseUp> {
public:
    using ClassroomView::ClassroomView;

private:
    void build() override {
        showClassroom();
        const Value saved = get(currentValues);
        for (std::size_t disc = 0; disc < _readings.size(); ++disc)
            _readings[disc] = saved.at(disc).integer(1);
        lightStars();
        hideIf(!isSet(cylinderUnlocked), {"hatch", "key"});
        hideIf(isSet(mainDoorUnlocked), {"key"});

        remarkWhenDone([this] { return isSet(cylinderUnlocked); }, {"disc"});
        onClick("disc", [this](Prop& disc) {
            if (!isSet(cylinderUnlocked))
                turn(_readings.at(disc.index() - 1));
        });
    }

    // The reference points into _readings, so saving, lighting and comparing below all see the new
    // value.
    void turn(int& reading) {
        reading = cycled(reading, 1, starsPerDisc);
        set(currentValues, Value::List(_readings.begin(), _readings.end()));
        lightStars();
        play("generic-metalPlace");
        if (_readings == answer) {
            set(cylinderUnlocked);
            reveal({"hatch", "key"});
        }
    }

    void lightStars() {
        for (Prop* star : props("star")) {
            // Stars are numbered from 1 straight across the discs: star 12 has place 11, so it is
            // the fourth star of the second disc and lights at a reading of 4 or more.
            const int place = star->index() - 1;
            light(*star, place % starsPerDisc < _readings.at(place / starsPerDisc));
        }
    }

    std::array<int, answer.size()> _readings{};
};

} // namespace

void addCylinder(ScriptRegistry& scripts) {
    scripts.add<Cylinder>(stages::cylinder, stages::main);
}

} // namespace game::school
