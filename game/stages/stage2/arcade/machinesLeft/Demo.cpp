#include "game/stages/stage2/arcade/Arcade.hpp"

namespace game::arcade {
namespace {

/// Four screens that flash the rows of Pendrow's winning board, with a dark beat before the first and after the last.
class Demo final : public SeesTheNeon<CloseUp> {
public:
    using SeesTheNeon::SeesTheNeon;

private:
    static constexpr int rows = int(winningRows.size());
    static constexpr double beatTime = 1500;
    static constexpr double gapTime = 500;

    void build() override {
        showIf(isSet(pendrowUnlocked), {"hatchOpen"});
        flickerNeon("signDark", Layer::darkensIt);
        playBeat(0);
    }

    void playBeat(int beat) {
        hide({"screen"});
        if (beat >= 1 && beat <= rows)
            after(gapTime, [this, beat] { showRow(winningRows[beat - 1]); });
        if (beat <= rows)
            after(beatTime, [this, beat] { playBeat(beat + 1); });
        else
            after(beatTime + gapTime, [this] { playBeat(0); });
    }

    void showRow(std::string_view row) const {
        for (Prop* screen : props("screen"))
            screen->setVisible(row.at(screen->index() - 1) == 'X');
    }
};

} // namespace

void addDemo(ScriptRegistry& scripts) {
    scripts.add<Demo>(stages::demo, stages::main);
}

} // namespace game::arcade
