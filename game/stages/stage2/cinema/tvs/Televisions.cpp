/*
 * Televisions that stay dark and paused until the remote is used on them. tvsEnabled keeps them on
 * for later visits, and the base class ends their sound when the stage is left.
 */
#include "game/stages/stage2/cinema/Cinema.hpp"
#include "game/stages/stage2/cinema/WithTvSound.hpp"

namespace game::cinema {
namespace {

/// Four televisions that the remote switches on. Their trailers give the numbers for the doors' keypads.
class Televisions final : public WithTvSound<CloseUp> {
public:
    using WithTvSound::WithTvSound;

private:
    static constexpr float tvVolume = 0.5f;
    static constexpr double warmUpTime = 100;

    void build() override {
        showTrailers(isSet(tvsEnabled));
        if (isSet(tvsEnabled))
            playTvSound(tvVolume);

        onUse("tvRemote", [this] {
            set(tvsEnabled);
            useUp("tvRemote");
            showTrailers(true);
            play("cinema-tvOn");
            // The loop starts a little after the switch-on sound, so the two don't begin together.
            after(warmUpTime, [this] { playTvSound(tvVolume); });
        });
    }

    // Serves both build() and the remote. The animation is paused as well as dimmed while off, and
    // the hint about the trailers is given only once they run.
    void showTrailers(bool areOn) {
        auto& trailers = prop("tvsAnim").as<Animation>();
        light(trailers, areOn);
        if (!areOn)
            return trailers.pause();
        trailers.resume();
        prop("screens").setDescription("|One trailer for each keypad. It's the cast that counts.|");
    }
};

} // namespace

void addTelevisions(ScriptRegistry& scripts) {
    scripts.add<Televisions>(stages::tvs, stages::main);
}

} // namespace game::cinema
