/*
 * Takes the coins, turns its handle and drops the gum. coinsInserted is the one flag set here, and
 * build() derives the finished picture from it.
 */
#include "game/stages/stage2/cinema/Cinema.hpp"

namespace game::cinema {
namespace {

/// Sells one piece of gum, for the coins from the arcade.
class GumMachine final : public SeesTheKeypads<CloseUp> {
public:
    using SeesTheKeypads::SeesTheKeypads;

private:
    static constexpr double turnDelay = 500;
    static constexpr double dropDelay = 1000;

    void build() override {
        showKeypadHatches();
        showIf(isSet(coinsInserted), {"turned"});
        hideIf(!isGumInMachine(*this), {"gum"});
        if (isSet(coinsInserted))
            showPaid();

        // The condition keeps coins from being taken twice.
        onUseIf(
            "coins", [this] { return !isSet(coinsInserted); }, [this] { sellGum(); });
    }

    // The flag is set before the delays, so leaving halfway loses nothing: build() shows the
    // turned handle and the gum next time. The handle turns at 500 and the gum drops at 500 + 1000
    // = 1500.
    void sellGum() {
        set(coinsInserted);
        useUp("coins");
        play("temple-coinInsert");
        showPaid();
        after(turnDelay, [this] { show({"turned"}); });
        after(turnDelay + dropDelay, [this] {
            show({"gum"});
            play("generic-metalPlace");
        });
    }

    void showPaid() { prop("machine").setDescription("|All those coins for one. I'll try not to chew it over.|"); }
};

} // namespace

void addGumMachine(ScriptRegistry& scripts) {
    scripts.add<GumMachine>(stages::gumMachine, stages::main);
}

} // namespace game::cinema
