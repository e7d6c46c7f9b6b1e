#include "game/stages/stage4/court/Court.hpp"

namespace game::court {
namespace {

class YouthSign final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(isSet(mainDoorUnlocked), {"door"});
        hideIf(isSet(clueRevealed), {"sign"});
    }
};

/// With the youth court's sign in its tray, the scanner shows the two digits that are hidden inside it.
class Scanner final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(clueRevealed), {"scannerClue"});
        // The roll on the magistrate's bench is in view.
        hideIf(wasPickedUp("tape") || wasPickedUp("tapedMicrophone"), {"tape"});

        onClick("screen", [this] {
            if (isSet(clueRevealed))
                goTo(stages::scannerScreen);
            else
                say("|'Place item in tray.' It's waiting for something to look through.|");
        });
        onUse("youthSign", [this] {
            set(clueRevealed);
            useUp("youthSign");
            show({"scannerClue"});
            play("generic-metalPlace");
            // The screen shows the sign as it lies, and the player must know to turn what it reads.
            say("|It went in upside down. I know the feeling.|");
        });
    }
};

} // namespace

void addScanner(ScriptRegistry& scripts) {
    scripts.add<YouthSign>(stages::youthSign, stages::main);
    scripts.add<Scanner>(stages::scanner, stages::main);
    scripts.add<CloseUp>(stages::scannerScreen, stages::scanner);
}

} // namespace game::court
