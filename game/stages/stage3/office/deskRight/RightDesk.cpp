#include "game/stages/stage3/office/Office.hpp"

namespace game::office {
namespace {

/// The blank sheet comes from here, and is read under the lamp once it has been printed in ultraviolet.
class RightDesk final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showInSight(*this);
        showIf(isSet(cluePlaced), {"clue"});
        showIf(isSet(paperPlaced) || !wasPickedUp("paper"), {"paper"});
        set(computerScreen, get(computerScreen).text("options"));
        for (const std::string_view screen : {"options", "noDelete", "printingComplete", "printSettings"})
            showIf(get(computerScreen) == screen, {screen});

        onClick("paper", [this](Prop& sheet) {
            sheet.hide();
            set(paperPlaced, false);
            pickUp("paper");
        });
        onClick("desk", [this] {
            if (!isSet(paperPlaced))
                say("|Just a regular desk.|");
        });
        onUse("paper", [this] { layDown("paper", "paper", paperPlaced); });
        onUse("paperWithClue", [this] { layDown("paperWithClue", "clue", cluePlaced); });
    }

    void layDown(std::string_view item, std::string_view picture, const StageFlag& placed) {
        show({picture});
        set(placed);
        useUp(item);
        play("generic-paper");
    }
};

/// The blank sheet may lie beside the printed one.
class Clue final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override { showInSight(*this); }
};

} // namespace

void addRightDesk(ScriptRegistry& scripts) {
    scripts.add<RightDesk>(stages::rightDesk, stages::main);
    scripts.add<Clue>(stages::clue, stages::rightDesk);
}

} // namespace game::office
