#include "game/stages/stage2/temple/Temple.hpp"

namespace game::temple {
namespace {

constexpr StageFlag coinUsed{stages::souvenirs, "coinUsed"};

constexpr std::array<std::string_view, 6> colours{"silver", "purple", "copper", "gold", "green", "blue"};

/// Both the item and its prop in the tray.
std::string coinOf(std::string_view colour) {
    return fmt::format("{}Coin", colour);
}

/// Takes any of six coins and gives the next, round and round. That order is the clue to the dragons.
class SouvenirMachine final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr double exchangeTime = 1100;

    void build() override {
        showTray();
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const std::string coin = coinOf(colours[i]);
            onUse(coin, [this, coin, next = colours[(i + 1) % colours.size()]] { exchange(coin, next); });
            onClick(coin, [this, coin] {
                set(currentCoin, {});
                showTray();
                pickUp(coin);
            });
        }
    }

    void exchange(std::string_view coin, std::string_view nextColour) {
        set(currentCoin, nextColour);
        set(coinUsed);
        useUp(coin);
        play("temple-coinInsert");
        // The tray empties at once, so that a coin that comes out as the one already there is still seen to come.
        for (const std::string_view colour : colours)
            hide({coinOf(colour)});
        after(exchangeTime, [this] { showTray(); });
    }

    void showTray() {
        for (const std::string_view colour : colours)
            showIf(get(currentCoin).text() == colour, {coinOf(colour)});
    }
};

} // namespace

void addSouvenirMachine(ScriptRegistry& scripts) {
    scripts.add<SouvenirMachine>(stages::souvenirs, stages::main);
}

} // namespace game::temple
