/*
 * Six arrows that the player turns by clicking, and a spoken description of where each one points.
 * Each arrow's state is kept as a flag, from which build() sets the pictures, turn() judges the
 * whole set and describe() finds the dragon pointed at. The right set opens the hatch with the
 * gong mallet and stops further turning.
 */
#include "game/stages/stage2/temple/Temple.hpp"

namespace game::temple {
namespace {

constexpr std::array<std::string_view, 6> requiredStates{"2", "5", "4", "1", "2", "4"};

/// Six dragons, each of which must point at the one whose coin the souvenir machine gives for its own.
class Dragons final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(dragonsUnlocked), {"hatch"});
        hideIf(!isSet(dragonsUnlocked) || isSet(gongUnlocked), {"gongMallet"});

        for (Prop* arrow : props("arrow")) {
            arrow->as<States>().setState(stateOf(*arrow));
            // The dragon's id is made from the arrow's colour, so "green" needs a prop
            // "greenDragon".
            onClick((*arrow)["colour"].text() + "Dragon", [this, arrow] { describe(*arrow); });
        }
        remarkWhenDone([this] { return isSet(dragonsUnlocked); }, {"arrow"});
        onClick("arrow", [this](Prop& arrow) {
            if (!isSet(dragonsUnlocked))
                turn(arrow.as<States>());
        });
    }

    void turn(States& arrow) {
        // States are numbers held as text, so the name is read as a number, stepped and written
        // back; the last one comes round to "1".
        arrow.setState(cycled(std::atoi(arrow.getState().c_str()), 1, arrow.countStates()));
        set(arrowState(arrow.index()), arrow.getState());
        play("generic-dialClick");

        // stateOf() reads the flags, so the turned arrow must be stored before this test. Indices
        // count from 1: arrow 2 is compared with the second entry, "5".
        const auto isRight = [this](const Prop* each) { return stateOf(*each) == requiredStates[each->index() - 1]; };
        if (std::ranges::all_of(props("arrow"), isRight)) {
            set(dragonsUnlocked);
            reveal({"hatch", "gongMallet"});
        }
    }

    /// The name of a state's picture ends in the place of the arrow that it points at.
    void describe(const Prop& arrow) {
        // A path ending in "3.png" leaves a stem ending in '3', so the third arrow is named. An
        // empty path gives 0 and a last character that is no digit falls outside the range, and
        // then nothing is said. Only one digit is read, enough for six arrows.
        const std::string picture = arrow.getParams()["visual"]["states"][stateOf(arrow)]["path"].text();
        const std::string stem = picture.substr(0, picture.rfind(".png"));
        const int place = stem.empty() ? 0 : stem.back() - '0';
        const auto arrows = props("arrow");
        if (place >= 1 && place <= int(arrows.size()))
            say(fmt::format("|The {} dragon is pointing to the {} dragon.|", arrow["colour"].text(),
                            (*arrows[place - 1])["colour"].text()));
    }

    // An arrow with no stored state counts as "1", which agrees with the hall.
    std::string stateOf(const Prop& arrow) const { return get(arrowState(arrow.index())).text("1"); }
};

} // namespace

void addDragons(ScriptRegistry& scripts) {
    scripts.add<Dragons>(stages::dragons, stages::main);
}

} // namespace game::temple
